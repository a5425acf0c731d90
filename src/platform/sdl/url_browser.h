#pragma once
// Opens web addresses in the system browser through SDL_OpenURL, which hands the address
// to the platform's URL handler as one argument: no shell ever sees it. Only http and
// https addresses are opened; anything else is logged and refused. A scripted or
// headless run opens nothing: it logs the address it would open, for scripts to check.
#include "platform/core/browser.h"
#include "platform/core/log.h"

namespace hl::sdl {

class UrlBrowser : public Browser {
public:
    /// `openForReal` false: log each address instead of opening it.
    UrlBrowser(DebugLog& log, bool openForReal) : log_(log), openForReal_(openForReal) {}
    void Open(const std::string& url) override;

private:
    DebugLog& log_;
    bool openForReal_;
};

/// Whether `url` is an http or https address without control characters.
bool IsWebAddress(const std::string& url);

}  // namespace hl::sdl
