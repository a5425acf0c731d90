#include "game/hints/hint_file.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/hints/progress_part.h"

namespace hints {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kAnyView = "-";  // a milestone played in any view

struct Word {
    std::string_view text;
    int column = 0;  // 1-based
};

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    for (size_t at = 0; at < line.size();) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        const size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back({line.substr(at, end - at), static_cast<int>(at) + 1});
        at = end;
    }
    return words;
}

bool Number(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// A problem at a word: its file, line and column.
struct Problem {};

class Parser {
public:
    Parser(const std::string& file, HintTable& out, const HintNames* names) : file_(file), out_(out), names_(names) {}

    std::vector<std::string> Parse(std::string_view text) {
        int number = 0;
        for (size_t at = 0; at <= text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            std::string_view line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            at = end + 1;
            line_ = ++number;
            if (!Line(line)) break;
        }
        if (!sawFormat_ && problems_.empty()) Report(1, 1, "empty: not a hint table");
        if (sawFormat_ && !sawKeys_ && problems_.empty()) Report(line_, 1, "no keys line: the table names no progress keys");
        return std::move(problems_);
    }

private:
    using Entry = void (Parser::*)(const std::vector<Word>&);

    // False when the rest of the file cannot be read (no format line, another key order).
    bool Line(std::string_view line) {
        const std::vector<Word> words = SplitWords(line);
        if (words.empty() || words[0].text[0] == '#') return true;
        if (!sawFormat_) return Format(line, words[0]);
        static const std::map<std::string_view, Entry> kEntries = {
            {"keys", &Parser::Keys},     {"control", &Parser::Control}, {"milestone", &Parser::Milestone},
            {"way", &Parser::WayEntry},  {"row", &Parser::Row},
        };
        auto entry = kEntries.find(words[0].text);
        if (entry == kEntries.end()) return Report(words[0], "unknown entry \"" + std::string(words[0].text) + "\""), true;
        if (entry->first != "keys" && entry->first != "control" && !sawKeys_)
            return Report(words[0], "a " + std::string(entry->first) + " before the keys line"), false;
        try {
            (this->*entry->second)(words);
        } catch (const Problem&) {
        }
        return !stop_;
    }

    bool Format(std::string_view line, const Word& first) {
        sawFormat_ = true;
        if (line == kHintFormat) return true;
        if (line.rfind("hearthlight-hints ", 0) == 0)
            Report(first, "format \"" + std::string(line) + "\" is not the one this game reads (\"" +
                              std::string(kHintFormat) + "\")");
        else
            Report(first, "not a hint table: the first line is not \"" + std::string(kHintFormat) + "\"");
        return false;
    }

    void Keys(const std::vector<Word>& w) {
        const auto keys = ProgressKeys();
        if (sawKeys_) Fail(w[0], "a second keys line");
        sawKeys_ = true;
        for (size_t i = 0; i < keys.size(); ++i) {
            const Word& at = i + 1 < w.size() ? w[i + 1] : w.back();
            if (i + 1 >= w.size())
                Stop(at, "the keys end before " + std::string(keys[i]) + ": the table is for another order");
            if (w[i + 1].text != keys[i])
                Stop(at, "key " + std::to_string(i + 1) + " is " + std::string(w[i + 1].text) + ", the game's is " +
                             std::string(keys[i]) + ": the table is for another order");
        }
        if (w.size() > keys.size() + 1) Stop(w[keys.size() + 1], "a key the game does not have");
    }

    void Control(const std::vector<Word>& w) {
        Fields(w, 3);
        Next(w[1], controls_.size());
        if (names_ && names_->control && !names_->control(w[2].text))
            Report(w[2], "control " + std::string(w[2].text) + " is not in the scenes");
        controls_.emplace_back(w[2].text);
    }

    void Milestone(const std::vector<Word>& w) {
        if (w.size() < 6) Fail(w.back(), "a milestone needs a number, a view, a control, an item and a change");
        Next(w[1], out_.Milestones().size());
        hints::Milestone m;
        if (w[2].text != kAnyView) m.view = std::string(w[2].text);
        if (!m.view.empty() && names_ && names_->view && !names_->view(m.view))
            Report(w[2], "view " + m.view + " is not on the board");
        m.control = controls_.at(static_cast<size_t>(Index(w[3], controls_.size(), "control")));
        m.item = NumberAt(w[4], "an item");
        if (m.item > 30) Fail(w[4], "item " + std::to_string(m.item) + ": the house has items 1 to 30");
        for (size_t i = 5; i < w.size(); ++i) Change(w[i], i + 1 == w.size(), m);
        out_.AddMilestone(std::move(m));
    }

    void Change(const Word& word, bool last, hints::Milestone& m) {
        if (word.text == "end") {
            if (!last) Fail(word, "\"end\" comes last");
            m.end = true;
            return;
        }
        const char sign = word.text[0];
        if (sign != '+' && sign != '-') Fail(word, "a change is +KEY or -KEY, or \"end\"");
        const int key = KeyIndex(word.text.substr(1));
        if (key < 0) Fail(word, "unknown key " + std::string(word.text.substr(1)));
        if (!m.changes.empty() && m.changes.back().key >= key) Fail(word, "changes come once each, in key order");
        m.changes.push_back({key, sign == '+'});
    }

    void WayEntry(const std::vector<Word>& w) {
        if (w.size() < 3) Fail(w.back(), "a way needs a number and its taps");
        Next(w[1], out_.Ways().size());
        Way way(1);
        for (size_t i = 2; i < w.size(); ++i) {
            std::string_view tap = w[i].text;
            const bool ends = tap.back() == ',';
            if (ends) tap.remove_suffix(1);
            way.back().push_back(controls_.at(static_cast<size_t>(Index({tap, w[i].column}, controls_.size(), "control"))));
            if (ends && i + 1 == w.size()) Fail(w[i], "a comma with no action after it");
            if (ends) way.emplace_back();
        }
        out_.AddWay(std::move(way));
    }

    void Row(const std::vector<Word>& w) {
        Fields(w, 4);
        const std::string progress = Progress(w[1]);
        if (out_.Rows().count(progress)) Fail(w[1], "a second row for this store");
        const Hint hint{Index(w[2], out_.Milestones().size(), "milestone"), Index(w[3], out_.Ways().size(), "way")};
        for (const KeyChange& c : out_.Milestones()[static_cast<size_t>(hint.milestone)].changes)
            if ((progress[static_cast<size_t>(c.key)] == '1') == c.value)
                Fail(w[2], "milestone " + std::to_string(hint.milestone) + " changes " + std::string(ProgressKeys()[static_cast<size_t>(c.key)]) +
                               ", which this store already has so");
        out_.SetRow(progress, hint);
    }

    // The row's store as a progress part (ProgressOf).
    std::string Progress(const Word& word) {
        const size_t keys = ProgressKeys().size();
        if (word.text.size() != (keys + 3) / 4)
            Fail(word, "a store is " + std::to_string((keys + 3) / 4) + " hex digits, one per four keys");
        std::string progress;
        for (size_t d = 0; d < word.text.size(); ++d) {
            const size_t value = kHexDigits.find(word.text[d]);
            if (value == std::string_view::npos) Fail({word.text, word.column + static_cast<int>(d)}, "not a hex digit (0-9, a-f)");
            for (int bit = 3; bit >= 0; --bit) progress += (value >> bit) & 1 ? '1' : '0';
        }
        if (progress.find('1', keys) != std::string::npos) Fail(word, "a bit set past the last key");
        progress.resize(keys);
        return progress;
    }

    static int KeyIndex(std::string_view key) {
        const auto keys = ProgressKeys();
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return static_cast<int>(i);
        return -1;
    }

    int NumberAt(const Word& word, const std::string& what) {
        int n = 0;
        if (!Number(word.text, n)) Fail(word, "expected " + what + " (a number), found \"" + std::string(word.text) + "\"");
        return n;
    }
    // A number naming one of `count` entries defined above.
    int Index(const Word& word, size_t count, const std::string& what) {
        const int n = NumberAt(word, "a " + what);
        if (static_cast<size_t>(n) >= count) Fail(word, "no " + what + " " + std::to_string(n) + " above");
        return n;
    }
    // Entries are numbered 0, 1, 2, ... in the order they stand.
    void Next(const Word& word, size_t expected) {
        if (NumberAt(word, "its number") != static_cast<int>(expected))
            Fail(word, "expected number " + std::to_string(expected) + " (entries are numbered in order from 0)");
    }
    void Fields(const std::vector<Word>& w, size_t n) {
        if (w.size() < n) Fail(w.back(), "too few fields: " + std::string(w[0].text) + " takes " + std::to_string(n - 1));
        if (w.size() > n) Fail(w[n], "too many fields: " + std::string(w[0].text) + " takes " + std::to_string(n - 1));
    }

    void Report(int line, int column, const std::string& what) {
        problems_.push_back(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    }
    void Report(const Word& word, const std::string& what) { Report(line_, word.column, what); }
    [[noreturn]] void Fail(const Word& word, const std::string& what) {
        Report(word, what);
        throw Problem{};
    }
    [[noreturn]] void Stop(const Word& word, const std::string& what) {
        stop_ = true;
        Fail(word, what);
    }

    const std::string file_;
    HintTable& out_;
    const HintNames* names_;
    std::vector<std::string> controls_;
    std::vector<std::string> problems_;
    int line_ = 0;
    bool sawFormat_ = false, sawKeys_ = false, stop_ = false;
};

// The store of a row, in hex: four keys a digit, the first in the high bit.
std::string Hex(const std::string& progress) {
    std::string hex;
    for (size_t k = 0; k < progress.size(); k += 4) {
        int value = 0;
        for (size_t b = k; b < k + 4; ++b) value = value * 2 + (b < progress.size() && progress[b] == '1');
        hex += kHexDigits[static_cast<size_t>(value)];
    }
    return hex;
}

void WriteHeader(std::ostringstream& out) {
    out << kHintFormat << "\n"
        << "# The hint table: for every store a player can reach, the next milestone on a shortest way\n"
           "# to the final screen and its steps from a calm state. Made by the solver; do not edit.\n"
           "# After a content change (docs/hints.md):\n"
           "#   build/ci/tools/solver/solver --assets assets --write-hints assets/hints/house.hints\n"
           "# control N ID | milestone N VIEW (-: any) CONTROL ITEM CHANGES [end] | way N TAPS (a comma between\n"
           "# actions) | row STORE MILESTONE WAY (the store in hex, four keys a digit, the first key high)\n"
        << "keys";
    for (std::string_view key : ProgressKeys()) out << " " << key;
    out << "\n";
}

}  // namespace

std::vector<std::string> ParseHintTable(std::string_view text, const std::string& fileName, HintTable& out,
                                        const HintNames* names) {
    out = HintTable();
    return Parser(fileName, out, names).Parse(text);
}

std::vector<std::string> ReadHintTable(const std::string& path, HintTable& out, const HintNames* names) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseHintTable(text.str(), path, out, names);
}

