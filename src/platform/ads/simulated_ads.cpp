#include "platform/ads/simulated_ads.h"

#include <algorithm>
#include <cmath>

namespace hl::ads {

struct SimulatedAds::Slot : AdSlot {
    Ad* owner = nullptr;  ///< the ad object; nullptr once its owner released it
};

namespace {

using Slot = SimulatedAds::Slot;

constexpr Color kBannerColor{0.16f, 0.2f, 0.3f, 1};
constexpr Color kBackdropColor{0.05f, 0.05f, 0.08f, 1};
constexpr Color kPanelColor{0.2f, 0.26f, 0.4f, 1};
constexpr Color kCloseColor{0.8f, 0.25f, 0.2f, 1};
constexpr float kCanvasW = 720, kCanvasH = 1280, kBannerH = 100;

bool FullScreen(const Slot& s) { return s.kind != AdKind::Banner; }
bool BannerUp(const Slot& s) { return s.kind == AdKind::Banner && s.owner && s.phase == AdPhase::Loaded; }
bool Closable(const Slot& s) { return s.kind == AdKind::Interstitial || s.rewardGiven; }
bool Counting(const AdSlot& s) {
    return s.phase == AdPhase::Loading || (s.phase == AdPhase::Showing && s.kind == AdKind::Rewarded && !s.rewardGiven);
}
// Released and no longer up: dropped at the next frame start, as if gone already.
bool Gone(const Slot& s) { return !s.owner && s.phase != AdPhase::Showing; }
// Nothing more comes of it unless it is loaded again, and an ad component loads each ad
// once, as it makes it: with no event of it due, to the game it is as good as none.
bool Inert(const Slot& s) { return s.phase == AdPhase::Idle || s.phase == AdPhase::Failed || s.phase == AdPhase::Closed; }

// A copy of the handler: it may release the very ad that raised the event.
template <auto Handler, class... Args>
void Call(const AdEvents& events, const Args&... args) {
    if (auto fn = events.*Handler) fn(args...);
}
template <auto Handler>
bool IsSet(const AdEvents& events) { return static_cast<bool>(events.*Handler); }
template <auto Handler>
void Unset(AdEvents& events) { events.*Handler = nullptr; }

// One row per AdSignal, in its order: whether an ad has the handler, taking it away, and
// calling it with what the platform's settings say.
struct SignalRow {
    AdSignal signal;
    bool (*isSet)(const AdEvents&);
    void (*unset)(AdEvents&);
    void (*call)(const AdEvents&, const SimulatedAds&);
};

template <auto Handler>
constexpr SignalRow Row(AdSignal signal, void (*call)(const AdEvents&, const SimulatedAds&)) {
    return {signal, &IsSet<Handler>, &Unset<Handler>, call};
}

constexpr SignalRow kSignals[] = {
    Row<&AdEvents::loaded>(AdSignal::Loaded, [](const AdEvents& e, const SimulatedAds&) { Call<&AdEvents::loaded>(e); }),
    Row<&AdEvents::failedToLoad>(AdSignal::FailedToLoad, [](const AdEvents& e, const SimulatedAds& p) {
        Call<&AdEvents::failedToLoad>(e, p.loadError);
    }),
    Row<&AdEvents::opening>(AdSignal::Opening, [](const AdEvents& e, const SimulatedAds&) { Call<&AdEvents::opening>(e); }),
    Row<&AdEvents::failedToShow>(AdSignal::FailedToShow, [](const AdEvents& e, const SimulatedAds& p) {
        Call<&AdEvents::failedToShow>(e, p.showError);
    }),
    Row<&AdEvents::earnedReward>(AdSignal::EarnedReward, [](const AdEvents& e, const SimulatedAds& p) {
        Call<&AdEvents::earnedReward>(e, p.reward);
    }),
    Row<&AdEvents::closed>(AdSignal::Closed, [](const AdEvents& e, const SimulatedAds&) { Call<&AdEvents::closed>(e); }),
};

constexpr bool RowsInSignalOrder() {
    for (size_t i = 0; i < std::size(kSignals); ++i)
        if (static_cast<size_t>(kSignals[i].signal) != i) return false;
    return std::size(kSignals) == static_cast<size_t>(AdSignal::Closed) + 1;
}
static_assert(RowsInSignalOrder(), "kSignals holds one row per AdSignal, in its order");

const SignalRow& RowOf(AdSignal signal) { return kSignals[static_cast<size_t>(signal)]; }

int32_t HandlersOf(const AdEvents& events) {
    int32_t bits = 0;
    for (const SignalRow& row : kSignals)
        if (row.isSet(events)) bits |= 1 << static_cast<int>(row.signal);
    return bits;
}

void KeepOnlyHandlers(AdEvents& events, int32_t bits) {
    for (const SignalRow& row : kSignals)
        if (!(bits & (1 << static_cast<int>(row.signal)))) row.unset(events);
}

bool SameAd(const AdSlot& a, const AdSlot& b) {
    return a.kind == b.kind && a.unitId == b.unitId && a.position == b.position;
}

// Takes out of `held`, for each ad of `state`, the first of the same ad with the handlers
// it has (nullptr for a released one), into `onto`; false when one has none.
bool Match(const AdsState& state, std::vector<std::shared_ptr<Slot>>& held, std::vector<std::shared_ptr<Slot>>& onto) {
    for (const AdRecord& r : state.ads) {
        if (r.handlers == AdRecord::kReleased) {
            onto.push_back(nullptr);
            continue;
        }
        auto match = std::find_if(held.begin(), held.end(), [&](const auto& s) {
            return s && SameAd(*s, r.slot) && (HandlersOf(s->owner->events) & r.handlers) == r.handlers;
        });
        if (match == held.end()) return false;
        onto.push_back(std::move(*match));
    }
    return true;
}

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

std::optional<Rect> SimulatedAds::CloseShown() const {
    const Slot* top = TopFullScreen();
    if (!top || !Closable(*top)) return std::nullopt;
    return CloseRect();
}

std::shared_ptr<Slot> SimulatedAds::NewSlot(AdKind kind, const std::string& unitId, AdPosition position) {
    auto slot = std::make_shared<Slot>();
    slot->kind = kind;
    slot->unitId = unitId;
    slot->position = position;
    slots_.push_back(slot);
    return slot;
}

std::unique_ptr<BannerView> SimulatedAds::CreateBanner(const std::string& unitId, AdSize, AdPosition position) {
    return std::make_unique<SimulatedAd<BannerView>>(*this, NewSlot(AdKind::Banner, unitId, position));
}

std::unique_ptr<InterstitialAd> SimulatedAds::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<SimulatedAd<InterstitialAd>>(*this, NewSlot(AdKind::Interstitial, unitId, AdPosition::Top));
}

std::unique_ptr<RewardedAd> SimulatedAds::CreateRewarded(const std::string& unitId) {
    return std::make_unique<SimulatedAd<RewardedAd>>(*this, NewSlot(AdKind::Rewarded, unitId, AdPosition::Top));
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
        slot->phase = AdPhase::Failed;
        Raise(slot, AdSignal::FailedToShow);
        return;
    }
    slot->phase = AdPhase::Showing;
    slot->timer = rewardSeconds;
    slot->rewardGiven = false;
    Raise(slot, AdSignal::Opening);
}

