#pragma once
// Opens web addresses in the system browser through SDL_OpenURL, which hands the address
// to the platform's URL handler as one argument: no shell ever sees it. Only http and
// https addresses are opened; anything else is logged and refused.
#include "platform/core/browser.h"
#include "platform/core/log.h"

namespace hl::sdl {

class UrlBrowser : public Browser {
public:
    explicit UrlBrowser(DebugLog& log) : log_(log) {}
    void Open(const std::string& url) override;

private:
    DebugLog& log_;
};

/// Whether `url` is an http or https address without control characters.
bool IsWebAddress(const std::string& url);

}  // namespace hl::sdl
