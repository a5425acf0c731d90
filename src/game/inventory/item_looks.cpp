// How each slot's item looks now: one table gives, per slot and stage, the close-up
// picture and the slot icon for each state the item can be in, so the slot, the close-up
// and the close-up's name plate always show the same state.
#include <algorithm>
#include <array>
#include <iterator>

#include "game/inventory/inventory_parts.h"

namespace inventory {
namespace {

/// Per slot, per stage (first, second, third): the looks in order; the first that holds wins.
using SlotLooks = std::array<std::vector<Look>, 3>;

// Icons 1 to 3 are the stages as picked up; 4 on are the later looks, in the scene's
// picture arrays `item1` .. `item10` in that order.
const SlotLooks kLooks[] = {
    {{{{39, 4, {&I::tama_In}}, {1, 1, {}}}, {{11, 2, {}}}, {{21, 3, {}}}}},       // the key, mended
    {{{{2, 1, {}}}, {{41, 4, {&I::tama12_In}}, {12, 2, {}}}, {{22, 3, {}}}}},     // the screwdriver put together
    {{{{3, 1, {}}}, {{35, 4, {&I::tama6_In}}, {13, 2, {}}}, {{23, 3, {}}}}},      // the stub, shaved
    {{{{38, 4, {&I::tama3_In}}, {4, 1, {}}}, {{33, 5, {&I::fire_In}}, {14, 2, {}}}, {{24, 3, {}}}}},
    // The bottle: opened, poured out, filled with water, then poured out on the fire.
    {{{{32, 5, {&I::tama5_In, &I::wine_In, &I::water_In, &I::water2_In}},
       {31, 6, {&I::tama5_In, &I::wine_In, &I::water_In}},
       {32, 5, {&I::tama5_In, &I::wine_In}},
       {37, 4, {&I::tama5_In}},
       {5, 1, {}}},
      {{15, 2, {}}},
      {{25, 3, {}}}}},
    {{{{6, 1, {}}}, {{16, 2, {}}}, {{26, 3, {}}}}},
    {{{{7, 1, {}}}, {{17, 2, {}}}, {{27, 3, {}}}}},
    {{{{8, 1, {}}}, {{18, 2, {}}}, {{40, 4, {&I::haveItem29}}, {28, 3, {}}}}},  // the tin, emptied
    {{{{9, 1, {}}}, {{19, 2, {}}}, {{29, 3, {}}}}},
    {{{{10, 1, {}}}, {{20, 2, {}}}, {{30, 3, {}}}}},
};
static_assert(std::size(kLooks) == kSlotCount);

bool Holds(const I& im, const Look& look) {
    return std::all_of(look.when.begin(), look.when.end(), [&](auto flag) { return im.*flag == 1; });
}

}  // namespace

const std::vector<Look>& LooksOf(int slot, int stage) { return kLooks[slot - 1][stage - 1]; }

const Look* CurrentLook(I& im, int slot) {
    int stage = slot >= 1 && slot <= kSlotCount ? LatestStage(im, slot) : 0;
    if (stage == 0) return nullptr;
    const std::vector<Look>& looks = LooksOf(slot, stage);
    auto look = std::find_if(looks.begin(), looks.end(), [&](const Look& l) { return Holds(im, l); });
    return look == looks.end() ? nullptr : &*look;
}

int IconsNeeded(int slot) {
    int most = 0;
    for (const auto& looks : kLooks[slot - 1])
        for (const Look& look : looks) most = std::max(most, look.icon);
    return std::max(most + 1, 5);
}

}  // namespace inventory
