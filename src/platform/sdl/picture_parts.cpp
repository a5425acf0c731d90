#include "platform/sdl/picture_parts.h"

#include <algorithm>

namespace hl::sdl {
namespace {

enum class Cell { Clear, Opaque, Mixed };

constexpr size_t kMostParts = 48;

struct Run {
    int x0, x1;
    Cell kind;
    bool operator==(const Run&) const = default;
};

Cell Classify(const SDL_Surface* s, int x0, int y0, int x1, int y1) {
    bool any = false, all = true;
    for (int y = y0; y < y1; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x < x1; ++x) {
            Uint32 a = row[x] >> 24;
            any |= a != 0;
            all &= a == 0xff;
        }
    }
    return !any ? Cell::Clear : all ? Cell::Opaque : Cell::Mixed;
}

}  // namespace

std::vector<PicturePart> FindParts(const SDL_Surface* s, int cell) {
    std::vector<PicturePart> parts;
    std::vector<Run> open;       // the runs of the band before, still growing downwards
    std::vector<int> openParts;  // their parts
    SDL_Rect box{s->w, s->h, 0, 0};
    for (int y0 = 0; y0 < s->h; y0 += cell) {
        int y1 = std::min(s->h, y0 + cell);
        std::vector<Run> runs;
        for (int x0 = 0; x0 < s->w; x0 += cell) {
            int x1 = std::min(s->w, x0 + cell);
            Cell c = Classify(s, x0, y0, x1, y1);
            if (c == Cell::Clear) continue;
            box.x = std::min(box.x, x0);
            box.y = std::min(box.y, y0);
            box.w = std::max(box.w, x1);
            box.h = std::max(box.h, y1);
            if (!runs.empty() && runs.back().x1 == x0 && runs.back().kind == c) runs.back().x1 = x1;
            else runs.push_back({x0, x1, c});
        }
        if (runs == open) {  // the same runs as the band above: those parts grow
            for (int p : openParts) parts[p].rect.h = y1 - parts[p].rect.y;
            continue;
        }
        open = runs;
        openParts.clear();
        for (const Run& r : runs) {
            openParts.push_back(static_cast<int>(parts.size()));
            parts.push_back({{r.x0, y0, r.x1 - r.x0, y1 - y0}, r.kind == Cell::Opaque});
        }
    }
    if (parts.size() > kMostParts) return {{{box.x, box.y, box.w - box.x, box.h - box.y}, false}};
    return parts;
}

}  // namespace hl::sdl
