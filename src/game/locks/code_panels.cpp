// The button code panels: one picture per panel shows which key is down. A press shows
// its key for 0.2 s and moves the shared code; presses while a key shows are ignored.
#include <array>
#include <span>

#include "game/locks/button_pass_manager.h"
#include "game/locks/code_rules.h"

using B = ButtonPassManager;
using locks::kAny;

namespace {

constexpr locks::CodeRule kButton1Code[] = {{1, 1, 2}, {1, 2, 3}, {1, kAny, 0}, {2, 0, 1},
                                            {2, 3, 4}, {2, 4, 5}, {2, kAny, 0}};
constexpr locks::CodeRule kButton2Code[] = {{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, kAny, 0},
                                            {2, 3, 4}, {2, 4, 5}, {2, kAny, 0}};
constexpr locks::CodeRule kButton3Code[] = {{1, 3, 4}, {1, kAny, 1}, {2, 1, 2}, {2, kAny, 0},
                                            {3, 2, 3}, {3, 4, 5},    {3, kAny, 0}};
constexpr double kPressSeconds = 0.2;

}  // namespace

struct ButtonPassManager::CodePanel {
    hl::ObjectRef B::*panel;                  ///< the panel object (image element)
    const char* panelField;                    ///< the field name of `panel`
    std::vector<hl::PictureRef> B::*pictures;  ///< entry 0 idle, entry k key k down
    const char* picturesField;                 ///< the field name of `pictures`
    size_t keyCount;                           ///< keys of the panel
    std::array<const char*, 3> taps;           ///< key operations, key 1 first
    const char* reset;                         ///< delayed call that shows the idle panel
    hl::SoundRef B::*sound;                    ///< played on every accepted press
    std::span<const locks::CodeRule> code;     ///< how a press moves the shared code

    static const std::array<CodePanel, 3> kAll;
};

const std::array<B::CodePanel, 3> B::CodePanel::kAll = std::to_array<B::CodePanel>({
    {&B::Button1_Go, "Button1_Go", &B::Button1_Sp, "Button1_Sp", 2, {"AButton1_1", "AButtonPass1_2", nullptr}, "Button1_MODORU", &B::push1,
     kButton1Code},
    {&B::Button2_Go, "Button2_Go", &B::Button2_Sp, "Button2_Sp", 2, {"ButtonPass2_1", "ButtonPass2_2", nullptr}, "Button2_MODORU", &B::Ki_Oto,
     kButton2Code},
    {&B::Button3_Go, "Button3_Go", &B::Button3_Sp, "Button3_Sp", 3, {"AButtonPass3_1", "AButtonPass3_2", "AButtonPass3_3"}, "ButtonPass3_MODORU",
     &B::Ki_Oto, kButton3Code},
});

void ButtonPassManager::DescribeCodePanels(hl::TypeBuilder<ButtonPassManager>& b) {
    for (const CodePanel& panel : CodePanel::kAll) {
        b.Field(panel.panelField, panel.panel).Required();
        b.Field(panel.picturesField, panel.pictures).AtLeast(panel.keyCount + 1);
        for (size_t k = 0; k < panel.keyCount; ++k)
            b.Op(panel.taps[k], [&panel, key = static_cast<int32_t>(k + 1)](B& p) { p.PressCodeKey(panel, key); });
        b.Op(panel.reset, [&panel](B& p) {
            hl::GameObject& face = *(p.*panel.panel);
            if (face.image) face.image->picture = (p.*panel.pictures)[0];
        });
    }
}

void ButtonPassManager::PressCodeKey(const CodePanel& panel, int32_t key) {
    hl::GameObject& face = *(this->*panel.panel);
    const std::vector<hl::PictureRef>& pictures = this->*panel.pictures;
    if (!face.image || face.image->picture != pictures[0]) return;
    face.image->picture = pictures[static_cast<size_t>(key)];
    audio.PlayOneShot(this->*panel.sound);
    Invoke(panel.reset, kPressSeconds);
    buttonNo = locks::NextCode(panel.code, key, buttonNo);
}
