/*
 * Simulates ads in memory: each ad is a Slot, owned jointly by slots_ and the ad object handed to
 * the game, and moves between phases as time passes and the player taps. LoadAd and Show on the ad
 * object land in Load and Show here, which only change the slot and queue events. Advance runs the
 * timers, drops released slots, then calls the handlers, so no handler runs inside Show or Tap.
 * Shapes, Covers and IsAnimating read the same slots and change nothing.
 */
#include "platform/ads/simulated_ads.h"

#include <algorithm>
#include <cmath>

namespace hl::ads {

enum class AdKind { Banner, Interstitial, Rewarded };
// A full-screen ad goes Idle, Loading, Loaded, Showing, Closed, with Failed reached from a load or
// a show; Load restarts it from every phase but Showing. A banner stops at Loaded, which already
// means it is up.
enum class AdPhase { Idle, Loading, Loaded, Failed, Showing, Closed };

struct SimulatedAds::Slot {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    AdPosition position = AdPosition::Top;
    Ad* owner = nullptr;  ///< the ad object; nullptr once its owner released it
    AdPhase phase = AdPhase::Idle;
    bool failLoad = false;  ///< the mode at LoadAd said this load fails
    double timer = 0;       ///< loading: seconds to the load's end; showing: to the reward
    bool rewardGiven = false;
};

namespace {

using Slot = SimulatedAds::Slot;

constexpr Color kBannerColor{0.16f, 0.2f, 0.3f, 1};
constexpr Color kBackdropColor{0.05f, 0.05f, 0.08f, 1};
constexpr Color kPanelColor{0.2f, 0.26f, 0.4f, 1};
constexpr Color kCloseColor{0.8f, 0.25f, 0.2f, 1};
constexpr float kCanvasW = 720, kCanvasH = 1280, kBannerH = 100;

bool FullScreen(const Slot& s) { return s.kind != AdKind::Banner; }
// Needs an owner, so releasing a banner takes it off the screen at once, before Advance drops its
// slot.
bool BannerUp(const Slot& s) { return s.kind == AdKind::Banner && s.owner && s.phase == AdPhase::Loaded; }
bool Closable(const Slot& s) { return s.kind == AdKind::Interstitial || s.rewardGiven; }

}  // namespace

// A thin handle on a shared Slot. LoadAd and Show use the platform, which must still exist then;
// the destructor touches only the slot, and clearing the owner there silences events still queued.
template <class Base>
class SimulatedAd final : public Base {
public:
    SimulatedAd(SimulatedAds& platform, std::shared_ptr<Slot> slot) : platform_(platform), slot_(std::move(slot)) {
        slot_->owner = this;
    }
    ~SimulatedAd() override { slot_->owner = nullptr; }
    void LoadAd(const AdRequest&) override { platform_.Load(slot_); }
    bool IsLoaded() const override { return slot_->phase == AdPhase::Loaded; }
    void Show() override { platform_.Show(slot_); }

private:
    SimulatedAds& platform_;
    std::shared_ptr<Slot> slot_;
};

SimulatedAds::SimulatedAds(AdMode m) : mode(m) {}
SimulatedAds::~SimulatedAds() = default;

// Rects are given by centre, with the origin mid-canvas and y upwards: the centre is (300, 580),
// so the control spans x 250 to 350 and y 530 to 630, 10 units short of both edges.
Rect SimulatedAds::CloseRect() { return {kCanvasW / 2 - 60, kCanvasH / 2 - 60, 100, 100}; }

Rect SimulatedAds::BannerRect(AdPosition position) {
    float cy = (kCanvasH - kBannerH) / 2;
    return {0, position == AdPosition::Top ? cy : -cy, kCanvasW, kBannerH};
}

int SimulatedAds::BannersShown() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return BannerUp(*s); }));
}

bool SimulatedAds::FullScreenShown() const { return TopFullScreen() != nullptr; }

std::unique_ptr<BannerView> SimulatedAds::CreateBanner(const std::string& unitId, AdSize, AdPosition position) {
    auto slot = std::make_shared<Slot>();
    slot->kind = AdKind::Banner;
    slot->unitId = unitId;
    slot->position = position;
    slots_.push_back(slot);
    return std::make_unique<SimulatedAd<BannerView>>(*this, std::move(slot));
}

std::unique_ptr<InterstitialAd> SimulatedAds::CreateInterstitial(const std::string& unitId) {
    auto slot = std::make_shared<Slot>();
    slot->kind = AdKind::Interstitial;
    slot->unitId = unitId;
    slots_.push_back(slot);
    return std::make_unique<SimulatedAd<InterstitialAd>>(*this, std::move(slot));
}

std::unique_ptr<RewardedAd> SimulatedAds::CreateRewarded(const std::string& unitId) {
    auto slot = std::make_shared<Slot>();
    slot->kind = AdKind::Rewarded;
    slot->unitId = unitId;
    slots_.push_back(slot);
    return std::make_unique<SimulatedAd<RewardedAd>>(*this, std::move(slot));
}

void SimulatedAds::Load(const std::shared_ptr<Slot>& slot) {
    // In mode Off a load changes nothing and raises no event. Loading again while Loading restarts
    // the timer; from Loaded the ad goes back to Loading, which hides a banner until the load
    // ends.
    if (slot->phase == AdPhase::Showing || mode == AdMode::Off) return;
    slot->phase = AdPhase::Loading;
    slot->failLoad = mode == AdMode::FailLoad;
    slot->timer = loadSeconds;
}

