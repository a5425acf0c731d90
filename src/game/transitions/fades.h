#pragma once
// Alpha fades for covers: showing the cover starts its fade. The opacity written is not
// clamped (the drawing clamps it), so it runs past 0 or 1 for as long as the cover shows.
#include "platform/core/component.h"

/// Fades its object's image from opaque to transparent over `fadetime` seconds.
class fadein : public hl::Component {
public:
    static constexpr const char* kTypeName = "fadein";
    static void Describe(hl::TypeBuilder<fadein>& b);
    void OnStart() override;
    void OnTick() override;
    bool IsAnimating() const override;

    hl::ImageElement* image = nullptr;  ///< its own object's image element, fetched at start
    float time = 0;                     ///< seconds left, counted down from fadetime; below 0 once done
    float fadetime = 1;                 ///< the fade's duration in seconds, above 0 (scene data)
};

/// Fades its object's image from transparent to opaque over `fadetime` seconds.
class fadeout : public hl::Component {
public:
    static constexpr const char* kTypeName = "fadeout";
    static void Describe(hl::TypeBuilder<fadeout>& b);
    void OnStart() override;
    void OnTick() override;
    bool IsAnimating() const override;

    hl::ImageElement* image = nullptr;  ///< its own object's image element, fetched at start
    float time = 0;                     ///< seconds since the start; above fadetime once done
    float fadetime = 1;                 ///< the fade's duration in seconds, above 0 (scene data)
};
