#pragma once
// The world runs the frames: taps, delayed calls, scene starts, frame ticks, scene
// switches. Everything runs on one thread; events from other threads are posted and
// delivered at the start of a frame.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/browser.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/overlay.h"
#include "platform/core/picture.h"
#include "platform/core/prefs.h"
#include "platform/core/scheduler.h"
#include "platform/core/sound.h"

namespace hl::ads {
class AdPlatform;
}

namespace hl {

/// The platform services a world talks to. Every pointer must outlive the world.
struct Services {
    PrefStore* store = nullptr;
    SoundOutput* sound = nullptr;
    Browser* browser = nullptr;
    DebugLog* log = nullptr;
    Clock* clock = nullptr;
    /// The ad platform the ad components make their ads through; a world made without one
    /// (play::MakeWorld) gets one of its own that never serves an ad.
    ads::AdPlatform* ads = nullptr;
};

/// What a tap at a canvas point met.
struct HitResult {
    const GameObject* object = nullptr;  ///< the object that took the tap, or nullptr
    bool ranControl = false;             ///< it had an enabled tap control
    bool byOverlay = false;              ///< an overlay above the scene took it
};

/// A scene as instantiated from a file, not yet part of a world.
struct SceneContents {
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
    std::string backControl;  ///< object tapped by the back key when nothing is open (back_key.h); empty when none
};

class World {
public:
    /// Loads a scene by name; returns false (and logs) when it cannot.
    using SceneSource = std::function<bool(World&, const std::string& name, SceneContents& out)>;

    World(Services services, std::string assetRoot);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Scenes.
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    /// Switches to the named scene at the end of the current frame.
    void LoadScene(std::string name) { pendingScene_ = std::move(name); }
    /// Switches now (start-up, tests). Returns false when the scene could not be loaded.
    bool LoadSceneNow(const std::string& name);
    /// Switches now as a world just opened would: the objects kept across scenes go too,
    /// and the scene's own copies take their place. Returns false like LoadSceneNow.
    bool LoadSceneAfresh(const std::string& name);
    /// Replaces the current scene's objects with `contents`, keeping the survivors.
    void Adopt(SceneContents contents);
    const std::string& SceneName() const { return sceneName_; }
    const std::string& BackControl() const { return backControl_; }

    // Objects.
    /// The first object of that name in tree order, shown or hidden.
    GameObject* Find(std::string_view name) const;
    /// A '/'-separated path of names from a root, or a plain name.
    GameObject* FindPath(std::string_view path) const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    /// Removes the object (and its delayed calls) at the end of the frame.
    void Destroy(GameObject* object);
    /// A value that changes whenever objects or components join or leave this world, and
    /// that no other world ever has: a cache of the tree is good while it stays the same.
    uint64_t TreeVersion() const { return treeVersion_; }
    /// Called by objects of this world when their children or components change.
    void TreeChanged();
    /// Called when a component of this world may wait for its start (an object shown, a
    /// start undone by a restore): the next frame looks for such components, and frames
    /// after it skip the look until this is called again.
    void StartsDue() { startsDue_ = true; }

    // Frames.
    /// A tap at a canvas point, handled at the start of the next frame.
    void QueueTap(Vec2 canvasPoint) { taps_.push_back(canvasPoint); }
    /// The taps the next frame will handle, oldest first (for code that watches the world).
    const std::vector<Vec2>& QueuedTaps() const { return taps_; }
    void RunFrame();
    /// Runs `fn` on the main thread at the start of the next frame (thread safe).
    void Post(std::function<void()> fn);
    double Now() const { return now_; }
    double FrameSeconds() const { return frameSeconds_; }
    uint64_t FrameCount() const { return frames_; }
    /// True while frames must keep running: something is under way (Busy) or an ambient
    /// delayed call is pending.
    bool NeedsFrames() const;
    /// True while anything time-driven is under way: a tap or scene waiting, a delayed call
    /// that is not ambient, a press showing, an overlay or a component animating.
    bool Busy() const;
    /// Busy for anything but a press showing.
    bool Working() const;
    /// Every press shown stops showing now (a press only draws: code that drives the game
    /// and need not watch it can go on at once).
    void EndPress();
    /// Seconds until the next delayed call is due; negative when none is pending.
    double SecondsToNextCall() const;

    /// The world's time, for snapshots (platform/play): read, and put back exactly.
    struct Clockwork {
        double now = 0;
        double pressEnds = -1;
        uint64_t frames = 0;
    };
    Clockwork ReadClockwork() const { return {now_, pressEnds_, frames_}; }
    /// Puts back the time and drops queued taps and a pending scene switch, which a
    /// snapshot taken between frames never holds.
    void RestoreClockwork(const Clockwork& c);

