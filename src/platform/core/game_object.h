#pragma once
// Scene objects: a tree of named objects with optional parts (image, tap control, text,
// sound player, music, clip mask) and components. An object is shown when it and all of
// its ancestors are active; drawing and hit testing follow tree order.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/font_roles.h"
#include "platform/core/geometry.h"
#include "platform/core/picture.h"
#include "platform/core/sound.h"

namespace hl {

class Component;
class World;

/// A picture (or none, drawn as a plain rectangle of its colour) with an RGBA colour.
struct ImageElement {
    PictureRef picture = nullptr;
    Color color;
};

/// A bound operation: a component that may be gone (then the tap is a logged no-op).
struct TapBinding {
    std::weak_ptr<Component> target;
    int operation = -1;
};

struct TapControl {
    /// How long a control shows that it was pressed, in seconds of world time.
    static constexpr double kPressedSeconds = 0.15;

    bool enabled = true;
    std::vector<TapBinding> bindings;
    /// World time until which the control (its picture and what lies on it) is drawn
    /// pressed; set when a tap runs it, so a tap that changes nothing else still answers.
    double pressedUntil = -1;
};

struct TextElement {
    std::string text;
    std::string font{kPlainFont};  ///< font role, one of the game's (font_roles.h)
    float size = 28;
    Color color;
    std::string align = "center";  ///< "left", "center" or "right" within the object's rect
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    void AddChild(std::shared_ptr<GameObject> child);
    /// Takes `child` out of this object's children (the world's end-of-frame destroy).
    std::shared_ptr<GameObject> RemoveChild(GameObject* child);
    /// The first descendant (depth first, tree order) with this name, or nullptr.
    GameObject* FindDescendant(std::string_view name) const;
    /// "A/B" walks children by name from this object.
    GameObject* FindChildPath(std::string_view path) const;
    /// Names from the root down, joined by '/'.
    std::string Path() const;
    GameObject& Root();

    bool ActiveSelf() const { return active_; }
    void SetActive(bool active) {
        if (active && !active_) Shown();
        active_ = active;
    }
    /// Active, and every ancestor active.
    bool IsShown() const;
    /// Whether this object or one of its ancestors is a control pressed at world time `now`.
    bool ShowsPressed(double now) const;

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 p) { position_ = p; }

    /// Marks this object's root to survive scene switches; a later scene's root of the
    /// same name is then dropped on load, so the survivor stays the only copy.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return keep_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    void AddComponent(std::shared_ptr<Component> c);

    /// The object's sound player (plays nothing when the object has none).
    SoundPlayer GetSoundPlayer() const;
    World* GetWorld() const { return world_; }
    void AttachTo(World* world);  ///< sets the world on this subtree

    // Optional parts, set by scene files and read by the drawing and the hit test.
    float scale = 1;
    std::optional<Vec2> size;  ///< rect size; without it an image uses its picture's size
    std::optional<ImageElement> image;
    std::optional<TapControl> control;
    std::optional<TextElement> text;
    bool hasSoundPlayer = false;
    SoundRef music = nullptr;  ///< loops while the object is shown
    bool clipsChildren = false;

private:
    void Shown();  ///< tells the world: components may wait for their start
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    World* world_ = nullptr;
    Vec3 position_;
    bool active_ = true;
    bool keep_ = false;
};

/// A link to a scene object that turns into a dead link, never a dangling pointer, when
/// the object is destroyed (a surviving object's link into a scene that was left).
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object) : ptr_(object ? object->weak_from_this() : std::weak_ptr<GameObject>{}) {}
    GameObject* get() const { return ptr_.lock().get(); }
    GameObject* operator->() const;
    GameObject& operator*() const { return *operator->(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<GameObject> ptr_;
};

}  // namespace hl
