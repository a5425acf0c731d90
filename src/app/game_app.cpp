/*
 * Assembles a game from its store, sound, browser, clock and ads, starts a session on them, then
 * opens the screen and drawer. After that either a script or the window loop drives it, and both
 * end up in DrawFrame, which can advance the world or just draw it again. Input reaches the world
 * as queued taps or through the finding aids. The window loop sleeps whenever neither the world,
 * the aids nor a redraw needs a frame. Check that construction succeeded before running anything,
 * since a failed start leaves the session, screen or drawer empty.
 */
#include "app/game_app.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/idle.h"
#include "platform/core/back_key.h"
#include "platform/core/motion.h"
#include "platform/sdl/key_actions.h"
#include "platform/sdl/paths.h"
#include "progress/progress_keys.h"

namespace hl::app {
namespace {

// The mouse's key in `taps_`, which otherwise holds SDL finger ids. Press, move and release must
// all pass the same key to be matched up.
constexpr int64_t kMousePointer = -1;

// A path given in the options wins over the preference directory. A reported error alone does not
// give up the directory: only an empty one leads to the memory store, and then `writeFile` goes
// unused.
std::unique_ptr<PrefStore> OpenStore(const play::GameModule& game, const std::string& prefsFile, DebugLog& log,
                                     StoreFileWriter writeFile) {
    std::string path = prefsFile;
    if (path.empty()) {
        std::string error;
        std::string dir = sdl::PrefDirectory(game.name, error);
        if (!error.empty()) log.Line("STORE", error);
        if (dir.empty()) {
            log.Line("STORE", "progress is kept in memory only this time");
            return MakeMemoryStore();
        }
        path = dir + "progress.prefs";
    }
    FileStoreOptions options;
    options.writeFile = std::move(writeFile);
    return OpenFileStore(path, game.prefsMagic, log, std::move(options));
}

// A script is a regular file of modest size: a folder would run nothing and report
// success, a device such as /dev/zero would be read for ever.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& problem) {
    constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
    // The overloads taking an error code report a failed lookup as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problem = std::filesystem::exists(path, ec) ? "not a script file (not a regular file)" : "cannot read the script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit is asked for, so an oversized file shows itself without being
    // read whole: 1048576 bytes pass, while a longer file fills all 1048577 and is refused below.
    text.assign(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets both the fail and the end-of-file bits, which is the
    // normal outcome here. Failure without end-of-file means the file did not open or could not be
    // read.
    if (in.bad() || (!in && !in.eof())) {
        problem = "cannot read the script";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        problem = "larger than 1 MiB: not a script";
        return false;
    }
    return true;
}

// The size test comes first because the subtraction is unsigned and would wrap for a short string.
// For "a.png" and ".png" the comparison starts at 5 - 4 = 1.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Any early return leaves the object only partly built, so the order matters: services first, then
// the session that points to them, then the screen, the drawer and the aids.
GameApp::GameApp(const play::GameModule& game, const Options& options, const std::string& assetDir, std::string& error,
                 StoreFileWriter writeStore)
    : game_(game), options_(options), assetDir_(assetDir), log_(options.logFile) {
    store_ = OpenStore(game_, options_.prefsFile, logTee_, std::move(writeStore));
    // Null when progress is kept in memory; PrintStats then reports no saves.
    fileStore_ = dynamic_cast<FileStore*>(store_.get());
    // A headless run has nobody to listen.
    mixer_ = std::make_unique<sdl::MixerSound>(assetDir_, logTee_, options_.mute || options_.headless);
    // Sound goes through this counting wrapper, so DrawFrame can tell whether a frame of the world
    // played anything.
    tee_ = std::make_unique<SoundTee>(*mixer_);
    // Scripted runs advance a fixed 60 frames a second, so they play the same every time,
    // and open no browser (they log the address instead).
    bool scripted = options_.headless || !options_.scriptFile.empty();
    scripted_ = scripted;
    browser_ = std::make_unique<sdl::UrlBrowser>(logTee_, !scripted);
    if (scripted) clock_ = std::make_unique<FakeClock>();
    else clock_ = std::make_unique<RealClock>();
    ads_ = std::make_unique<ads::SimulatedAds>(*ads::ParseAdMode(options_.adsMode));

    // These are plain pointers: the objects stay owned by this class and must outlive the session.
    Services services{store_.get(), tee_.get(), browser_.get(), &logTee_, clock_.get(), ads_.get()};
    std::string scene = ChooseStartScene(game_, assetDir_, options_.scene, error);
    if (scene.empty()) return;
    session_ = std::make_unique<Session>(services, game_, assetDir_, scene);
    // Pictures, effect state and aids that belong to the old world are dropped before it goes. The
    // null checks are needed because the hook is installed before the drawer and the aids exist.
    session_->beforeWorldEnds = [this] {
        if (drawer_) drawer_->ForgetPictures();
        if (effects_) effects_->Forget();
        if (aids_) aids_->NewWorld();
    };
    if (game_.effects) effects_ = std::make_unique<EffectWatch>(game_.effects());
    // Must be set before Start, so that it is in place for the first world. The overlay and the
    // motion setting are given to a world, not to the session, so each new one needs them again.
    session_->onWorldMade = [this](World& world) {
        world.AddOverlay(ads_.get());
        world.forceReducedMotion = options_.reducedMotion;
    };
    if (!session_->Start()) {
        error = "cannot load the scene " + scene + " (see the lines above)";
        return;
    }
    // The screen after the scene: opening it waits for the GL probe, which meanwhile runs
    // alongside the scene's loading.
    sdl::ScreenOptions screen;
    screen.title = game_.name;
    screen.headless = options_.headless;
    screen.width = options_.width;
    screen.height = options_.height;
    screen.fullscreen = options_.fullscreen;
    screen.software = options_.software;
    screen_ = sdl::Screen::Open(screen, error);
    if (!screen_) return;
    sdl::DrawerOptions draw;
    draw.assetDir = assetDir_;
    std::vector<std::string> fontDirs;
    if (!options_.fontDir.empty()) fontDirs.push_back(options_.fontDir);
    fontDirs.push_back(assetDir_ + "/fonts");
    draw.fonts = sdl::FontTable::Find(game_.fonts, fontDirs);
    for (const auto& p : draw.fonts.Problems()) logTee_.Line("TEXT", p);
    draw.showHotspots = options_.showHotspots;
    drawer_ = std::make_unique<sdl::FrameDrawer>(*screen_, logTee_, std::move(draw));
    sdl::FindingAidsOptions aids;
    // The namer is kept by value in the callback, and the world is looked up at each call, so no
    // reference to a replaced world is held.
    if (game_.controlNames)
        aids.nameOf = [this, namer = game_.controlNames(assetDir_)](const GameObject& o) {
            return namer(session_->world(), o);
        };
    aids.numberKeys = game_.numberKeys;
    aids.cursor = screen_->Window() != nullptr;
    aids_ = std::make_unique<sdl::FindingAids>(std::move(aids));
    // Reached only once the scene, the screen and the drawer all exist.
    ready_ = true;
}

// The flush comes before the report, so the count of saves is read after it. The report needs the
// drawer and the screen, which a failed start may not have made.
GameApp::~GameApp() {
    if (store_) store_->Flush();
    if (options_.stats && drawer_) PrintStats();
    session_.reset();  // the world goes before the services it uses
}

// One step for a caller with its own loop. Pumping lets the window system see a responsive window,
// but the events stay in the queue unhandled.
void GameApp::Frame() {
    DrawFrame(true);
    if (screen_->Window()) SDL_PumpEvents();
}

// Scripted runs take the world's time, so the aids repeat exactly. Otherwise real time is used,
// which goes on while the world runs no frames.
double GameApp::AidsNow() const {
    return scripted_ ? session_->world().Now() : static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

// With `run` false the world is drawn as it stands, without time passing in it. The effects'
// Before and After must enclose RunFrame, as they are given the world on either side of the step.
void GameApp::DrawFrame(bool run) {
    const Uint64 start = SDL_GetPerformanceCounter();
    World& world = session_->world();
    if (run) {
        lastRun_ = start;
        if (effects_) effects_->Before(world);
        // A count of 7 before the step and 8 after it tells the effects that a sound was played.
        const uint64_t played = tee_->Count();
        world.RunFrame();
        if (effects_) effects_->After(world, tee_->Count() != played);
    }
    const double now = AidsNow();
    aids_->ShowTappable(progress::SettingOn(world.Store(), progress::kShowTappableSetting));
    if (game_.toFind) aids_->Nudge(world, game_.toFind(world), now);
    drawer_->Draw(world, effects_ ? &effects_->Drawn() : nullptr, aids_->Frame(world, now));
    if (screen_->Window()) drawer_->Present();
    // Presenting is part of the measured time, so with vertical sync the figure can include the
    // wait for the display.
    stats_.Frame(static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency()));
}

// The world's clock stands still between frames, so real time since the last run is taken off. A
// step due in 0.05 s, asked about 0.02 s later, is 0.03 s away. An overdue one is held at 0,
// because a negative result means nothing is moving.
double GameApp::MotionIn() const {
    if (!drawer_->Moving()) return -1;
    const double since = static_cast<double>(SDL_GetPerformanceCounter() - lastRun_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    return std::max(0.0, SecondsToMotionStep(session_->world().Now()) - since);
}

void GameApp::PrintStats() const {
    PlayStats::Totals t;
    t.stillFrames = drawer_->Redraws().stillFrames;
    t.wholeFrames = drawer_->Redraws().wholeFrames;
    t.saves = fileStore_ ? fileStore_->SavesWritten() : 0;
    t.peakResidentMegabytes = PeakResidentMegabytes();
    SDL_RendererInfo info;
    t.renderer = SDL_GetRendererInfo(screen_->Renderer(), &info) == 0 ? info.name : "unknown";
    std::cout << stats_.Report(t) << std::flush;
}

// Draws the current state again without running a frame, so taking a shot does not change how a
// script goes on. The name is checked before any drawing.
bool GameApp::Shot(const std::string& path, std::string& error) {
    if (!EndsWith(path, ".png")) {
        error = "a shot is written as a .png file";
        return false;
    }
    // A window's presented frame cannot be read back.
    drawer_->Draw(session_->world(), effects_ ? &effects_->Drawn() : nullptr, aids_->Frame(session_->world(), AidsNow()));
    return drawer_->Shot(path, error);
}

// Keyboard events and script keys both come through here, so they act alike.
void GameApp::PressKey(const sdl::KeyPress& key) {
    World& world = session_->world();
    switch (key.action) {
        case sdl::KeyAction::Back: aids_->Key(world, play::PlayKey::Back); break;
        case sdl::KeyAction::Next: aids_->Key(world, play::PlayKey::Next); break;
        case sdl::KeyAction::Previous: aids_->Key(world, play::PlayKey::Previous); break;
        case sdl::KeyAction::Press: aids_->Key(world, play::PlayKey::Press); break;
        case sdl::KeyAction::Number: aids_->NumberKey(world, key.number); break;
        case sdl::KeyAction::Reveal: aids_->Reveal(AidsNow()); break;
        case sdl::KeyAction::ToggleFullscreen: screen_->ToggleFullscreen(); break;
        case sdl::KeyAction::None: break;
    }
}

bool GameApp::Key(const std::string& key, std::string& error) {
    static const std::pair<const char*, sdl::KeyPress> kKeys[] = {
        {"next", {sdl::KeyAction::Next}},     {"previous", {sdl::KeyAction::Previous}},
        {"press", {sdl::KeyAction::Press}},   {"reveal", {sdl::KeyAction::Reveal}},
    };
    for (const auto& [name, press] : kKeys)
        if (key == name) {
            PressKey(press);
            return true;
        }
    // Only a single digit counts: "7" gives 7, while "12" falls through to the error.
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        PressKey({sdl::KeyAction::Number, key[0] - '0'});
        return true;
    }
    error = "no key " + key + " (back, next, previous, press, reveal, 0 to 9)";
    return false;
}

// Takes canvas coordinates, as Handle passes them after conversion. It cannot fail, so the error
// text is left alone.
bool GameApp::Point(Vec2 at, std::string&) {
    aids_->PointerMoved(at, AidsNow());
    return true;
}

bool GameApp::Restart(std::string& error) {
    if (session_->Restart()) return true;
    error = "cannot load the scene " + session_->StartScene() + " again (see the log)";
    return false;
}

// Returns the process's exit code: 0 for success, 1 for an unreadable or failed script. Without a
// script a single frame is run. The script works through this object's own methods.
int GameApp::RunScripted() {
    if (options_.scriptFile.empty()) {
        Frame();
        return 0;
    }
    std::string text, problem;
    if (!ReadScriptFile(options_.scriptFile, text, problem)) {
        std::cerr << options_.scriptFile << ": " << problem << "\n";
        return 1;
    }
    play::ScriptResult result = play::RunScript(text, options_.scriptFile, *this);
    if (!result.ok) {
        std::cerr << result.message << "\n";
        return 1;
    }
    return 0;
}

// `quit` and `redraw` are only ever raised here; the loop clears `redraw` after drawing. A redraw
// asks for fresh pixels, not for a step of the world.
void GameApp::Handle(const SDL_Event& e, bool& quit, bool& redraw) {
    World& world = session_->world();
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            // The system may end a backgrounded app without another event, so waiting progress is
            // written now.
            store_->Flush();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) store_->Flush();
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) aids_->PointerMoved(std::nullopt, AidsNow());
            drawer_->Invalidate();  // shown again, resized or uncovered: its pixels are drawn anew
            redraw = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // A reset can lose what the renderer held in textures, so the pictures have to be made
            // again.
            drawer_->ForgetPictures();
            redraw = true;
            break;
        case SDL_KEYDOWN:
        {
            const sdl::KeyPress key = sdl::ActionForKey(e.key.keysym.scancode, e.key.keysym.mod);
            // A held arrow or Tab walks on through the controls; other keys act once.
            const bool walks = key.action == sdl::KeyAction::Next || key.action == sdl::KeyAction::Previous;
            if (e.key.repeat && !walks) break;
            PressKey(key);
            redraw = true;
            break;
        }
        // Touches also arrive as mouse events from SDL; those are skipped so a touch is one tap.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                taps_.Press(kMousePointer, screen_->PointToCanvas(e.button.x, e.button.y));
                aids_->Unfocus();  // the pointer took over
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // The tap tracker follows the mouse only while the left button is held; plain hovering
            // concerns just the aids.
            if (e.motion.state & SDL_BUTTON_LMASK) taps_.Move(kMousePointer, screen_->PointToCanvas(e.motion.x, e.motion.y));
            aids_->PointerMoved(screen_->PointToCanvas(e.motion.x, e.motion.y), AidsNow());
            redraw = true;
            break;
        case SDL_MOUSEBUTTONUP:
            // Release gives a point only if the gesture counts as a tap, and that point is queued
            // for the world instead of being acted on here.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                if (auto tap = taps_.Release(kMousePointer, screen_->PointToCanvas(e.button.x, e.button.y)))
                    world.QueueTap(*tap);
            break;
        case SDL_FINGERDOWN:
            // Each finger is tracked under its own id. SDL gives touch positions as fractions of
            // the window, hence a different conversion from the mouse's.
            taps_.Press(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            taps_.Move(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (auto tap = taps_.Release(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y)))
                world.QueueTap(*tap);
            break;
        default:
            break;
    }
}

