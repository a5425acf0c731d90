#pragma once
// The simulated ad platform's state as plain values, for snapshots (platform/play/snapshot.h):
// every ad it keeps, in the order they were made, and the events due at the next frame's start.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/ad_platform.h"

namespace hl::ads {

enum class AdKind : int32_t { Banner, Interstitial, Rewarded };

enum class AdPhase : int32_t {
    Idle,     ///< made, never loaded: it does nothing until loaded
    Loading,  ///< its load ends when `timer` runs out
    Loaded,   ///< ready to show (a banner: up)
    Failed,   ///< its load or its show failed
    Showing,  ///< a full-screen ad covers the screen
    Closed,   ///< shown and closed
};

/// The events an ad raises, as AdEvents names them; one bit each in AdRecord::handlers.
enum class AdSignal : int32_t { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

/// One ad as the platform keeps it.
struct AdSlot {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    AdPosition position = AdPosition::Top;  ///< banners: the edge it shows at
    AdPhase phase = AdPhase::Idle;
    bool failLoad = false;  ///< the mode at LoadAd said this load fails
    double timer = 0;       ///< loading: seconds to the load's end; a rewarded ad shown: to its reward
    bool rewardGiven = false;
    bool operator==(const AdSlot&) const = default;
};

/// An ad in a snapshot: its slot and which of its owner's handlers are set.
struct AdRecord {
    static constexpr int32_t kReleased = -1;
    AdSlot slot;
    /// A bit per AdSignal for each handler its owner set; kReleased once its owner let it
    /// go (a full-screen ad that is up stays up until it is closed).
    int32_t handlers = kReleased;
    bool operator==(const AdRecord&) const = default;
};

/// An event raised and due at the next frame's start.
struct AdEventRecord {
    int32_t ad = 0;  ///< index into AdsState::ads
    AdSignal signal = AdSignal::Loaded;
    bool operator==(const AdEventRecord&) const = default;
};

/// What a snapshot keeps of the platform: the ads that can still do something (loading,
/// loaded, showing, or with an event due). Idle, failed and closed ones with no event due
/// are left out: nothing more comes of them unless they are loaded again, and an ad
/// component loads each ad once, as it makes it, so to the game they are as good as none.
struct AdsState {
    std::vector<AdRecord> ads;         ///< in the order they were made
    std::vector<AdEventRecord> events;  ///< in the order they were raised
    bool operator==(const AdsState&) const = default;
};

}  // namespace hl::ads