void SimulatedAds::Show(const std::shared_ptr<Slot>& slot) {
    // A banner is up from its load on; asking again changes nothing.
    if (slot->phase != AdPhase::Loaded || slot->kind == AdKind::Banner) return;
    if (mode == AdMode::FailShow) {
        // The ad does not stay Loaded: it needs a new load before Show does anything again.
        slot->phase = AdPhase::Failed;
        Raise(slot, &AdEvents::failedToShow, showError);
        return;
    }
    slot->phase = AdPhase::Showing;
    slot->timer = rewardSeconds;
    slot->rewardGiven = false;
    Raise(slot, &AdEvents::opening);
}

// Args come from the handler's type alone, since decay_t blocks deduction from the values. The
// values are copied into the closure, so a message changed later does not alter an event already
// queued.
template <class... Args>
void SimulatedAds::Raise(const std::shared_ptr<Slot>& slot, std::function<void(Args...)> AdEvents::*handler,
                         std::decay_t<Args>... args) {
    pending_.push_back([weak = std::weak_ptr<Slot>(slot), handler, args...] {
        auto s = weak.lock();
        if (!s || !s->owner) return;  // released: its owner may be gone
        // A copy: the handler may release the very ad that raised the event.
        auto fn = s->owner->events.*handler;
        if (fn) fn(args...);
    });
}

void SimulatedAds::Advance(double seconds) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        std::shared_ptr<Slot> s = slots_[i];
        // The subtraction sits in the condition, so a timer runs only in its own phase: at 0.25 s
        // a frame, a 0.75 s load ends on the third frame.
        if (s->phase == AdPhase::Loading && (s->timer -= seconds) <= 0) {
            s->phase = s->failLoad ? AdPhase::Failed : AdPhase::Loaded;
            if (s->failLoad)
                Raise(s, &AdEvents::failedToLoad, loadError);
            else
                Raise(s, &AdEvents::loaded);
        } else if (s->phase == AdPhase::Showing && s->kind == AdKind::Rewarded && !s->rewardGiven &&
                   (s->timer -= seconds) <= 0) {
            s->rewardGiven = true;
            Raise(s, &AdEvents::earnedReward, reward);
        }
    }
    std::erase_if(slots_, [](const auto& s) { return !s->owner && s->phase != AdPhase::Showing; });
    // Handlers may create, load or release ads: events they raise wait for the next frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
}

// Searches from the back because Shapes draws in slot order: with two ads up, the one created
// later lies on top, whichever was shown first.
Slot* SimulatedAds::TopFullScreen() const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if (FullScreen(**it) && (*it)->phase == AdPhase::Showing) return it->get();
    return nullptr;
}

bool SimulatedAds::Covers(Vec2 p) const {
    if (TopFullScreen()) return true;
    return std::any_of(slots_.begin(), slots_.end(),
                       [p](const auto& s) { return BannerUp(*s) && BannerRect(s->position).Contains(p); });
}

void SimulatedAds::Tap(Vec2 p) {
    // Taps elsewhere on an ad are the ad's own; only the close control does anything.
    Slot* top = TopFullScreen();
    if (top && Closable(*top) && CloseRect().Contains(p)) Close(top);
}

// As a tap on the close control: only once the close control is shown.
bool SimulatedAds::TakeBackKey() {
    Slot* top = TopFullScreen();
    if (!top) return false;
    if (Closable(*top)) Close(top);
    // Taken even while the ad cannot be closed yet, so the key does not act on the scene beneath
    // it.
    return true;
}

void SimulatedAds::Close(Slot* shown) {
    shown->phase = AdPhase::Closed;
    for (const auto& s : slots_)
        if (s.get() == shown) Raise(s, &AdEvents::closed);
}

std::vector<OverlayShape> SimulatedAds::Shapes() const {
    std::vector<OverlayShape> shapes;
    for (const auto& s : slots_)
        if (BannerUp(*s)) shapes.push_back({BannerRect(s->position), kBannerColor, "Test banner ad", 28});
    for (const auto& s : slots_) {
        if (!FullScreen(*s) || s->phase != AdPhase::Showing) continue;
        bool rewarded = s->kind == AdKind::Rewarded;
        shapes.push_back({{0, 0, kCanvasW, kCanvasH}, kBackdropColor, "", 28});
        shapes.push_back({{0, 100, 560, 400}, kPanelColor, rewarded ? "Test rewarded ad" : "Test interstitial ad", 40});
        if (rewarded) {
            // Rounded up: 3.2 s left reads 4, and a countdown just above 0 still reads 1.
            std::string line = s->rewardGiven ? "Reward granted"
                                              : "Reward in " + std::to_string(static_cast<int>(std::ceil(s->timer)));
            shapes.push_back({{0, -200, 560, 80}, kBackdropColor, line, 32});
        }
        if (Closable(*s)) shapes.push_back({CloseRect(), kCloseColor, "X", 48});
    }
    return shapes;
}

bool SimulatedAds::IsAnimating() const {
    // Queued events need another frame, as only Advance delivers them. A closable ad on show just
    // waits for a tap, so it asks for none.
    if (!pending_.empty()) return true;
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& s) {
        return s->phase == AdPhase::Loading || (s->phase == AdPhase::Showing && !Closable(*s));
    });
}

}  // namespace hl::ads
