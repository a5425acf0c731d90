// The monkey: random taps on whatever a finger can reach, the back key, random waits and
// restarts, through new games and continues, checking the game's invariants after every
// settle. Usage: hl_monkey [--ads MODE] SEED [TAPS]; MODE is how the simulated ads serve
// (fill, fail-load, fail-show, off; off by default), TAPS defaults to the build's count
// (HL_MONKEY_TAPS) and the environment variable of that name overrides it. Exits 1 on the
// first fault, printing the seed, the tap number and the actions that led there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "game/game_module.h"
#include "game/inventory/item_keys.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/ads/ad_mode.h"
#include "platform/core/component_lookup.h"
#include "platform/play/game.h"

namespace {

using hl::play::Game;

// The highest code a lock leaves in buttonNo: the candle lock counts up to its six
// candles; the lamp panels count to four and the code tables go no higher than five.
constexpr int32_t kHighestCode = 6;
// The longest scripted sequences hold No_Back up for 3 s (the tree's, and the orb's two
// steps of 1.5 s); a frame strip started just before one ends keeps it up for at most
// its 27 steps of 0.02 s more.
constexpr double kLongestSequenceSeconds = 3.0 + 27 * 0.02;

struct Fault {
    std::string what;
};

class Monkey {
public:
    Monkey(const std::string& assets, uint32_t seed, hl::ads::AdMode ads)
        : game_({Hearthlight(), assets, ads}), rng_(seed) {
        game_.afterFrame = [this](hl::World& world) { WatchNoBack(world); };
    }

    void Run(long taps);
    std::string Recent() const {
        std::string out;
        for (const auto& a : recent_) out += "\n  " + a;
        return out;
    }
    long tapsDone = 0, restarts = 0, backs = 0, settles = 0, newGames = 0, continues = 0, inHouse = 0, adCloses = 0;
    double noBackLongest = 0;

private:
    void Act();
    void Check(bool calm);
    void WatchNoBack(hl::World& world);
    void Note(std::string action) {
        recent_.push_back(std::to_string(tapsDone) + " " + game_.world().SceneName() + ": " + std::move(action));
        if (recent_.size() > 40) recent_.pop_front();
    }
    uint32_t Roll(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }

