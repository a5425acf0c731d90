#pragma once
// The hint table: for every store a player can reach from a new game, the next milestone
// on a shortest way to the final screen and the steps that play it from a calm state
// (the game just continued). The solver makes it and proves it (docs/hints.md); the game
// only looks rows up, and never searches while it runs.
//
//     hints::HintTable table;
//     std::string error = hints::ReadHintTable(path, table);   // hint_file.h
//     hints::Lookup hint = table.Find(world.Store());
//     if (!hint.milestone) ...    // no hint: "The walkthrough can help here"
//     hint.milestone->view, hint.milestone->control, hint.way->size()
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/prefs.h"

namespace hints {

/// One key a milestone changes: its place in ProgressKeys() and the value it takes.
struct KeyChange {
    int key = 0;
    bool value = true;
    auto operator<=>(const KeyChange&) const = default;
};

/// The store-changing action a hint leads to.
struct Milestone {
    std::string view;                ///< the view it is played in ("DANRO"); empty: any (a slot, the close-up)
    std::string control;             ///< the control tapped (play::Control::id); a lock worked to its answer: its last tap
    int item = 0;                    ///< the item it needs selected (1 to 30); 0: none, or any
    std::vector<KeyChange> changes;  ///< what it changes in the progress, in key order
    bool end = false;                ///< it brings up the final screen
    /// In the order of view, control, item and change, as the table lists them.
    auto operator<=>(const Milestone&) const = default;
};

/// A milestone's name, for what is written about it: the view ("any" where it names none),
/// the control's own name (the last part of its id), the item and the change, such as
/// "DANRO/Hotspot_DanroRungs/0/+KEY_UE" or "any/About_Item/6/+KEY_HAVEITEM7+KEY_TAMA5".
std::string MilestoneKey(const Milestone& m);

/// A hint's steps from a calm state: one entry a search action, each the controls tapped
/// for it in order (a lock worked to its answer is several; an item selected first is a
/// tap on its slot). The milestone is the last action's last tap.
using Way = std::vector<std::vector<std::string>>;

/// One row of the table: its milestone and its way, as indices into the table's lists.
struct Hint {
    int milestone = 0;
    int way = 0;
    bool operator==(const Hint&) const = default;
};

/// What the table says for a store.
struct Lookup {
    const Milestone* milestone = nullptr;  ///< nullptr: no hint
    const Way* way = nullptr;              ///< its steps from a calm state of `store`
    bool exact = false;                    ///< the store's own row; false: the nearest sound row's
    std::string store;                     ///< the progress part of the row used
};

class HintTable {
public:
    /// Rows further than this many keys from a store are never taken for it.
    static constexpr int kNearest = 2;

    /// Adds a milestone or a way and returns its index.
    int AddMilestone(Milestone m);
    int AddWay(Way w);
    /// Sets the row of a progress part (ProgressOf); `hint` indexes the lists above.
    void SetRow(const std::string& progress, Hint hint);
    /// Takes a row out; false when there was none.
    bool RemoveRow(const std::string& progress);

    const std::vector<Milestone>& Milestones() const { return milestones_; }
    const std::vector<Way>& Ways() const { return ways_; }
    /// The rows by progress part, in byte order.
    const std::map<std::string, Hint>& Rows() const { return rows_; }

    /// The hint for a progress part: its own row, else the nearest row that is sound for
    /// it (at most kNearest keys apart, whose milestone's change is still to do and whose
    /// item, if it needs one, is held; the fewest keys apart, then the first in byte order),
    /// else none. A part of another length gets none.
    Lookup Find(const std::string& progress) const;
    /// The hint for the progress part of `store`.
    Lookup Find(const hl::PrefStore& store) const;

    bool operator==(const HintTable& o) const {
        return milestones_ == o.milestones_ && ways_ == o.ways_ && rows_ == o.rows_;
    }

private:
    using Bits = std::vector<uint64_t>;  // a progress part, a bit a key
    static Bits BitsOf(const std::string& progress);
    bool SoundFor(const Milestone& m, const Bits& store) const;
    Lookup Row(const std::string& progress, const Hint& hint, bool exact) const;

    std::vector<Milestone> milestones_;
    std::vector<Way> ways_;
    std::map<std::string, Hint> rows_;
    std::map<std::string, Bits> bits_;  // each row's part as bits, for the nearest row
};

}  // namespace hints
