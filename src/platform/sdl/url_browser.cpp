/*
 * Checks an address first, then either logs it or hands it to SDL, so a dry run refuses the same
 * addresses as a real one.
 */
#include "platform/sdl/url_browser.h"

#include <SDL.h>

#include <algorithm>

namespace hl::sdl {

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    bool scheme = starts("https://") || starts("http://");
    // The cast keeps bytes above 127 from turning negative where char is signed and being refused
    // as control characters; spaces are refused.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
    return scheme && clean && url.size() < 2048;
}

void UrlBrowser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_.Line("BROWSER", "refused to open \"" + url + "\": not a web address");
        return;
    }
    if (!openForReal_) {
        log_.Line("BROWSER", "would open " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.Line("BROWSER", "cannot open " + url + ": " + SDL_GetError());
}

}  // namespace hl::sdl
