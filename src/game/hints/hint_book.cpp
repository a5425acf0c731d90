/*
 * Loads the hint table, its words and the names table into one immutable book, then turns a store
 * into a ladder from them. Read gathers the faults of all three before it decides whether the
 * table can be kept. Of wraps Read in a mutex-guarded cache shared by the whole process, and
 * LadderFor hands the loaded parts to MakeLadder.
 */
#include "game/hints/hint_book.h"

#include <map>
#include <mutex>

#include "game/hints/hint_marks.h"
#include "game/names/name_table.h"
#include "game/navigation/view_board.h"
#include "platform/core/asset_files.h"

namespace hints {
namespace {

std::vector<std::string> MilestoneKeys(const HintTable& table) {
    std::vector<std::string> keys;
    for (const Milestone& m : table.Milestones()) keys.push_back(MilestoneKey(m));
    return keys;
}

}  // namespace

HintBook::HintBook() : names_(std::make_unique<NameTable>()) {}
// Defined here because unique_ptr needs the complete NameTable to delete it, and the header only
// declares it.
HintBook::~HintBook() = default;

std::shared_ptr<const HintBook> HintBook::Read(const std::string& assetDir, const std::vector<std::string>& itemNames,
                                               std::vector<std::string>& problems, const HintNames* names) {
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<HintBook> book(new HintBook());
    std::vector<std::string> faults = ReadHintTable(assetDir + "/" + std::string(kHintTableFile), book->table_, names);
    const std::string wordsFile(kHintWordsFile);
    std::string text, why;
    if (hl::ReadRegularFile(assetDir + "/" + wordsFile, hl::kMaxTextFileBytes, text, why))
        book->words_ = ParseHintWords(wordsFile, text, faults);
    else
        faults.push_back(wordsFile + ": the hint words " + why);
    *book->names_ = LoadNameTable(assetDir, itemNames, faults);
    // The cross-check runs only when all three parts loaded without faults, so the assignment
    // overwrites nothing.
    if (faults.empty())
        faults = CheckHintWords(wordsFile, book->words_, MilestoneKeys(book->table_), book->names_->areas);
    // A book that does not hold together gives no hint rather than a wrong one.
    if (!faults.empty()) book->table_ = HintTable();
    problems.insert(problems.end(), faults.begin(), faults.end());
    return book;
}

std::shared_ptr<const HintBook> HintBook::Of(const std::string& assetDir, const std::vector<std::string>& itemNames,
                                             std::vector<std::string>& problems, const HintNames* names) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const HintBook>> books;
    std::lock_guard<std::mutex> hold(lock);
    // A new folder gets a null entry, which means not read yet. The folder alone is the key: later
    // calls get the first book whatever their itemNames or names.
    auto& book = books[assetDir];
    if (!book) book = Read(assetDir, itemNames, problems, names);
    return book;
}

Ladder HintBook::LadderFor(const hl::PrefStore& store) const {
    const NameTable& names = *names_;
    LadderNames words{
        .viewName = [&](std::string_view v) { return std::string(names.NameOfView(v)); },
        .viewArea = [&](std::string_view v) { return std::string(names.AreaOfView(v)); },
        .controlName = [&](std::string_view id) { return std::string(names.NameOfControl(id)); },
        .seen = [&](std::string_view v) { return Seen(store, v); },
        .startView = std::string(kFirstView),
    };
    // MakeLadder numbers the milestone by its offset in the table's array, so the lookup must come
    // from this same table_.
    return MakeLadder(table_.Find(store), table_, words_, words);
}

}  // namespace hints
