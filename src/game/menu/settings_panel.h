#pragma once
// SettingsPanel: the settings the menu opens, each a switch of two faces stored under its
// own key (progress_keys.h) and kept by a new game. The music switch on the panel is
// MoveManager's (AAAABGM_ONOFF); this component runs the others and applies the ones the
// frame shows: sound effects muted in the world, the left-hand layout's mirrored controls,
// the large text's enlarged ones. It sits on a shown object, so it starts with the scene.
//
//   SettingsPanel:
//     components:
//       SettingsPanel:
//         Settings_Go: SettingsPage                   # the panel, hidden at rest
//         Sound_Go: [SoundsOn, SoundsOff]              # faces: setting off, setting on
//         Mirrored_Go: [BackButton, No_Back, MenuButton]  # swap sides with the left hand
//         Enlarged_Go: [About_Item_Name, PickupName]   # 1.35 times with the large text
#include <vector>

#include "platform/core/component.h"
#include "platform/core/sound.h"

class SettingsPanel : public hl::Component {
public:
    static constexpr const char* kTypeName = "SettingsPanel";
    static void Describe(hl::TypeBuilder<SettingsPanel>& b);

    /// How much larger the large text size draws the enlarged objects.
    static constexpr float kLargeTextScale = 1.35f;

    void OnStart() override;
    /// Shows each switch's face for its stored value and applies the settings that act here.
    void Apply();

    hl::ObjectRef Settings_Go;  ///< the panel; hidden at rest, shown over the menu
    /// Each switch's two faces, [shown while its setting is off, shown while on].
    std::vector<hl::ObjectRef> Sound_Go, LargeText_Go, ReducedMotion_Go, ShowTappable_Go, LeftHand_Go;
    /// Controls whose canvas x is mirrored with the left-hand layout (the back and menu buttons).
    std::vector<hl::ObjectRef> Mirrored_Go;
    /// Text objects drawn kLargeTextScale times larger with the large text size.
    std::vector<hl::ObjectRef> Enlarged_Go;
    hl::SoundRef Kan_Oto = nullptr;  ///< played when the panel opens or closes and on a switch

private:
    struct Sides {
        float right = 0, left = 0;  ///< a mirrored object's local x in either layout
    };
    std::vector<Sides> mirroredAt_;
    std::vector<float> enlargedAt_;  ///< each enlarged object's scale as the scene gave it
};
