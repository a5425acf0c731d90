// The shipped walkthrough: each step is found on the page that holds it, in the pages the
// text size uses; it opens on the page of the hint's next step, and where the store has no
// hint a change of text size opens it on the same step.
#include <gtest/gtest.h>

#include <string>

#include "game/game_module.h"
#include "game/hints/progress_part.h"
#include "game/menu/hint_panel.h"
#include "game/menu/menu_parts.h"
#include "game/navigation/move_manager.h"
#include "platform/play/game.h"
#include "progress/progress_keys.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// The page's text lines hold a line starting "N. ".
bool PageSays(PictureRef page, int step) {
    std::string wanted = std::to_string(step) + ". ";
    for (const PictureTextLine& line : page->lines)
        if (line.text.rfind(wanted, 0) == 0 || line.text.find("\n" + wanted) != std::string::npos) return true;
    return false;
}

class WalkthroughSteps : public ::testing::Test {
protected:
    void Open(bool largeText) {
        game.Store().SetInt(progress::kLargeTextSetting, largeText ? 1 : 0);
        ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
        game.Frames(1);
        m = game.world().Find("MoveManager")->GetComponent<MoveManager>();
    }
    play::Game game{{Hearthlight(), SourceDir() + "/assets"}};
    MoveManager* m = nullptr;
};

TEST_F(WalkthroughSteps, EveryStepIsFoundOnThePageThatSaysItInEitherTextSize) {
    for (bool large : {false, true}) {
        Open(large);
        const auto& pages = WalkthroughPages(*m);
        EXPECT_EQ(&pages, large ? &m->KouryakuLarge_Sp : &m->Kouryaku_Sp);
        int last = 0;
        for (int step = 1; step <= 305; ++step) {
            int page = WalkthroughPageOfStep(*m, step);
            ASSERT_GE(page, last) << "step " << step << (large ? " in large text" : "");
            EXPECT_TRUE(PageSays(pages[static_cast<size_t>(page)], step)) << "step " << step;
            last = page;
        }
        EXPECT_EQ(last, static_cast<int>(pages.size()) - 1) << "the last step is on the last page";
        EXPECT_EQ(WalkthroughPageOfStep(*m, 306), -1);
        EXPECT_EQ(WalkthroughPageOfStep(*m, 0), -1);
    }
}

// The first step a page holds: its steps' line begins with it.
int FirstStep(PictureRef page) { return std::stoi(page->lines.back().text); }

TEST_F(WalkthroughSteps, OpensOnThePageOfTheNextStepInEitherTextSize) {
    for (bool large : {false, true}) {
        Open(large);
        const int step = NextWalkthroughStep(game.world());
        ASSERT_GT(step, 0);
        m->Call("AAAAKouryaku_Open");
        EXPECT_TRUE(PageSays(m->Kouryaku_Go->image->picture, step)) << "step " << step << (large ? " in large text" : "");
    }
}

TEST_F(WalkthroughSteps, WithoutAHintAChangeOfTextSizeOpensOnThePageOfTheSameStep) {
    // A hand-edited save no row lies near: the store has no hint.
    for (size_t k = 0; k < hints::ProgressKeys().size(); k += 2) game.Store().SetInt(hints::ProgressKeys()[k], 1);
    Open(false);
    ASSERT_EQ(NextWalkthroughStep(game.world()), 0);
    auto show = [&](const std::vector<PictureRef>& pages, int i) {
        m->KouryakuPage_In = i;
        m->Kouryaku_Go->image->picture = pages[static_cast<size_t>(i)];
    };
    show(m->Kouryaku_Sp, WalkthroughPageOfStep(*m, 87));
    int step = FirstStep(m->Kouryaku_Go->image->picture);
    game.Store().SetInt(progress::kLargeTextSetting, 1);
    m->Call("AAAAKouryaku_Open");
    EXPECT_EQ(m->KouryakuPage_In, WalkthroughPageOfStep(*m, step));
    EXPECT_EQ(m->Kouryaku_Go->image->picture, m->KouryakuLarge_Sp[static_cast<size_t>(m->KouryakuPage_In)]);

    show(m->KouryakuLarge_Sp, m->KouryakuPage_In + 1);
    step = FirstStep(m->Kouryaku_Go->image->picture);
    game.Store().SetInt(progress::kLargeTextSetting, 0);
    m->Call("AAAAKouryaku_Open");
    EXPECT_EQ(m->KouryakuPage_In, WalkthroughPageOfStep(*m, step));
    EXPECT_EQ(m->Kouryaku_Go->image->picture, m->Kouryaku_Sp[static_cast<size_t>(m->KouryakuPage_In)]);
    EXPECT_TRUE(PageSays(m->Kouryaku_Go->image->picture, step));
}

}  // namespace
}  // namespace hl::test
