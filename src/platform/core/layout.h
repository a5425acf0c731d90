#pragma once
// Where every shown object lands on the canvas: world positions and scales, rects, clip
// masks. Drawing walks this in tree order; the hit test walks it backwards.
#include <optional>
#include <vector>

#include "platform/core/game_object.h"

namespace hl {

/// The canvas: fixed reference size in portrait, origin at the centre, y up.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

struct LayoutItem {
    const GameObject* object = nullptr;
    Rect rect;                  ///< the object's rect in canvas units (empty when it has none)
    std::optional<Rect> clip;   ///< intersection of the clip masks above it
    float scale = 1;            ///< accumulated scale (for text and picture sharpness)
    /// The part of `rect` that can be seen or tapped: inside every mask above it.
    Rect Visible() const { return clip ? rect.Intersect(*clip) : rect; }
};

/// The rect an object occupies at its own position, from its size or its picture's size.
std::optional<Vec2> ObjectSize(const GameObject& o);

/// Every shown object under `roots`, in drawing order (parents before children).
std::vector<LayoutItem> LayOut(const std::vector<std::shared_ptr<GameObject>>& roots);

/// Drawn opacity of an image: the colour's alpha clamped to 0..1.
inline float DrawnOpacity(const ImageElement& image) { return Clamp01(image.color.a); }

}  // namespace hl
