#pragma once
// A test world with the simulated ad platform wired in as the app does it: the world's ad
// platform and an overlay of the world.
#include <string>
#include <vector>

#include "platform/ads/simulated_ads.h"
#include "support/test_world.h"

namespace hl::test {

struct AdTestWorld {
    explicit AdTestWorld(ads::AdMode mode = ads::AdMode::Fill) : ads(mode), t(&ads) { t.world->AddOverlay(&ads); }
    ~AdTestWorld() { t.world->RemoveOverlay(&ads); }

    /// Taps the close control of the full-screen ad that is up.
    void TapClose() {
        Rect r = ads::SimulatedAds::CloseRect();
        t.TapAt(r.cx, r.cy);
    }
    /// The "ADS:" lines of the debug log, without the tag.
    std::vector<std::string> AdLines() const {
        std::vector<std::string> lines;
        for (const auto& l : t.log.lines)
            if (l.rfind("ADS: ", 0) == 0) lines.push_back(l.substr(5));
        return lines;
    }

    ads::SimulatedAds ads;  // declared first: it outlives the world's ad objects
    TestWorld t;
};

}  // namespace hl::test
