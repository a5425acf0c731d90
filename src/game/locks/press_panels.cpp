// The press-order panels: a press flashes its key for 0.2 s. Panel 1 tracks a five-press
// code in the shared code; panels 2 to 4 clear it on every press.
#include <array>
#include <span>

#include "game/locks/button_pass_manager.h"
#include "game/locks/code_rules.h"
#include "game/navigation/move_manager.h"

using B = ButtonPassManager;
using locks::kAny;

namespace {

constexpr locks::CodeRule kTika1Code[] = {{1, kAny, 1}, {2, 1, 2}, {2, 3, 4}, {2, kAny, 0},
                                          {3, 2, 3},    {3, 4, 5}, {3, kAny, 0}};
constexpr locks::CodeRule kClearCode[] = {{kAny, kAny, 0}};
constexpr double kFlashSeconds = 0.2;

}  // namespace

struct ButtonPassManager::PressPanel {
    std::vector<hl::ObjectRef> B::*flashes;  ///< lit look of each key, hidden but while it flashes
    const char* flashesField;                ///< the field name of `flashes`
    size_t keyCount;                         ///< keys of the panel
    std::array<const char*, 6> taps;         ///< tap operations, key 1 first
    void (B::*change)(int32_t);              ///< the panel's flash operation, by key index
    const char* reset;                       ///< delayed call that hides every flash
    int32_t MoveManager::*guard;             ///< no flash and no sound while it is set
    hl::SoundRef B::*sound;                  ///< played with each flash
    std::span<const locks::CodeRule> code;   ///< how a press moves the shared code

    static const std::array<PressPanel, 4> kAll;
};

const std::array<B::PressPanel, 4> B::PressPanel::kAll = std::to_array<B::PressPanel>({
    {&B::Tika1_Go, "Tika1_Go", 3, {"APush_Tika1_1", "APush_Tika1_2", "APush_Tika1_3", nullptr, nullptr, nullptr},
     &B::Tika1_Change, "TIKA1_MODORU", &MoveManager::t2open, &B::Suzu_Oto, kTika1Code},
    {&B::Tika2_Go, "Tika2_Go", 6, {"Push_Tika2_1", "Push_Tika2_2", "Push_Tika2_3", "Push_Tika2_4", "Push_Tika2_5", "Push_Tika2_6"},
     &B::Tika2_Change, "TIKA2_MODORU", &MoveManager::t1open, &B::push2, kClearCode},
    {&B::Tika3_Go, "Tika3_Go", 6, {"Push_Tika3_1", "Push_Tika3_2", "Push_Tika3_3", "Push_Tika3_4", "Push_Tika3_5", "Push_Tika3_6"},
     &B::Tika3_Change, "TIKA3_MODORU", &MoveManager::t1open, &B::push2, kClearCode},
    {&B::Tika4_Go, "Tika4_Go", 6, {"Push_Tika4_1", "Push_Tika4_2", "Push_Tika4_3", "Push_Tika4_4", "Push_Tika4_5", "Push_Tika4_6"},
     &B::Tika4_Change, "TIKA4_MODORU", &MoveManager::t1open, &B::push2, kClearCode},
});

void ButtonPassManager::DescribePressPanels(hl::TypeBuilder<ButtonPassManager>& b) {
    for (const PressPanel& panel : PressPanel::kAll) {
        b.Field(panel.flashesField, panel.flashes).AtLeast(panel.keyCount);
        for (size_t k = 0; k < panel.keyCount; ++k) {
            // The code moves whether or not the guard let the key flash.
            b.Op(panel.taps[k], [&panel, key = static_cast<int32_t>(k)](B& p) {
                (p.*panel.change)(key);
                p.buttonNo = locks::NextCode(panel.code, key + 1, p.buttonNo);
            });
        }
        b.Op(panel.reset, [&panel](B& p) {
            for (size_t k = 0; k < panel.keyCount; ++k) (p.*panel.flashes)[k]->SetActive(false);
        });
    }
}

void ButtonPassManager::Tika1_Change(int32_t tika1No) { FlashKey(PressPanel::kAll[0], tika1No); }
void ButtonPassManager::Tika2_Change(int32_t tika2No) { FlashKey(PressPanel::kAll[1], tika2No); }
void ButtonPassManager::Tika3_Change(int32_t tika3No) { FlashKey(PressPanel::kAll[2], tika3No); }
void ButtonPassManager::Tika4_Change(int32_t tika4No) { FlashKey(PressPanel::kAll[3], tika4No); }

void ButtonPassManager::FlashKey(const PressPanel& panel, int32_t key) {
    if (Guarded(panel.guard)) return;
    (this->*panel.flashes)[static_cast<size_t>(key)]->SetActive(true);
    Invoke(panel.reset, kFlashSeconds);
    audio.PlayOneShot(this->*panel.sound);
}
