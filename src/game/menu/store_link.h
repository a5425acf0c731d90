#pragma once
// StoreLink: where the ending's store link leads. It sits beside MoveManager on the
// "MoveManager" object; without one, its defaults hold.
#include <string>
#include <string_view>

#include "platform/core/component.h"

class StoreLink : public hl::Component {
public:
    static constexpr const char* kTypeName = "StoreLink";
    static void Describe(hl::TypeBuilder<StoreLink>& b);

    /// The app's store details page: storeBase + "/store/apps/details?id=" + packageId, encoded.
    std::string Url() const;

    std::string storeBase = "https://hearthlight.example";  ///< scheme and host of the store, no path
    std::string packageId = "com.hearthlight.game";          ///< the app's package identifier
};

/// `text` with every byte outside the URL's unreserved set (A-Z a-z 0-9 - . _ ~) as %XX.
std::string PercentEncode(std::string_view text);
