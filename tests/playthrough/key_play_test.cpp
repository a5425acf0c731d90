// Keyboard play: the focus's reading order, and walkthrough pages 1 and 2 played by keys
// alone (their steps as the whole-game playthrough writes them, tests/playthrough/house.script):
// Tab to the control a step taps and Enter, Escape for back, the number keys for slots.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game_module.h"
#include "platform/play/game.h"
#include "platform/play/game_script.h"
#include "platform/play/key_play.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

play::Control At(const std::string& id, float cx, float cy, float w = 80, float h = 80) {
    play::Control c;
    c.id = id;
    c.area = {cx, cy, w, h};
    return c;
}

std::vector<std::string> Ids(const std::vector<play::Control>& controls) {
    std::vector<std::string> out;
    for (const auto& c : controls) out.push_back(c.id);
    return out;
}

TEST(ReadingOrder, RowsFromTheTopDownEachLeftToRight) {
    // A tall door beside two stacked drawers: the door's row holds the upper drawer only.
    EXPECT_EQ(Ids(play::InReadingOrder({At("lower", 0, -60), At("door", -200, 0, 80, 300), At("upper", 0, 60)})),
              (std::vector<std::string>{"door", "upper", "lower"}));
    // A control a little lower than its neighbour still reads in its row, left to right.
    EXPECT_EQ(Ids(play::InReadingOrder({At("right", 200, 100), At("left", -200, 80), At("below", -300, -200)})),
              (std::vector<std::string>{"left", "right", "below"}));
    EXPECT_EQ(Ids(play::InReadingOrder({})), std::vector<std::string>{});
}

// Plays a step of the playthrough by keys on `game`.
class KeyPlayer {
public:
    explicit KeyPlayer(play::Game& game) : game_(game), keys_(Hearthlight().numberKeys), host_(game) {}

    // Tab until the focus is on a control bound to `operation`, then Enter; false when no
    // round of Tab finds one.
    bool TabAndPress(const std::string& operation) {
        const size_t most = game_.Controls().size() + 1;
        for (size_t i = 0; i < most; ++i) {
            keys_.Press(game_.world(), play::PlayKey::Next);
            auto focus = keys_.Focused(game_.world());
            if (!focus) return false;
            if (std::find(focus->operations.begin(), focus->operations.end(), operation) != focus->operations.end()) {
                keys_.Press(game_.world(), play::PlayKey::Press);
                game_.Frames(1);
                return true;
            }
        }
        return false;
    }

    // One line of the script, by keys; an `expect` is checked as the script runner does.
    void Play(const std::string& line, int number) {
        std::istringstream in(line);
        std::string verb, what;
        in >> verb >> what;
        const std::string at = "house.script:" + std::to_string(number) + ": " + line;
        if (verb == "wait") {
            game_.Frames(static_cast<int>(std::lround(std::stod(what) * 60)));
        } else if (verb == "expect") {
            play::ScriptResult r = play::RunScript(line, "house.script", host_);
            EXPECT_TRUE(r.ok) << at << ": " << r.message;
        } else if (what == "@MoveManager.PushButtonBack") {
            keys_.Press(game_.world(), play::PlayKey::Back);
            game_.Frames(1);
        } else if (what.rfind("@ItemManager.PushItem", 0) == 0 && what.find("sentaku") != std::string::npos) {
            int slot = std::stoi(what.substr(std::string("@ItemManager.PushItem").size()));
            EXPECT_TRUE(keys_.Number(game_.world(), slot % 10)) << at;
            game_.Frames(1);
        } else if (verb == "tap" && what[0] == '@') {
            EXPECT_TRUE(TabAndPress(what.substr(1))) << at << ": no Tab reaches it";
        } else {
            ADD_FAILURE() << at << ": not a step keys can play";
        }
    }

private:
    play::Game& game_;
    play::KeyPlay keys_;
    play::GameScriptHost host_;
};

TEST(KeyPlay, WalkthroughPagesOneAndTwoPlayByKeysAlone) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    KeyPlayer player(game);
    player.Play("tap @TitleManager.PushNewGame", 0);
    game.Settle();
    player.Play("expect MoveManager.wallNo MAE", 0);
    std::ifstream in(SourceDir() + "/tests/playthrough/house.script");
    std::string line;
    int number = 0, played = 0, steps = 0;
    bool inPages = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("# Page 1:", 0) == 0) inPages = true;
        if (line.rfind("# Page 3:", 0) == 0) break;
        steps += inPages && line.size() > 3 && line.rfind("# ", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[2]));
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (!inPages || line.find_first_not_of(' ') == std::string::npos) continue;
        player.Play(line, number);
        played += line.rfind("tap", 0) == 0;
        if (HasFatalFailure()) return;
    }
    ASSERT_GT(steps, 0) << "no step on pages 1 and 2";
    EXPECT_GE(played, steps) << "every step of pages 1 and 2 takes a tap at least";
}

}  // namespace
}  // namespace hl::test
