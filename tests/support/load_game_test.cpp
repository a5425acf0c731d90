// The test world's scene filler: a scene that names only the managers loads and runs.
#include <gtest/gtest.h>

#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

TEST(LoadGame, FillsRequiredFieldsAndTheManagersAMoveManagerFinds) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(R"(
objects:
  - name: MoveManager
    components: {MoveManager: {}}
)"));
    auto& m = t.Get<MoveManager>("MoveManager");
    EXPECT_EQ(m.Fade_Sp.size(), 14u);
    EXPECT_NE(m.Fade_Sp[0], m.Fade_Sp[1]);
    EXPECT_EQ(m.unlock->name, "unlock");
    EXPECT_TRUE(m.move);
    t.Frames(2);
    EXPECT_EQ(m.conect2.get(), &t.Object("ItemManager"));
    EXPECT_EQ(m.conect3.get(), &t.Object("ButtonPassManager"));
    EXPECT_EQ(m.conect4.get(), &t.Object("AdmobReward"));
}

}  // namespace
}  // namespace hl::test
