#include "tools/solver/script_replay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/solver/settle.h"

namespace solver {

void PlayUntilStep(hl::play::Game& game, const std::string& scriptPath, int step) {
    std::ifstream in(scriptPath);
    if (!in) throw std::runtime_error(scriptPath + ": cannot be read");
    const std::string mark = "# " + std::to_string(step) + ".";
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind(mark, 0) == 0) return;
        std::istringstream words(line);
        std::string command, what;
        words >> command >> what;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(scriptPath + ":" + std::to_string(n) + ": " + why);
        };
        if (command == "tap" && what.starts_with("@")) {
            const std::string operation = what.substr(1);
            bool tapped = false;
            for (const auto& c : game.Controls()) {
                for (const auto& op : c.operations) tapped = tapped || op == operation;
                if (tapped) {
                    game.Tap(c);
                    break;
                }
            }
            if (!tapped) fail("no reachable control runs " + operation);
        } else if (command == "tap") {
            float x = 0, y = 0;
            if (!(std::istringstream(what) >> x) || !(words >> y)) fail("expected tap X Y");
            game.TapAt({x, y});
        } else if (command == "key" && what == "back") {
            game.PressBack();
        } else if (command == "restart") {
            game.Restart();
        } else {
            continue;
        }
        if (!SettleCalm(game, 60 * 60)) fail("the game has not settled");
    }
    throw std::runtime_error(scriptPath + ": no step " + std::to_string(step));
}

}  // namespace solver
