// The lamp panels. Panels 1, 3 and 4 toggle one lamp a tap and are solved by a pattern;
// panel 2 only lights its lamps, which must be lit in the order 1, 4, 3, 2.
#include <array>

#include "game/locks/button_pass_manager.h"
#include "game/locks/order_prefix.h"
#include "game/navigation/move_manager.h"

using B = ButtonPassManager;

// Row order matters: Tentou1_Change, Tentou3_Change and Tentou4_Change pick their rows by index 0,
// 1 and 2. The answer always has six entries, but only the first lampCount are compared, so the
// first row's last 0 is filler: its answer 0, 1, 1, 1, 0 means lamps 2, 3 and 4 lit, 1 and 5 dark.
const std::array<B::LampPanel, 3> B::LampPanel::kToggle = std::to_array<B::LampPanel>({
    {&B::Tentou1_In, "Tentou1_In", &B::Tentou1_Go, "Tentou1_Go", &B::Tentou1Hiki_Go, "Tentou1Hiki_Go", 5,
     {0, 1, 1, 1, 0, 0}, &MoveManager::t7open, &B::push2,
     {"APush_Tentou1_1", "APush_Tentou1_2", "APush_Tentou1_3", "APush_Tentou1_4", "APush_Tentou1_5", nullptr},
     &B::Tentou1_Change},
    {&B::Tentou3_In, "Tentou3_In", &B::Tentou3_Go, "Tentou3_Go", &B::Tentou3Hiki_Go, "Tentou3Hiki_Go", 6,
     {0, 1, 1, 1, 0, 1}, &MoveManager::t5open, &B::push1,
     {"APush_Tentou3_1", "APush_Tentou3_2", "APush_Tentou3_3", "APush_Tentou3_4", "APush_Tentou3_5",
      "APush_Tentou3_6"},
     &B::Tentou3_Change},
    {&B::Tentou4_In, "Tentou4_In", &B::Tentou4_Go, "Tentou4_Go", nullptr, nullptr, 6, {0, 1, 1, 1, 1, 1},
     &MoveManager::t1open, &B::push2,
     {"Push_Tentou4_1", "Push_Tentou4_2", "Push_Tentou4_3", "Push_Tentou4_4", "Push_Tentou4_5", "Push_Tentou4_6"},
     &B::Tentou4_Change},
});

namespace {

constexpr std::array kCakeTaps = {"APush_Tentou2_1", "APush_Tentou2_2", "APush_Tentou2_3", "APush_Tentou2_4"};
// Zero-based entries into the lamp lists and kCakeTaps, so 0, 3, 2, 1 stands for lamps 1, 4, 3, 2.
constexpr std::array kCakeOrder = {0, 3, 2, 1};
constexpr double kCakeMissDelay = 0.2;
// The tenth opening wants kCakeSolved as its code, so a change in the number of lamps must reach
// both places.
static_assert(B::kCakeSolved == static_cast<int32_t>(kCakeOrder.size()), "the code counts the lamps lit in order");

// The lamps' taps in the order that solves the box.
constexpr std::array<const char*, B::kCakeSolved> CakeAnswerTaps() {
    std::array<const char*, B::kCakeSolved> taps{};
    // For i = 1 the order gives entry 3, so the second tap is APush_Tentou2_4.
    for (size_t i = 0; i < taps.size(); ++i) taps[i] = kCakeTaps[static_cast<size_t>(kCakeOrder[i])];
    return taps;
}

}  // namespace

const std::array<const char*, B::kCakeSolved> B::kCakeAnswerTaps = CakeAnswerTaps();

