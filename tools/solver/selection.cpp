/*
 * Reads and moves the item selection through the world's ItemManager, so a search can treat states
 * that differ only in the selected slot alike. SelectableSlots takes the selection away for a
 * moment, asks which slot icons a tap can reach, and puts it back before returning. The other
 * functions are single lookups or writes, and without an ItemManager they give an empty, zero or
 * false result, or do nothing.
 */
#include "tools/solver/selection.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_manager.h"
#include "platform/play/controls.h"
#include "tools/solver/managers.h"

namespace solver {
namespace {

ItemManager* Items(hl::World& world) { return Manager<ItemManager>(world); }

// Moves the selection without counting it as the game's own write.
void Place(ItemManager& im, int slot) {
    im.item_Flame_Set = slot;
    im.Flame_Display();
}

}  // namespace

std::vector<int> SelectableSlots(hl::World& world) {
    ItemManager* im = Items(world);
    if (!im) return {};
    const int selected = im->item_Flame_Set;
    if (!im->SlotShowsItem(selected)) return {};
    int showing = 0;
    for (int n = 1; n <= 10; ++n) showing += im->SlotShowsItem(n) ? 1 : 0;
    // With a single item there is nothing to move to, so the selection is not disturbed at all.
    if (showing < 2) return {};

    // The frame sits on the selected slot and takes its taps; lift it for the look.
    Place(*im, 0);
    std::array<const hl::GameObject*, 10> icons{};
    for (int n = 1; n <= 10; ++n) icons[static_cast<size_t>(n - 1)] = im->SlotIcon(n);
    const std::vector<hl::play::Control> controls = hl::play::ReachableControls(
        world, [&](const hl::GameObject& o) { return std::find(icons.begin(), icons.end(), &o) != icons.end(); });
    // Restored before the results are examined, so both returns below leave the selection as it
    // was found.
    Place(*im, selected);
    std::vector<int> slots;
    for (int n = 1; n <= 10; ++n) {
        if (!im->SlotShowsItem(n)) continue;
        const hl::GameObject* icon = im->SlotIcon(n);
        if (std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c.object == icon; }))
            slots.push_back(n);
    }
    // The selected slot must be in the list itself, or a move away from it could not be undone by
    // a tap.
    if (slots.size() < 2 || std::find(slots.begin(), slots.end(), selected) == slots.end()) return {};
    return slots;
}

int SlotOf(hl::World& world, const hl::GameObject* object) {
    ItemManager* im = Items(world);
    for (int n = 1; im && object && n <= 10; ++n)
        if (im->SlotIcon(n) == object) return n;
    return 0;
}

bool SlotShowsItem(hl::World& world, int slot) {
    ItemManager* im = Items(world);
    return im && im->SlotShowsItem(slot);
}

void Select(hl::World& world, int slot) {
    if (ItemManager* im = Items(world)) Place(*im, slot);
}

int Selected(hl::World& world) {
    ItemManager* im = Items(world);
    return im ? im->item_Flame_Set : 0;
}

int SelectedItem(hl::World& world) {
    ItemManager* im = Items(world);
    const int slot = im ? im->item_Flame_Set : 0;
    if (slot < 1 || slot > inventory::kSlotCount) return 0;
    const int stage = inventory::LatestStage(*im, slot);
    // Stages of one slot lie ten numbers apart: slot 3 at stage 1 is item 3, at stage 2 it is 3 +
    // 10 * 1 = 13.
    return stage ? slot + 10 * (stage - 1) : 0;
}

SelectionUse UseOfSelection(hl::World& world) {
    ItemManager* im = Items(world);
    return im ? SelectionUse{im->selectionReads, im->selectionWrites} : SelectionUse{};
}

}  // namespace solver
