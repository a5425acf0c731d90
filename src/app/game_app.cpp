#include "app/game_app.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/idle.h"
#include "platform/sdl/key_actions.h"
#include "platform/sdl/paths.h"

namespace hl::app {
namespace {

constexpr int64_t kMousePointer = -1;

std::unique_ptr<PrefStore> OpenStore(const std::string& prefsFile, DebugLog& log, StoreFileWriter writeFile) {
    std::string path = prefsFile;
    if (path.empty()) {
        std::string error;
        std::string dir = sdl::PrefDirectory(error);
        if (!error.empty()) log.Line("STORE", error);
        if (dir.empty()) {
            log.Line("STORE", "progress is kept in memory only this time");
            return MakeMemoryStore();
        }
        path = dir + "progress.prefs";
    }
    FileStoreOptions options;
    options.writeFile = std::move(writeFile);
    return OpenFileStore(path, log, std::move(options));
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

GameApp::GameApp(const Options& options, const std::string& assetDir, std::string& error,
                 StoreFileWriter writeStore)
    : options_(options), assetDir_(assetDir), log_(options.logFile) {
    store_ = OpenStore(options_.prefsFile, log_, std::move(writeStore));
    fileStore_ = dynamic_cast<FileStore*>(store_.get());
    // A headless run has nobody to listen.
    mixer_ = std::make_unique<sdl::MixerSound>(assetDir_, log_, options_.mute || options_.headless);
    tee_ = std::make_unique<SoundTee>(*mixer_);
    browser_ = std::make_unique<sdl::UrlBrowser>(log_);
    // Scripted runs advance a fixed 60 frames a second, so they play the same every time.
    bool scripted = options_.headless || !options_.scriptFile.empty();
    if (scripted) clock_ = std::make_unique<FakeClock>();
    else clock_ = std::make_unique<RealClock>();
    ads_ = std::make_unique<ads::SimulatedAds>(*ads::ParseAdMode(options_.adsMode));
    ads::SetPlatform(ads_.get());

    sdl::ScreenOptions screen;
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
    draw.fonts = sdl::FontTable::Find(fontDirs);
    for (const auto& p : draw.fonts.Problems()) log_.Line("TEXT", p);
    draw.showHotspots = options_.showHotspots;
    drawer_ = std::make_unique<sdl::FrameDrawer>(*screen_, log_, std::move(draw));

    Services services{store_.get(), tee_.get(), browser_.get(), &log_, clock_.get()};
    std::string scene = options_.scene.empty() ? DefaultStartScene(assetDir_) : options_.scene;
    session_ = std::make_unique<Session>(services, assetDir_, scene);
    session_->beforeWorldEnds = [this] { drawer_->ForgetPictures(); };
    session_->onWorldMade = [this](World& world) { world.AddOverlay(ads_.get()); };
    if (!session_->Start()) {
        error = "cannot load the scene " + scene + " (see the lines above)";
        return;
    }
    ready_ = true;
}

GameApp::~GameApp() {
    if (store_) store_->Flush();
    session_.reset();  // the world goes before the services it uses
    ads::SetPlatform(nullptr);
}

void GameApp::Frame() {
    session_->world().RunFrame();
    drawer_->Draw(session_->world());
    if (screen_->Window()) {
        drawer_->Present();
        SDL_PumpEvents();
    }
}

bool GameApp::Shot(const std::string& path, std::string& error) {
    if (!EndsWith(path, ".png")) {
        error = "a shot is written as a .png file";
        return false;
    }
    drawer_->Draw(session_->world());  // a window's presented frame cannot be read back
    return drawer_->Shot(path, error);
}

bool GameApp::Restart(std::string& error) {
    if (session_->Restart()) return true;
    error = "cannot load the scene " + session_->StartScene() + " again (see the log)";
    return false;
}

int GameApp::RunScripted() {
    if (options_.scriptFile.empty()) {
        Frame();
        return 0;
    }
    std::ifstream in(options_.scriptFile);
    if (!in) {
        std::cerr << options_.scriptFile << ": cannot read the script\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptResult result = RunScript(text.str(), options_.scriptFile, *this);
    if (!result.ok) {
        std::cerr << result.message << "\n";
        return 1;
    }
    return 0;
}

void GameApp::Handle(const SDL_Event& e, bool& quit, bool& redraw) {
    World& world = session_->world();
    double seconds = e.common.timestamp / 1000.0;
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            store_->Flush();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) store_->Flush();
            redraw = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            drawer_->ForgetPictures();
            redraw = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (sdl::ActionForKey(e.key.keysym.scancode)) {
                case sdl::KeyAction::Back: world.TapBackControl(); break;
                case sdl::KeyAction::ToggleFullscreen: screen_->ToggleFullscreen(); break;
                case sdl::KeyAction::None: break;
            }
            break;
        // Touches also arrive as mouse events from SDL; those are skipped so a touch is one tap.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                taps_.Press(kMousePointer, screen_->PointToCanvas(e.button.x, e.button.y), seconds);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                taps_.Move(kMousePointer, screen_->PointToCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                if (auto tap = taps_.Release(kMousePointer, screen_->PointToCanvas(e.button.x, e.button.y), seconds))
                    world.QueueTap(*tap);
            break;
        case SDL_FINGERDOWN:
            taps_.Press(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y), seconds);
            break;
        case SDL_FINGERMOTION:
            taps_.Move(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (auto tap = taps_.Release(e.tfinger.fingerId, screen_->TouchToCanvas(e.tfinger.x, e.tfinger.y), seconds))
                world.QueueTap(*tap);
            break;
        default:
            break;
    }
}

int GameApp::RunWindow() {
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz);
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    bool quit = false, redraw = true;
    while (!quit) {
        SDL_Event e;
        while (!quit && SDL_PollEvent(&e)) Handle(e, quit, redraw);
        if (quit) break;
        NextStep step = ChooseNextStep(session_->world(), StoreUnsaved());
        if (step.runFrame || redraw) {
            if (step.runFrame) session_->world().RunFrame();
            drawer_->Draw(session_->world());
            drawer_->Present();
            redraw = false;
            if (screen_->Vsync()) continue;
            // Without vertical sync (software renderer, virtual displays) keep to the display rate.
            Uint64 now = SDL_GetPerformanceCounter();
            nextFrame = std::max(nextFrame + period, now);
            if (nextFrame > now) SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
            continue;
        }
        // Nothing is under way: block until input, the next delayed call or the store's save.
        int timeout = step.waitSeconds < 0 ? -1 : static_cast<int>(std::ceil(step.waitSeconds * 1000));
        if (SDL_WaitEventTimeout(&e, timeout)) Handle(e, quit, redraw);
        else if (StoreUnsaved()) store_->Flush();
        nextFrame = SDL_GetPerformanceCounter();
    }
    return 0;
}

}  // namespace hl::app