void ButtonPassManager::DescribeLamps(hl::TypeBuilder<ButtonPassManager>& b) {
    for (const LampPanel& panel : LampPanel::kToggle) {
        // ToggleLamp indexes these lists without a bounds check of its own, so the minimum sizes
        // must cover every lamp that gets a tap below.
        b.Field(panel.statesField, panel.states).AtLeast(panel.lampCount);
        b.Field(panel.lampsField, panel.lamps).AtLeast(panel.lampCount);
        if (panel.wideLamps) b.Field(panel.wideLampsField, panel.wideLamps).AtLeast(panel.lampCount);
        // Each operation keeps a reference to its row, which works because kToggle is static and
        // outlives the loop.
        for (size_t i = 0; i < panel.lampCount; ++i)
            b.Op(panel.taps[i], [&panel, lamp = static_cast<int32_t>(i)](B& p) { (p.*panel.change)(lamp); });
    }
    b.Field("Tentou2_In", &B::Tentou2_In).AtLeast(kCakeTaps.size());
    b.Field("Tentou2_Go", &B::Tentou2_Go).AtLeast(kCakeTaps.size());
    for (int32_t i = 0; i < static_cast<int32_t>(kCakeTaps.size()); ++i)
        b.Op(kCakeTaps[static_cast<size_t>(i)], [i](B& p) { p.Tentou2_Change(i); });
    // The name must match the one Tentou2_Change passes to Invoke.
    b.Op("CAKE_MISS", &B::CAKE_MISS);
}

void ButtonPassManager::Tentou1_Change(int32_t tentou1No) { ToggleLamp(LampPanel::kToggle[0], tentou1No); }
void ButtonPassManager::Tentou3_Change(int32_t tentou3No) { ToggleLamp(LampPanel::kToggle[1], tentou3No); }
void ButtonPassManager::Tentou4_Change(int32_t tentou4No) { ToggleLamp(LampPanel::kToggle[2], tentou4No); }

void ButtonPassManager::ToggleLamp(const LampPanel& panel, int32_t lamp) {
    if (Guarded(panel.guard)) return;
    std::vector<int32_t>& states = this->*panel.states;
    auto i = static_cast<size_t>(lamp);
    // Any nonzero state counts as lit and turns to 0, so after a tap the state is exactly 0 or 1.
    states[i] = states[i] != 0 ? 0 : 1;
    (this->*panel.lamps)[i]->SetActive(states[i] != 0);
    if (panel.wideLamps) (this->*panel.wideLamps)[i]->SetActive(states[i] != 0);
    // Set only: a miss never lowers the code.
    if (LampsShowAnswer(panel)) buttonNo = 1;
    audio.PlayOneShot(this->*panel.sound);
}

// Compares lit against dark rather than raw values, so a state of 2 would still match an answer of
// 1.
bool ButtonPassManager::LampsShowAnswer(const LampPanel& panel) const {
    const std::vector<int32_t>& states = this->*panel.states;
    // A list that is too short counts as unsolved instead of being read past its end.
    if (states.size() < panel.lampCount) return false;
    for (size_t j = 0; j < panel.lampCount; ++j)
        if ((states[j] != 0) != (panel.answer[j] != 0)) return false;
    return true;
}

// Tapping 1, 4, 3, 2 takes the code through 1, 2, 3, 4. Tapping 1, 3, 4, 2 sets 1, then 0 at the
// gap; the third tap closes the gap but finds 0 instead of 2, and the fourth starts the reset.
void ButtonPassManager::Tentou2_Change(int32_t tentou2No) {
    if (Guarded(&MoveManager::t10open)) return;
    auto i = static_cast<size_t>(tentou2No);
    // A lamp already lit stays lit and silent, but the tap still goes through the code step below.
    if (Tentou2_In[i] == 0) {
        Tentou2_Go[i]->SetActive(true);
        Tentou2_In[i] = 1;
        audio.PlayOneShot(Ki_Oto);
    }
    // Unlike the candles, a wrong step clears the code at once; the lamps go out only
    // once all four are lit.
    int lit = locks::LitPrefix(Tentou2_In, kCakeOrder);
    int all = static_cast<int>(kCakeOrder.size());
    // Tested first so that a full panel reached out of order is reset; with the code at 3 the last
    // lamp falls through to the step that makes it 4.
    if (lit == all && buttonNo != all - 1)
        Invoke("CAKE_MISS", kCakeMissDelay);
    else if (lit == 1)
        buttonNo = 1;
    else if (lit >= 2 && buttonNo == lit - 1)
        buttonNo = lit;
    else
        buttonNo = 0;
}

void ButtonPassManager::CAKE_MISS() {
    buttonNo = 0;
    // The order names each lamp once, so walking it clears all four states; states and lamp
    // objects must be cleared together, or a dark lamp would still count as lit.
    for (int i : kCakeOrder) Tentou2_In[static_cast<size_t>(i)] = 0;
    for (int i : kCakeOrder) Tentou2_Go[static_cast<size_t>(i)]->SetActive(false);
}
