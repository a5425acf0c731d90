/*
 * Reads and sets what an element shows; TurnHandle finds the current index here, then shows the
 * next entry.
 */
#include "game/transitions/shown_picture.h"

#include <algorithm>

int ShownIndex(const hl::ObjectRef& holder, const std::vector<hl::PictureRef>& pictures, int count) {
    const auto& image = holder->image;
    if (!image) return -1;
    // With count 8 and five pictures, only 0 to 4 are compared.
    int n = std::min(count, static_cast<int>(pictures.size()));
    for (int k = 0; k < n; ++k)
        if (pictures[static_cast<size_t>(k)] == image->picture) return k;
    return -1;
}

void ShowPicture(const hl::ObjectRef& holder, hl::PictureRef picture) {
    if (auto& image = holder->image) image->picture = picture;
}

void ShowText(const hl::ObjectRef& holder, std::string_view words) {
    // A null holder is skipped too.
    if (holder && holder->text) holder->text->text = words;
}