std::string HintTableText(const HintTable& table) {
    std::ostringstream out;
    WriteHeader(out);
    std::map<std::string, int> controls;
    for (const Milestone& m : table.Milestones()) controls.emplace(m.control, 0);
    for (const Way& way : table.Ways())
        for (const auto& action : way)
            for (const auto& id : action) controls.emplace(id, 0);
    int n = 0;
    for (auto& [id, number] : controls) {
        number = n++;
        out << "control " << number << " " << id << "\n";
    }
    n = 0;
    for (const Milestone& m : table.Milestones()) {
        out << "milestone " << n++ << " " << (m.view.empty() ? kAnyView : m.view) << " " << controls.at(m.control) << " " << m.item;
        for (const KeyChange& c : m.changes) out << " " << (c.value ? '+' : '-') << ProgressKeys()[static_cast<size_t>(c.key)];
        out << (m.end ? " end" : "") << "\n";
    }
    n = 0;
    for (const Way& way : table.Ways()) {
        out << "way " << n++;
        for (size_t a = 0; a < way.size(); ++a)
            for (size_t t = 0; t < way[a].size(); ++t)
                out << " " << controls.at(way[a][t]) << (t + 1 == way[a].size() && a + 1 < way.size() ? "," : "");
        out << "\n";
    }
    for (const auto& [progress, hint] : table.Rows())
        out << "row " << Hex(progress) << " " << hint.milestone << " " << hint.way << "\n";
    return out.str();
}

}  // namespace hints
