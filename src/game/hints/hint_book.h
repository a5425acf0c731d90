#pragma once
// Everything a hint is made of, read once from the assets: the hint table (hint_file.h),
// its words (hint_words.h) and the names table. The game asks it for a store's ladder
// when the hint panel opens; a lookup never searches.
//
//     std::vector<std::string> problems;
//     auto book = hints::HintBook::Of(assetDir, itemNames, problems);   // kept after the first
//     hints::Ladder ladder = book->LadderFor(world.Store());
//
// A book whose files do not read (missing, malformed, not matching) reports each fault
// once, with its file:line:col, and says "The walkthrough can help here" for every store.
#include <memory>
#include <string>
#include <vector>

#include "game/hints/hint_file.h"
#include "game/hints/hint_ladder.h"
#include "platform/core/prefs.h"

struct NameTable;

namespace hints {

class HintBook {
public:
    /// The book of the assets in `assetDir`, read on the first call for that folder and
    /// kept for the program's life; that call adds the faults to `problems`. `itemNames`
    /// holds item n's name at n - 1.
    static std::shared_ptr<const HintBook> Of(const std::string& assetDir, const std::vector<std::string>& itemNames,
                                              std::vector<std::string>& problems, const HintNames* names = nullptr);
    /// Reads a book now, kept by nobody (tests, the program's --check).
    /// With `names`, the table's views and controls are checked against them (hint_check.h).
    static std::shared_ptr<const HintBook> Read(const std::string& assetDir,
                                                const std::vector<std::string>& itemNames,
                                                std::vector<std::string>& problems, const HintNames* names = nullptr);
    ~HintBook();

    /// The ladder of the store's hint, with the views it has seen.
    Ladder LadderFor(const hl::PrefStore& store) const;

    const HintTable& Table() const { return table_; }
    const HintWords& Words() const { return words_; }

private:
    HintBook();
    HintTable table_;
    HintWords words_;
    std::unique_ptr<NameTable> names_;
};

}  // namespace hints
