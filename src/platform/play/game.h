#pragma once
// Playing the game from code, without SDL: the solver, the monkey, the script runner and
// the tests drive the real components, the real scene files and the real hit test here.
//
// What a caller does:
//   hl::play::GameSetup setup{Hearthlight(), assetDir};   // the game (game_module.h), its assets
//   hl::play::Game game(setup);           // a new game on an empty memory store, settled
//   for (const Control& c : game.Controls()) ...   // c.id, c.operations
//   game.Tap(c);  game.Settle();          // one player action
//   Snapshot s = game.Snap();             // s.Hash(), s == t, s.Bytes()
//   game.Restore(s);                      // back to exactly that state
//   game.Restart();                       // quit and reopen (the title) on the same store
//   game.PressBack();                     // the back key
//
// The ads are the simulated platform's, in the mode the setup names (off unless asked):
// its overlay covers the scene as in the program, and while a full-screen ad shows its
// close, that close is among the controls (kAdCloseId), the one way back to the game
// besides the back key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/simulated_ads.h"
#include "platform/core/browser.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/sound.h"
#include "platform/play/controls.h"
#include "platform/play/game_module.h"
#include "platform/play/memory_prefs.h"
#include "platform/play/snapshot.h"
#include "platform/play/world_maker.h"

namespace hl::play {

/// How to build the game's world. Settings of a run join here as fields with defaults.
struct GameSetup {
    GameModule game;       ///< the game: its components, placements, fonts, start scene
    std::string assetDir;  ///< the folder holding its scenes/ and what they name
    ads::AdMode ads = ads::AdMode::Off;  ///< the simulated platform's mode; off: no ad is ever served
};

/// The id of a full-screen ad's close control among Game::Controls.
inline constexpr const char* kAdCloseId = "AdOverlay/Close";

/// What Settle did.
struct Settled {
    int frames = 0;     ///< frames run
    bool calm = false;  ///< nothing is under way now; false when the bound was reached first
};

/// One run of the game on a memory store and a fake clock of 60 frames a second, with
/// recording sound, browser and log. Programming errors throw (strict errors), so a fault
/// the game reports stops whoever drives it. One thread; not copyable.
class Game {
public:
    /// Frames Settle runs at most by default: ten minutes of game time.
    static constexpr int kSettleFrames = 60 * 60 * 10;

    /// Opens the start scene on an empty store and settles. Throws std::runtime_error
    /// (naming the scene and the first log line) when the scene cannot load.
    explicit Game(GameSetup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return *made_.world; }
    MemoryPrefs& Store() { return store_; }
    const ComponentRegistry& Registry() const { return registry_; }
    SceneLoader& Loader() { return *made_.loader; }
    RecordingSoundOutput& Sound() { return sound_; }
    RecordingBrowser& Browser() { return browser_; }
    RecordingLog& Log() { return log_; }
    /// The ad platform of the world now (a new one with every world).
    ads::SimulatedAds& Ads() { return *ads_; }

    /// The controls a tap can reach now (see ReachableControls), in drawing order, and last
    /// the close of a full-screen ad that shows one (kAdCloseId, no object, no operations).
    std::vector<Control> Controls() const;
    /// Taps the control at its point through the hit test and runs one frame. Does not
    /// settle: call Settle after (or run frames, for a tap in the middle of something).
    void Tap(const Control& control);
    /// Taps the reachable control of that id; false (and nothing tapped) when none is.
    bool Tap(const std::string& id);
    /// Taps `object` where a finger reaches it (see AimAt) and runs one frame; otherwise
    /// returns why it cannot be tapped and taps nothing.
    std::string TapObject(const GameObject& object);
    /// Taps a canvas point and runs one frame.
    void TapAt(Vec2 point);
    /// Presses the back key and runs one frame.
    void PressBack();
    /// Runs `n` frames.
    void Frames(int n);
    /// Runs frames until nothing is under way (World::Busy: no delayed call pending but
    /// ambient ones, nothing animating, no press showing, no scene start waiting) or
    /// `maxFrames` have run.
    Settled Settle(int maxFrames = kSettleFrames);

    /// Runs after every frame this game runs (taps, waits, settles, and the settling of
    /// a restart or of a restore into a new world), for checks that watch time pass,
    /// such as how long something stays shown.
    std::function<void(World&)> afterFrame;

    /// The whole state now (see snapshot.h); take it between frames.
    Snapshot Snap() { return TakeSnapshot(*made_.world, store_); }
    /// Puts the state back exactly, loading its scene first when another is shown. When
    /// this world cannot hold it (its objects kept across scenes stand elsewhere), a new
    /// world opens on the start scene and takes it; throws SnapshotMismatch when that
    /// cannot either (a snapshot of another game).
    void Restore(const Snapshot& snapshot);
    /// The state as text lines, for messages.
    std::vector<std::string> Describe() { return DescribeState(*made_.world, store_); }

    /// The player quits and opens the app again: the store is saved, the world and its
    /// ads destroyed, and a new one opens the start scene on the same store and settles.
    /// Throws like the constructor.
    void Restart();

private:
    void Open();
    void EndWorld();
    void RunFrame();
    GameSetup setup_;
    ComponentRegistry registry_;
    MemoryPrefs store_;
    FakeClock clock_;
    RecordingSoundOutput sound_;
    RecordingBrowser browser_;
    RecordingLog log_;
    std::unique_ptr<ads::SimulatedAds> ads_;  ///< outlives the world, whose components hold its ads
    MadeWorld made_;
};

}  // namespace hl::play
