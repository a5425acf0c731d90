#pragma once
// The program put together: services, the session, the screen, and the two ways to run,
// the interactive window loop and a scripted (or headless) run.
#include <memory>
#include <string>

#include "app/options.h"
#include "app/log_tee.h"
#include "app/play_stats.h"
#include "platform/play/script.h"
#include "app/session.h"
#include "app/sound_tee.h"
#include "platform/ads/simulated_ads.h"
#include "platform/core/clock.h"
#include "platform/core/effect_watch.h"
#include "platform/core/log.h"
#include "platform/sdl/finding_aids.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/key_actions.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/tap_tracker.h"
#include "platform/sdl/url_browser.h"
#include "platform/store/pref_store.h"

namespace hl::app {

class GameApp : public play::ScriptHost {
public:
    /// Sets `game` (which must outlive it) up; on failure `error` is set and Ready() is
    /// false. `writeStore`, when given, is how the store's file is written (the browser
    /// syncs it after).
    GameApp(const play::GameModule& game, const Options& options, const std::string& assetDir, std::string& error,
            StoreFileWriter writeStore = {});
    ~GameApp() override;
    bool Ready() const { return ready_; }
    const sdl::FrameDrawer& Drawer() const { return *drawer_; }

    /// The window until the player closes it; returns the exit code.
    int RunWindow();
    /// The script (or, without one, a single frame); returns the exit code.
    int RunScripted();
#ifdef HL_WEB
    /// One turn of the browser's frame loop, which cannot block (web_loop.cpp).
    void BrowserTurn();
    void FlushStore() { store_->Flush(); }
#endif

    // ScriptHost
    World& CurrentWorld() override { return session_->world(); }
    void Frame() override;
    bool Shot(const std::string& path, std::string& error) override;
    bool Restart(std::string& error) override;
    std::vector<std::string> TakeSounds() override { return tee_->Take(); }
    std::vector<std::string> TakeLogLines() override { return logTee_.Take(); }
    bool Key(const std::string& key, std::string& error) override;
    bool Point(Vec2 at, std::string& error) override;

private:
    void Handle(const SDL_Event& e, bool& quit, bool& redraw);
    /// Runs (when `run`), draws and presents one frame, timed for --stats.
    void DrawFrame(bool run);
    /// Seconds until the motion on screen takes its next step (0: due), -1 when none moves.
    double MotionIn() const;
    void PrintStats() const;
    /// The finding aids' clock: the world's in scripted runs (so they play the same every
    /// time), else real seconds, which run on while no frame does.
    double AidsNow() const;
    void PressKey(const sdl::KeyPress& key);

    const play::GameModule& game_;
    Options options_;
    std::string assetDir_;
    StreamLog log_;
    LogTee logTee_{log_};  ///< what the game logs goes through here, for scripts
    std::unique_ptr<PrefStore> store_;
    FileStore* fileStore_ = nullptr;
    std::unique_ptr<sdl::MixerSound> mixer_;
    std::unique_ptr<SoundTee> tee_;
    std::unique_ptr<sdl::UrlBrowser> browser_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<ads::SimulatedAds> ads_;
    std::unique_ptr<sdl::Screen> screen_;
    std::unique_ptr<sdl::FrameDrawer> drawer_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<EffectWatch> effects_;  ///< the drawn answers to actions; none when the game has none
    sdl::TapTracker taps_;
    std::unique_ptr<sdl::FindingAids> aids_;
    bool scripted_ = false;
    PlayStats stats_;
    Uint64 lastRun_ = 0;  ///< SDL's counter when the world last ran a frame
    bool ready_ = false;
#ifdef HL_WEB
    bool browserDrawn_ = false;  ///< a first frame is on the page
    double lastTurn_ = 0;        ///< seconds on SDL's clock at the last turn
#endif
};

}  // namespace hl::app
