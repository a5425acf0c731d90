/*
 * Drives a scene of game objects frame by frame and owns the tree they live in. RunFrame works in
 * a fixed order: posted functions, overlays, starts, taps, due calls, starts again, ticks,
 * removals, a pending scene switch, then music. Requests made while game code runs (a tap, a
 * posted function, a destroy, a scene name) are queued and taken up at their own step. Scene
 * switches meet in Adopt, which merges the new roots with the kept ones. TreeChanged renews the
 * tree version and raises the flag without which StartComponents does nothing.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <utility>

namespace hl {
namespace {

// Parents come before children, and a hidden object cuts off its whole subtree. The flag is read
// before `fn` runs, so an `fn` that hides `o` does not stop the visit to its children.
template <class Fn>
void VisitShown(GameObject& o, Fn&& fn) {
    if (!o.ActiveSelf()) return;
    fn(o);
    // Index loop: a component may not add children, but keep this safe if one ever does.
    for (size_t i = 0; i < o.Children().size(); ++i) VisitShown(*o.Children()[i], fn);
}

bool AnyShown(const GameObject& o, const std::function<bool(const GameObject&)>& pred) {
    if (!o.ActiveSelf()) return false;
    if (pred(o)) return true;
    for (const auto& c : o.Children())
        if (AnyShown(*c, pred)) return true;
    return false;
}

}  // namespace

World::World(Services services, std::string assetRoot)
    : services_(services), pictures_(assetRoot), sounds_(assetRoot), effects_(services.sound) {
    TreeChanged();
}

void World::TreeChanged() {
    // One sequence for every world, so a version never names two trees.
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough: only the uniqueness of the number matters, and it guards no other
    // data.
    treeVersion_ = next.fetch_add(1, std::memory_order_relaxed);
    startsDue_ = true;
}

ads::AdPlatform& World::Ads() const {
    if (!services_.ads) throw std::logic_error("this world has no ad platform: make it with play::MakeWorld");
    return *services_.ads;
}

void World::OwnAds(std::shared_ptr<ads::AdPlatform> platform) {
    ownAds_ = std::move(platform);
    services_.ads = ownAds_.get();
}

World::~World() {
    // Components may read each other while being destroyed; drop calls first.
    roots_.clear();
}

bool World::ReadScene(const std::string& name, SceneContents& contents) {
    if (sceneSource_ && sceneSource_(*this, name, contents)) return true;
    Log().Line("SCENE", "cannot load scene \"" + name + "\"; staying on \"" + sceneName_ + "\"");
    return false;
}

// The scene is read in full before anything is touched, so a failed load leaves the current one as
// it was.
bool World::LoadSceneNow(const std::string& name) {
    SceneContents contents;
    if (!ReadScene(name, contents)) return false;
    SwitchScene(std::move(contents));
    return true;
}

bool World::LoadSceneAfresh(const std::string& name) {
    SceneContents contents;
    if (!ReadScene(name, contents)) return false;
    roots_.clear();  // the survivors too
    SwitchScene(std::move(contents));
    return true;
}

void World::SwitchScene(SceneContents contents) {
    // Flushed while the old scene's objects still exist.
    if (services_.store) services_.store->Flush();
    Adopt(std::move(contents));
}

void World::Adopt(SceneContents contents) {
    AtWork atWork(*this);
    TreeChanged();
    std::erase_if(roots_, [](const auto& r) { return !r->KeptAcrossScenes(); });
    // Queued taps were aimed at the old scene's layout.
    taps_.clear();
    std::vector<GameObject*> added;
    // Controls of the new scene bound to a dropped copy's components are bound to the
    // survivor's components of the same type instead, so they keep working.
    std::map<const Component*, std::weak_ptr<Component>> rebound;
    for (auto& r : contents.roots) {
        // Matched by name alone; the newcomer's own flag is not asked. Roots added earlier in this
        // loop are searched too, so of two kept roots with one name in the same scene the first
        // wins.
        auto kept = std::find_if(roots_.begin(), roots_.end(), [&](const auto& k) {
            return k->KeptAcrossScenes() && k->Name() == r->Name();
        });
        if (kept == roots_.end()) {
            r->AttachTo(this);
            added.push_back(r.get());
            roots_.push_back(std::move(r));
            continue;
        }
        for (const auto& c : r->Components())
            if (Component* survivor = (*kept)->GetComponent(c->Type().name))
                rebound[c.get()] = survivor->weak_from_this();
    }
    if (!rebound.empty()) {
        // `contents` still holds the dropped copies here, so their bindings lock to the addresses
        // used as keys. An expired binding locks to null, which is never a key.
        std::function<void(GameObject&)> rebind = [&](GameObject& o) {
            if (o.control)
                for (auto& b : o.control->bindings)
                    if (auto it = rebound.find(b.target.lock().get()); it != rebound.end()) b.target = it->second;
            for (const auto& child : o.Children()) rebind(*child);
        };
        for (auto* r : added) rebind(*r);
    }
    calls_.DropDead();
    sceneName_ = contents.name;
    backControl_ = contents.backControl;
    // Runs once all new roots are attached, so OnCreate can find any of them. Hidden objects get
    // it too; survivors do not get it again. OnStart waits for StartComponents.
    std::function<void(GameObject&)> createAll = [&](GameObject& o) {
        for (const auto& c : o.Components()) c->OnCreate();
        for (const auto& child : o.Children()) createAll(*child);
    };
    for (auto* r : added) createAll(*r);
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->Name() == name) return r.get();
        if (auto* found = r->FindDescendant(name)) return found;
    }
    return nullptr;
}

// For "Menu/Play", each root named "Menu" is tried until one has a "Play" below it. A name without
// a slash goes to Find, which also looks below the roots.
GameObject* World::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) return Find(path);
    auto head = path.substr(0, slash);
    for (const auto& r : roots_)
        if (r->Name() == head)
            if (auto* found = r->FindChildPath(path.substr(slash + 1))) return found;
    return nullptr;
}

void World::Destroy(GameObject* object) {
    if (object) doomed_.push_back(object->weak_from_this());
}

void World::RemoveDestroyed() {
    if (doomed_.empty()) return;
    TreeChanged();
    for (const auto& weak : doomed_) {
        // Holds the object through its own removal, since the tree may have the last other
        // reference.
        auto held = weak.lock();
        GameObject* o = held.get();
        if (!o) continue;  // already gone with an ancestor
        if (GameObject* parent = o->Parent()) {
            parent->RemoveChild(o);
        } else {
            std::erase_if(roots_, [o](const auto& r) { return r.get() == o; });
        }
    }
    doomed_.clear();
    calls_.DropDead();
}

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void World::RunFrame() {
    AtWork atWork(*this);
    frameSeconds_ = services_.clock ? services_.clock->NextFrameSeconds() : 1.0 / 60.0;
    now_ += frameSeconds_;
    ++frames_;
    // Fixes the sequence limit before any game code runs: if the next number is 7, calls numbered
    // 7 and up wait for the next frame, even with a due time already past.
    calls_.BeginFrame();

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out under the lock and run outside it, so a posted function may call Post
        // without deadlock; what it posts runs next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    for (Overlay* o : overlays_) o->Advance(frameSeconds_);

    // A scene that was switched to, or an object a frame tick showed, starts before any
    // tap can reach it; objects shown by this frame's taps and calls start after those.
    StartComponents();
    // Moved out first: a tap queued by an operation waits for the next frame, and a scene load
    // that clears `taps_` cannot disturb this loop.
    auto taps = std::move(taps_);
    taps_.clear();
    for (Vec2 p : taps) RunTap(p);
    calls_.RunDue(now_);
    // Lets objects shown by taps and calls start in time to be ticked in this same frame.
    StartComponents();
    TickComponents();
    RemoveDestroyed();
    if (!pendingScene_.empty()) {
        // Emptied before the load, so a LoadScene made by an OnCreate of the new scene is kept for
        // the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
    // After the switch, so a clip that both scenes name plays on without a restart.
    UpdateMusic();
    if (services_.store) services_.store->Tick(now_);
}

void World::StartComponents() {
    // Cleared first: a start that shows another object asks for the next look.
    if (!startsDue_) return;
    startsDue_ = false;
    for (size_t i = 0; i < roots_.size(); ++i)
        VisitShown(*roots_[i], [](GameObject& o) {
            for (size_t k = 0; k < o.Components().size(); ++k) {
                auto c = o.Components()[k];
                if (c->started_) continue;
                // Set before the call, so a start that throws is not run again.
                c->started_ = true;
                c->OnStart();
            }
        });
}

void World::TickComponents() {
    for (size_t i = 0; i < roots_.size(); ++i)
        VisitShown(*roots_[i], [](GameObject& o) {
            for (size_t k = 0; k < o.Components().size(); ++k) {
                auto c = o.Components()[k];
                // An object shown by another's tick may be visited in this pass; its unstarted
                // components wait for the next frame.
                if (c->started_) c->OnTick();
            }
        });
}

namespace {

// The music of the first shown object in drawing order that has one (runs every frame,
// so it walks the tree rather than laying it out).
SoundRef FirstMusic(const GameObject& o) {
    if (!o.ActiveSelf()) return nullptr;
    if (o.music) return o.music;
    for (const auto& c : o.Children())
        if (SoundRef m = FirstMusic(*c)) return m;
    return nullptr;
}

}  // namespace

void World::UpdateMusic() {
    SoundRef wanted = nullptr;
    for (const auto& r : roots_)
        if ((wanted = FirstMusic(*r))) break;
    if (wanted != music_ && services_.sound) {
        music_ = wanted;
        services_.sound->SetMusic(wanted);
    }
}

std::vector<LayoutItem> World::Layout() const { return LayOut(roots_); }

// Walks the items from the last to the first, so the later of two overlapping objects takes the
// tap. Objects with neither picture nor control, or with a component that refuses touch, let it
// through to what lies beneath. A plain picture or a disabled control still ends the search, with
// `ranControl` false. Nothing is run here.
HitResult World::HitTest(Vec2 p, const std::vector<LayoutItem>& items) const {
    for (const Overlay* o : overlays_)
        if (o->Covers(p)) return {nullptr, false, true};
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const GameObject& o = *it->object;
        if (!o.image && !o.control) continue;
        if (it->rect.Empty() || !it->Visible().Contains(p)) continue;
        bool refused = std::any_of(o.Components().begin(), o.Components().end(),
                                   [](const auto& c) { return !c->AcceptsTouch(); });
        if (refused) continue;
        return {&o, o.control && o.control->enabled};
    }
    return {};
}

void World::RunTap(Vec2 p) {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->Covers(p)) {
            (*it)->Tap(p);
            return;
        }
    // Lays the world out anew for each tap, so a second tap in one frame meets what the first one
    // changed.
    HitResult hit = HitTest(p);
    if (!hit.ranControl) return;  // nothing there, or a picture that swallows the tap
    // The world owns its objects; the hit test hands them out read-only.
    const_cast<GameObject*>(hit.object)->control->pressedUntil = now_ + TapControl::kPressedSeconds;
    pressEnds_ = now_ + TapControl::kPressedSeconds;
    for (const auto& binding : hit.object->control->bindings) {
        auto target = binding.target.lock();
        if (!target) {
            // Without strict errors this returns, and the remaining bindings still run.
            ProgrammingError("tap on \"" + hit.object->Name() + "\": its component no longer exists");
            continue;
        }
        target->Type().operations[static_cast<size_t>(binding.operation)].run(*target);
    }
}

bool World::ReducedMotion() const {
    // The store is touched only when a key is set, so a world without a store can be asked as long
    // as the key is empty.
    return forceReducedMotion || (!reducedMotionSetting.empty() && Store().GetInt(reducedMotionSetting, 0) == 1);
}

// Pending counts ambient calls, which Busy leaves out: a blinking light alone keeps frames coming
// but does not make the world busy.
bool World::NeedsFrames() const { return calls_.Pending() > 0 || Busy(); }

bool World::Busy() const { return now_ < pressEnds_ || Working(); }

void World::EndPress() {
    if (now_ >= pressEnds_) return;  // no press showing: nothing to walk
    // Hidden objects too: a tap may hide the control it pressed.
    struct End {
        double now;
        void operator()(GameObject& o) const {
            if (o.control && o.control->pressedUntil > now) o.control->pressedUntil = now;
            for (const auto& c : o.Children()) (*this)(*c);
        }
    };
    for (const auto& r : roots_) End{now_}(*r);
    pressEnds_ = now_;
}

// The cheap checks come first and the tree walk last. A shown component that has not started
// counts as work, so frames go on until it has.
bool World::Working() const {
    if (!taps_.empty() || !pendingScene_.empty() || calls_.PendingWork() > 0) return true;
    if (std::any_of(overlays_.begin(), overlays_.end(), [](const Overlay* o) { return o->IsAnimating(); }))
        return true;
    {
        std::lock_guard lock(postedMutex_);
        if (!posted_.empty()) return true;
    }
    return std::any_of(roots_.begin(), roots_.end(), [](const auto& r) {
        return AnyShown(*r, [](const GameObject& o) {
            return std::any_of(o.Components().begin(), o.Components().end(),
                               [](const auto& c) { return !c->Started() || c->IsAnimating(); });
        });
    });
}

void World::RestoreClockwork(const Clockwork& c) {
    now_ = c.now;
    pressEnds_ = c.pressEnds;
    frames_ = c.frames;
    taps_.clear();
    pendingScene_.clear();
}

// A call due at 5.0 gives 0.25 when now is 4.75. An overdue one gives 0, which keeps -1 free to
// mean that none is pending.
double World::SecondsToNextCall() const {
    double due = calls_.NextDue();
    return due < 0 ? -1 : std::max(0.0, due - now_);
}

void World::ProgrammingError(const std::string& text) {
    if (services_.log) Log().Line("CORE", text);
    if (strictErrors) throw std::logic_error(text);
}

namespace {

// The world whose frame, scene load or operation call runs on this thread.
thread_local World* worldAtWork = nullptr;

GameObject& ResetStandIn() {
    thread_local const std::shared_ptr<GameObject> standIn = std::make_shared<GameObject>("(dead link)");
    GameObject& s = *standIn;
    s.SetActive(false);
    s.SetLocalPosition({});
    s.scale = 1;
    s.size.reset();
    s.image = ImageElement{};
    s.control.emplace().enabled = false;
    s.text = TextElement{};
    s.hasSoundPlayer = false;
    s.music = nullptr;
    s.clipsChildren = false;
    return s;
}

}  // namespace

// Remembers the world that was at work, so nested scopes unwind properly: when Adopt runs inside
// RunFrame, its end hands the thread back to the frame's world.
World::AtWork::AtWork(World& world) : previous_(std::exchange(worldAtWork, &world)) {}

World::AtWork::~AtWork() { worldAtWork = previous_; }

GameObject& World::FollowDeadLink() {
    static constexpr const char* kText = "a link to a scene object that no longer exists was followed";
    if (worldAtWork)
        worldAtWork->ProgrammingError(kText);
    else
        ReportProgrammingError("CORE", kText);
    return ResetStandIn();
}

}  // namespace hl