int GameApp::RunWindow() {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it is unknown; 60 then stands in, which also keeps the division
    // below from dividing by zero.
    int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz);
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    bool quit = false, redraw = true;
    while (!quit) {
        SDL_Event e;
        while (!quit && SDL_PollEvent(&e)) Handle(e, quit, redraw);
        if (quit) break;
        // Chosen after the queue is drained, so it takes the latest input into account.
        NextStep step = ChooseNextStep(session_->world(), store_->SecondsToSave(), MotionIn());
        // An effect is drawn on: frames run on (the world, settled, runs them idle).
        if (effects_ && effects_->Running(session_->world())) step.runFrame = true;
        // The finding aids move on real time, with or without frames of the world.
        const double aidsIn = aids_->SecondsToChange(AidsNow());
        // For `aidsIn`, 0 means a change is due now and a negative value means none is coming.
        if (step.runFrame || redraw || aidsIn == 0) {
            DrawFrame(step.runFrame);
            redraw = false;
            if (screen_->Vsync()) continue;
            // Without vertical sync (software renderer, virtual displays) keep to the display rate.
            Uint64 now = SDL_GetPerformanceCounter();
            // With a period of 100 ticks and the last frame due at 1000, reaching here at 1040
            // sets 1100 and waits 60 ticks. Reaching here at 1250 sets 1250 and waits not at all,
            // so a late frame is not followed by a burst to catch up.
            nextFrame = std::max(nextFrame + period, now);
            if (nextFrame > now) SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
            continue;
        }
        // Nothing is under way: block until input, the next delayed call or the store's save.
        double wait = step.waitSeconds < 0 ? aidsIn : aidsIn < 0 ? step.waitSeconds : std::min(step.waitSeconds, aidsIn);
        // Negative waits mean no deadline: -1 and 0.2 give 0.2, and -1 twice blocks until input.
        // Rounding up turns 0.4 ms into 1; rounded down to 0, the loop would spin until the moment
        // came.
        int timeout = wait < 0 ? -1 : static_cast<int>(std::ceil(wait * 1000));
        Uint64 asleep = SDL_GetPerformanceCounter();
        bool woken = SDL_WaitEventTimeout(&e, timeout);
        // Marks the end of the sleep and also restarts the frame pacing from here.
        nextFrame = SDL_GetPerformanceCounter();
        // The store's wait and gap go on while no frames run.
        store_->Idle(static_cast<double>(nextFrame - asleep) / static_cast<double>(SDL_GetPerformanceFrequency()));
        // The wait has already taken this event off the queue, so it would be lost if not handled
        // here. After a timeout `e` holds no event.
        if (woken) Handle(e, quit, redraw);
    }
    return 0;
}

}  // namespace hl::app
