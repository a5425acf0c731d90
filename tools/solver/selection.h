#pragma once
// The selection, abstracted. States that differ only in which of the selectable items is
// selected reach one another with one slot tap each, so the search keeps one of them
// (the lowest slot selected), and a tap during which no rule read the selection is played
// once for all of them. The rules read the selection through ItemManager::SelectedSlot,
// which counts, so the search knows (docs/solver.md).
#include <cstdint>
#include <vector>

#include "platform/core/world.h"

namespace solver {

/// The slots the selection can move among as the world stands: with an item selected,
/// every slot that shows an item and whose icon a tap reaches (the selected one counted as
/// if the frame were lifted off it). Empty when something other than an item is selected,
/// the selected slot could not be selected again, or no other slot can be.
std::vector<int> SelectableSlots(hl::World& world);

/// The slot (1 to 10) whose icon `object` is, or 0.
int SlotOf(hl::World& world, const hl::GameObject* object);

/// Whether slot n shows an item (a tap on its icon selects it; on an empty one it does nothing).
bool SlotShowsItem(hl::World& world, int slot);

/// Selects `slot` as its tap does (the selection and the frame's place).
void Select(hl::World& world, int slot);

/// The selected slot (0: none, or outside the game scene).
int Selected(hl::World& world);

/// The item the selected slot shows (its latest stage held), or 0 when none is selected.
int SelectedItem(hl::World& world);

/// How often the rules have read and written the selection so far.
struct SelectionUse {
    uint64_t reads = 0, writes = 0;
    bool operator==(const SelectionUse&) const = default;
};
SelectionUse UseOfSelection(hl::World& world);

}  // namespace solver