void SimulatedAds::Raise(const std::shared_ptr<Slot>& slot, AdSignal signal) { pending_.push_back({slot, signal}); }

void SimulatedAds::Deliver(const Event& event) const {
    auto s = event.slot.lock();
    if (s && s->owner) RowOf(event.signal).call(s->owner->events, *this);  // else released: its owner may be gone
}

void SimulatedAds::Advance(double seconds) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        std::shared_ptr<Slot> s = slots_[i];
        if (s->phase == AdPhase::Loading && (s->timer -= seconds) <= 0) {
            s->phase = s->failLoad ? AdPhase::Failed : AdPhase::Loaded;
            Raise(s, s->failLoad ? AdSignal::FailedToLoad : AdSignal::Loaded);
        } else if (s->phase == AdPhase::Showing && s->kind == AdKind::Rewarded && !s->rewardGiven &&
                   (s->timer -= seconds) <= 0) {
            s->rewardGiven = true;
            Raise(s, AdSignal::EarnedReward);
        }
    }
    std::erase_if(slots_, [](const auto& s) { return Gone(*s); });
    // Handlers may create, load or release ads: events they raise wait for the next frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (const Event& e : due) Deliver(e);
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
        if (s.get() == shown) Raise(s, AdSignal::Closed);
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

bool SimulatedAds::EventDue(const Slot& slot) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Event& e) { return e.slot.lock().get() == &slot; });
}

AdsState SimulatedAds::State() const {
    AdsState out;
    std::vector<const Slot*> kept;
    for (const auto& s : slots_) {
        if (Gone(*s) || (Inert(*s) && !EventDue(*s))) continue;
        AdRecord& r = out.ads.emplace_back(AdRecord{*s, s->owner ? HandlersOf(s->owner->events) : AdRecord::kReleased});
        if (!Counting(r.slot)) r.slot.timer = 0;  // read by nobody until set again
        kept.push_back(s.get());
    }
    for (const Event& e : pending_) {
        auto s = e.slot.lock();
        auto at = std::find(kept.begin(), kept.end(), s.get());
        // An event of a released ad is dropped when due: as good as gone.
        if (s && s->owner && at != kept.end()) out.events.push_back({static_cast<int32_t>(at - kept.begin()), e.signal});
    }
    return out;
}

bool SimulatedAds::Restore(const AdsState& state) {
    std::vector<std::shared_ptr<Slot>> held;  // what owners hold here, as they made it
    for (const auto& s : slots_)
        if (s->owner) held.push_back(s);
    std::vector<std::shared_ptr<Slot>> onto;
    if (!Match(state, held, onto)) return false;
    slots_.clear();
    for (size_t i = 0; i < onto.size(); ++i) {
        const AdRecord& r = state.ads[i];
        std::shared_ptr<Slot> s = onto[i] ? onto[i] : std::make_shared<Slot>();  // a released one made anew
        static_cast<AdSlot&>(*s) = r.slot;
        if (s->owner) KeepOnlyHandlers(s->owner->events, r.handlers);
        slots_.push_back(std::move(s));
    }
    for (auto& s : held)  // held here but not in `state`: idle, as good as none
        if (s) {
            static_cast<AdSlot&>(*s) = AdSlot{s->kind, s->unitId, s->position};
            slots_.push_back(std::move(s));
        }
    pending_.clear();
    for (const AdEventRecord& e : state.events)
        if (e.ad >= 0 && static_cast<size_t>(e.ad) < slots_.size()) pending_.push_back({slots_[static_cast<size_t>(e.ad)], e.signal});
    return true;
}

}  // namespace hl::ads
