/*
 * Builds the link to the app's store page from two registered fields, percent-encoding the package
 * identifier but not the base.
 */
#include "game/menu/store_link.h"

void StoreLink::Describe(hl::TypeBuilder<StoreLink>& b) {
    b.Field("storeBase", &StoreLink::storeBase);
    b.Field("packageId", &StoreLink::packageId);
}

std::string StoreLink::Url() const {
    // Trailing slashes are dropped because the path appended below brings its own.
    std::string_view base = storeBase;
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base) + "/store/apps/details?id=" + PercentEncode(packageId);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes from 0x80 up still give kHex an index of 0 to 15; a space, 0x20, becomes
    // %20.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}
