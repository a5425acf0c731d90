/*
 * Fills and steps through the hint ladder. Opening lays the texts out for the current text size,
 * looks up the ladder for the store's progress, fills the three texts and counts the hint. Every
 * change of tier then goes through Show, which decides from the tier, the unlock and the text size
 * which objects are visible. The walkthrough asks the same ladder for its step, so both point at
 * the same place in the game.
 */
#include "game/menu/hint_panel.h"

#include <algorithm>

#include "game/hints/hint_book.h"
#include "game/hints/hint_check.h"
#include "game/hints/hint_marks.h"
#include "game/menu/settings_panel.h"
#include "game/menu/walkthrough_unlock.h"
#include "game/names/names_check.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/world.h"
#include "progress/progress_keys.h"

namespace {

// The book of the world's assets, read at the first hint; its faults go to the log once.
std::shared_ptr<const hints::HintBook> Book(hl::World& world) {
    std::vector<std::string> problems;
    hints::HintNames names = hints::SceneNames(world);
    auto book = hints::HintBook::Of(world.Pictures().AssetRoot(), ItemNames(world), problems, &names);
    for (const std::string& p : problems) world.Log().Line("HINTS", p);
    return book;
}

hints::Ladder LadderNow(hl::World& world) { return Book(world)->LadderFor(world.Store()); }

// Tier 3 is open once the walkthrough's ad has been watched, or where it failed.
bool HowUnlocked(hl::World& world) {
    // Without the object or its component the tier counts as locked, so the offer shows instead.
    const hl::GameObject* holder = world.Find(WalkthroughUnlock::kTypeName);
    const WalkthroughUnlock* ad = holder ? holder->GetComponent<WalkthroughUnlock>() : nullptr;
    return ad && ad->Unlocked();
}

}  // namespace

void HintPanel::Describe(hl::TypeBuilder<HintPanel>& b) {
    for (auto [name, field] : {std::pair{"Panel", &HintPanel::Panel}, {"Where_Go", &HintPanel::Where_Go},
                               {"What_Go", &HintPanel::What_Go}, {"How_Go", &HintPanel::How_Go},
                               {"More_Go", &HintPanel::More_Go}, {"Offer_Go", &HintPanel::Offer_Go}})
        b.Field(name, field).Required();
    // Required even for players with normal text, since Lay reads its place at every opening.
    b.Field("LargeBox_Go", &HintPanel::LargeBox_Go).Required();
    b.Field("Enlarged_Go", &HintPanel::Enlarged_Go);
    b.Field("tier", &HintPanel::tier);
    b.Field("page", &HintPanel::page);
    b.NeedsSoundPlayer();
    b.Op("Open", &HintPanel::Open);
    b.Op("More", &HintPanel::More);
    b.Op("Close", &HintPanel::Close);
    b.Op("Watched", &HintPanel::Watched);
}

// Records the scene's own places and text sizes before Lay first changes them. An object without
// text gets size 0, which keeps textSizes_ in step with Enlarged_Go by index.
void HintPanel::OnStart() {
    audio = gameObject().GetSoundPlayer();
    whatAt_ = {What_Go->LocalPosition(), What_Go->size};
    howAt_ = {How_Go->LocalPosition(), How_Go->size};
    textSizes_.clear();
    for (const hl::ObjectRef& o : Enlarged_Go) textSizes_.push_back(o->text ? o->text->size : 0);
}

// The words at the text size the settings hold now, tiers 2 and 3 in their boxes for it.
void HintPanel::Lay(bool large) {
    large_ = large;
    // Scales from the recorded size, not the current one, so reopening does not compound: 20
    // becomes 27 each time, and 20 again with the setting off.
    for (size_t i = 0; i < Enlarged_Go.size() && i < textSizes_.size(); ++i)
        if (Enlarged_Go[i]->text) Enlarged_Go[i]->text->size = textSizes_[i] * (large ? SettingsPanel::kLargeTextScale : 1);
    const Place box{LargeBox_Go->LocalPosition(), LargeBox_Go->size};
    auto put = [](hl::GameObject& o, const Place& p) {
        o.SetLocalPosition(p.position);
        o.size = p.size;
    };
    put(*What_Go, large ? box : whatAt_);
    put(*How_Go, large ? box : howAt_);
}

// Lay and the texts come before Show, which reads large_ and What_Go's text. A negative milestone
// is not counted.
void HintPanel::Open() {
    Lay(progress::SettingOn(world().Store(), progress::kLargeTextSetting));
    hints::Ladder ladder = LadderNow(world());
    ShowText(Where_Go, ladder.where);
    ShowText(What_Go, ladder.what);
    ShowText(How_Go, ladder.how);
    if (ladder.milestone >= 0) hints::CountHint(world().Store(), ladder.milestone);
    Panel->SetActive(true);
    Show(ladder.what.empty() ? 3 : 1);
    audio.PlayOneShot(page);
}

void HintPanel::More() {
    // Show caps the tier, so a further tap at tier 3 stays there.
    Show(tier + 1);
    audio.PlayOneShot(page);
}

void HintPanel::Close() {
    Panel->SetActive(false);
    tier = 0;
    audio.PlayOneShot(page);
}

// Reads the unlock again, so the offer gives way to tier 3's text only if the mark is already set.
void HintPanel::Watched() { Show(3); }

// A panel without a hint shows its one line at the last tier: nothing more to show.
void HintPanel::Show(int shownTier) {
    tier = std::min(shownTier, 3);
    const bool hint = What_Go->text && !What_Go->text->text.empty();
    const bool unlocked = HowUnlocked(world());
    // With large text tier 2 leaves at tier 3, because both use the same box; otherwise it stays
    // above tier 3.
    What_Go->SetActive(hint && (large_ ? tier == 2 : tier >= 2));
    How_Go->SetActive(hint && tier == 3 && unlocked);
    Offer_Go->SetActive(hint && tier == 3 && !unlocked);
    More_Go->SetActive(hint && tier < 3);
}

int NextWalkthroughStep(hl::World& world) { return LadderNow(world).step; }
