// The test world's scene filler: a scene that names only the managers loads and runs.
#include <gtest/gtest.h>

#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

TEST(LoadGame, FillsEveryRequiredFieldSoAManagersOnlySceneLoads) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(R"(
objects:
  - name: MoveManager
    components: {MoveManager: {}}
  - name: ItemManager
    components: {ItemManager: {}}
  - name: ButtonPassManager
    components: {ButtonPassManager: {}}
  - name: AdmobReward
    components: {AdmobReward: {}}
)"));
    auto& m = t.Get<MoveManager>("MoveManager");
    EXPECT_EQ(m.Fade_Sp.size(), 14u);
    EXPECT_NE(m.Fade_Sp[0], m.Fade_Sp[1]);
    EXPECT_EQ(m.unlock->name, "unlock");
    EXPECT_TRUE(m.move);
    t.Frames(2);
}

}  // namespace
}  // namespace hl::test
