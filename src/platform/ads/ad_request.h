#pragma once
// Ad requests: what the game asks the ad platform for when it loads an ad.
#include <string>
#include <utility>
#include <vector>

namespace hl::ads {

/// The options one ad load is made with.
struct AdRequest {
    std::vector<std::string> testDevices;  ///< devices that must only ever get test ads
};

/// Builds an AdRequest; a builder with nothing added makes the plain request.
class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId) {
        request_.testDevices.push_back(std::move(deviceId));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace hl::ads