    Game game_;
    std::mt19937 rng_;
    std::deque<std::string> recent_;
    double noBackSince_ = -1;
    std::weak_ptr<MoveManager> mover_;
};

void Monkey::Run(long taps) {
    Check(true);
    while (tapsDone < taps) {
        Act();
        // Mostly the player waits for the game to answer; now and then taps on at once
        // or after a short while, in the middle of a sequence.
        uint32_t wait = Roll(8);
        if (wait == 0) continue;
        if (wait == 1) {
            int frames = static_cast<int>(Roll(45));
            game_.Frames(frames);
            Note("wait " + std::to_string(frames) + " frames");
            continue;
        }
        hl::play::Settled s = game_.Settle();
        ++settles;
        Check(s.calm);
    }
}

void Monkey::Act() {
    if (Roll(400) == 0) {
        Note("restart");
        ++restarts;
        noBackSince_ = -1;
        game_.Restart();
        return;
    }
    auto controls = game_.Controls();
    if (controls.empty() || Roll(30) == 0) {
        Note("back key");
        ++backs;
        game_.PressBack();
        return;
    }
    const auto& c = controls[Roll(static_cast<uint32_t>(controls.size()))];
    Note("tap " + c.id);
    auto runs = [&](const char* op) { return std::find(c.operations.begin(), c.operations.end(), op) != c.operations.end(); };
    if (runs("TitleManager.PushNewGame")) ++newGames;
    if (runs("TitleManager.PushLoadGame")) ++continues;
    if (game_.world().SceneName() != "TitleScene") ++inHouse;
    if (c.id == hl::play::kAdCloseId) ++adCloses;
    ++tapsDone;
    game_.Tap(c);
}

void Monkey::Check(bool calm) {
    hl::World& world = game_.world();
    if (!calm) throw Fault{"the game never settles: something stays under way"};
    if (game_.Controls().empty()) throw Fault{"nothing on screen can be tapped"};
    auto* m = hl::FindComponent<MoveManager>(world);
    if (!m) return;  // the title: no game state shown
    for (const auto& k : MoveKeys())
        if (int32_t v = k.In(*m); v != 0 && v != 1)
            throw Fault{"MoveManager's " + std::string(k.key) + " is " + std::to_string(v)};
    if (auto* im = hl::FindComponent<ItemManager>(world))
        for (const auto& k : ItemReadKeys())
            if (int32_t v = k.In(*im); v != 0 && v != 1)
                throw Fault{"ItemManager's " + std::string(k.key) + " is " + std::to_string(v)};
    const auto& views = AllViews();
    if (std::find(views.begin(), views.end(), m->wallNo) == views.end())
        throw Fault{"wallNo \"" + m->wallNo + "\" names no view of the board"};
    if (auto* bp = hl::FindComponent<ButtonPassManager>(world); bp && (bp->buttonNo < 0 || bp->buttonNo > kHighestCode))
        throw Fault{"buttonNo is " + std::to_string(bp->buttonNo)};
    if (m->No_Back && m->No_Back->IsShown()) throw Fault{"No_Back shown with nothing under way"};
}

// Every frame: how long No_Back has been shown without a break.
void Monkey::WatchNoBack(hl::World& world) {
    // The manager is looked up again only when its scene or world has gone.
    if (mover_.expired())
        if (auto* found = hl::FindComponent<MoveManager>(world)) mover_ = std::static_pointer_cast<MoveManager>(found->shared_from_this());
    auto m = mover_.lock();
    if (!m || !m->No_Back || !m->No_Back->IsShown()) {
        noBackSince_ = -1;
        return;
    }
    if (noBackSince_ < 0) noBackSince_ = world.Now();
    noBackLongest = std::max(noBackLongest, world.Now() - noBackSince_);
    if (world.Now() - noBackSince_ > kLongestSequenceSeconds + 1e-6)
        throw Fault{"No_Back shown for " + std::to_string(world.Now() - noBackSince_) + " s"};
}

long TapsWanted(int argc, char** argv) {
    if (argc > 2) return std::atol(argv[2]);
    if (const char* env = std::getenv("HL_MONKEY_TAPS")) return std::atol(env);
    return HL_MONKEY_TAPS;
}

}  // namespace

int main(int argc, char** argv) {
    hl::ads::AdMode ads = hl::ads::AdMode::Off;
    if (argc > 2 && std::string(argv[1]) == "--ads") {
        auto mode = hl::ads::ParseAdMode(argv[2]);
        if (!mode) {
            std::cerr << "hl_monkey: no ad mode \"" << argv[2] << "\" (fill, fail-load, fail-show, off)\n";
            return 2;
        }
        ads = *mode;
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::cerr << "usage: hl_monkey [--ads MODE] SEED [TAPS]\n";
        return 2;
    }
    uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    long taps = TapsWanted(argc, argv);
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Monkey> monkey;
    try {
        monkey = std::make_unique<Monkey>(std::string(HL_SOURCE_DIR) + "/assets", seed, ads);
        monkey->Run(taps);
    } catch (const Fault& f) {
        std::cerr << "monkey seed " << seed << ", ads " << hl::ads::AdModeName(ads) << ", tap " << monkey->tapsDone << ": " << f.what
                  << "\nthe last actions:" << monkey->Recent() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "monkey seed " << seed << ", ads " << hl::ads::AdModeName(ads) << ", tap " << (monkey ? monkey->tapsDone : 0) << ": " << e.what()
                  << (monkey ? "\nthe last actions:" + monkey->Recent() : std::string()) << "\n";
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("monkey seed %u, ads %s: %ld taps (%ld in the house), %ld back keys, %ld restarts, %ld new games, "
                "%ld continues, %ld ad closes, %ld settles, No_Back up at most %.2f s, %.1f s\n",
                seed, hl::ads::AdModeName(ads), monkey->tapsDone, monkey->inHouse, monkey->backs, monkey->restarts, monkey->newGames,
                monkey->continues, monkey->adCloses, monkey->settles,
                monkey->noBackLongest, seconds);
    return 0;
}
