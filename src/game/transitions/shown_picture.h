#pragma once
// Set pieces and pages keep no index of their own: their state is the picture their
// image element shows, recognised by identity among the entries of a picture array.
// Labels the game words at run time show their words the same way.
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

/// The first of entries 0 to count - 1 of `pictures` that `holder` shows, or -1 when it
/// shows none of them (or has no image element).
int ShownIndex(const hl::ObjectRef& holder, const std::vector<hl::PictureRef>& pictures, int count);

/// Puts `picture` on the holder's image element; a holder without one is left as it is.
void ShowPicture(const hl::ObjectRef& holder, hl::PictureRef picture);

/// Puts `words` on the holder's text element; a holder without one is left as it is.
void ShowText(const hl::ObjectRef& holder, std::string_view words);
