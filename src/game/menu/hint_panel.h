#pragma once
// HintPanel: the "What next?" ladder the menu's "Hint" entry opens over the menu. Tier 1
// (where) shows on opening; "More" adds tier 2 (what), then tier 3 (how), which the
// walkthrough's rewarded ad unlocks (free where the ad failed, as the walkthrough is).
// The words come from the hint book (game/hints/hint_book.h), looked up by the store's
// progress, the views it has seen and nothing else. Each opening on a puzzle not asked
// about last counts as a hint used, which the ending reports. With the large text size
// (settings_panel.h) its words grow and tiers 2 and 3 take turns in one larger box.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/component.h"

class HintPanel : public hl::Component {
public:
    static constexpr const char* kTypeName = "HintPanel";
    static void Describe(hl::TypeBuilder<HintPanel>& b);

    hl::ObjectRef Panel;     ///< shown while the panel is open
    hl::ObjectRef Where_Go;  ///< tier 1's text
    hl::ObjectRef What_Go;   ///< tier 2's text, shown from tier 2 on
    hl::ObjectRef How_Go;    ///< tier 3's text, shown at tier 3 once unlocked
    hl::ObjectRef More_Go;   ///< the "More" control, hidden where no tier is left
    hl::ObjectRef Offer_Go;  ///< the ad's offer, in tier 3's place until it is unlocked
    hl::ObjectRef LargeBox_Go;  ///< where tiers 2 and 3 stand, in turn, with the large text size
    std::vector<hl::ObjectRef> Enlarged_Go;  ///< the texts that grow with the large text size
    hl::SoundRef page = nullptr;  ///< the paper sound of opening, turning and closing
    int32_t tier = 0;        ///< the tier shown, 1 to 3; 0 while closed

    void OnStart() override;

private:
    void Open();
    void More();
    void Close();
    void Watched();
    void Show(int shownTier);
    void Lay(bool large);
    bool large_ = false;
    struct Place {
        hl::Vec3 position;
        std::optional<hl::Vec2> size;
    };
    Place whatAt_, howAt_;            // as the scene lays them out
    std::vector<float> textSizes_;    // of Enlarged_Go, as the scene gives them
    hl::SoundPlayer audio;
};

/// The walkthrough step that plays the hint of the world's store now; 0 without one.
int NextWalkthroughStep(hl::World& world);