    /// Overlays drawn above every scene, the last on top; they see taps first.
    void AddOverlay(Overlay* overlay) { overlays_.push_back(overlay); }
    void RemoveOverlay(Overlay* overlay) { std::erase(overlays_, overlay); }
    const std::vector<Overlay*>& Overlays() const { return overlays_; }

    // Motion.
    /// True when decoration that moves by itself (ambient motion, the drawn answers to
    /// actions) is off: `forceReducedMotion` is set, or the store holds 1 under
    /// `reducedMotionSetting`. Components and the drawing layer read it as they draw;
    /// it never changes what the logic does.
    bool ReducedMotion() const;
    /// Motion off whatever the setting says (--reduced-motion, the browser's preference).
    bool forceReducedMotion = false;
    /// The store key of the player's setting (1 = reduced); empty: the world has none.
    std::string reducedMotionSetting;

    // Geometry.
    std::vector<LayoutItem> Layout() const;
    /// The object that a tap at `p` would meet, without running anything.
    HitResult HitTest(Vec2 p) const { return HitTest(p, Layout()); }
    /// The same on a layout of this world taken since the last change, for callers that
    /// test many points of one frame (laying out is the costly part).
    HitResult HitTest(Vec2 p, const std::vector<LayoutItem>& layout) const;

    // Services.
    PrefStore& Store() const { return *services_.store; }
    SoundOutput& Sound() const { return *services_.sound; }
    /// Where the sound players' one-shots go: the sound output, unless effects are muted.
    SoundOutput& Effects() { return effects_; }
    /// Sound effects off (true) or on; the music is not affected. Off lasts across scenes.
    void MuteEffects(bool muted) { effects_.muted = muted; }
    bool EffectsMuted() const { return effects_.muted; }
    Browser& OpenBrowser() const { return *services_.browser; }
    DebugLog& Log() const { return *services_.log; }
    /// The ad platform; a world built without one (not through play::MakeWorld) throws
    /// std::logic_error here: there is nothing to hand out.
    ads::AdPlatform& Ads() const;
    /// Makes `platform` this world's ad platform, kept as long as the world.
    void OwnAds(std::shared_ptr<ads::AdPlatform> platform);
    PictureLibrary& Pictures() { return pictures_; }
    SoundLibrary& Sounds() { return sounds_; }
    Scheduler& Calls() { return calls_; }

    /// A programming error (an unknown operation name, a dead link followed): always
    /// logged; with strict errors on (debug builds and tests) it also throws. The caller
    /// then goes on with something usable (docs/engine.md, "Errors").
    void ProgrammingError(const std::string& text);
    bool strictErrors = kStrictErrorsByDefault;

    /// While one lives, this world is the one at work on this thread. Its frames, scene
    /// loads and operation calls hold one, so a dead link followed in a component is
    /// reported to the world the component runs in.
    class AtWork {
    public:
        explicit AtWork(World& world);
        ~AtWork();
        AtWork(const AtWork&) = delete;
        AtWork& operator=(const AtWork&) = delete;

    private:
        World* previous_;
    };
    /// Following a dead link (ObjectRef::operator->): a programming error of the world at
    /// work (with none, ReportProgrammingError), then an inert stand-in: an object of no
    /// world and no scene, hidden, carrying every part (an image without a picture, a text,
    /// a disabled control) and reset on every use, so the caller's SetActive,
    /// SetLocalPosition or picture lands where nothing sees it.
    static GameObject& FollowDeadLink();

private:
    bool ReadScene(const std::string& name, SceneContents& contents);
    void RunTap(Vec2 p);
    void StartComponents();
    void TickComponents();
    void UpdateMusic();
    void SwitchScene(SceneContents contents);
    void RemoveDestroyed();

    Services services_;
    std::shared_ptr<ads::AdPlatform> ownAds_;  ///< outlives the components, which hold its ads
    PictureLibrary pictures_;
    SoundLibrary sounds_;
    EffectsGate effects_;
    Scheduler calls_;
    SceneSource sceneSource_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Vec2> taps_;
    std::vector<Overlay*> overlays_;
    std::vector<std::weak_ptr<GameObject>> doomed_;
    std::string sceneName_, backControl_, pendingScene_;
    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    SoundRef music_ = nullptr;
    double now_ = 0, frameSeconds_ = 0;
    double pressEnds_ = -1;  ///< when the last pressed control stops showing it
    uint64_t frames_ = 0;
    uint64_t treeVersion_ = 0;
    bool startsDue_ = true;
};

}  // namespace hl
