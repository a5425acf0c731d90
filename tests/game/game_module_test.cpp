// The shipped game keeps the names its players' saved progress relies on: the folder it
// is saved in is named for the game, and a file is read only under the game's magic.
#include <gtest/gtest.h>

#include "game/game_module.h"
#include "platform/store/pref_format.h"

namespace {

TEST(ShippedGame, KeepsTheNamesSavedProgressReliesOn) {
    const hl::play::GameModule& game = Hearthlight();
    EXPECT_EQ(game.name, "Hearthlight");  // SDL's per-user folder: .../Hearthlight/Hearthlight/
    // The bytes of a save written before the game's words left the engine.
    const std::string saved = "hearthlight-prefs 1\nKEY_DATE2 1\nend 1 83909305\n";
    EXPECT_EQ(hl::EncodePrefs({{"KEY_DATE2", 1}}, game.prefsMagic), saved);
    EXPECT_TRUE(hl::DecodePrefs(saved, game.prefsMagic).ok);
    EXPECT_EQ(game.startScene, "TitleScene");
}

}  // namespace
