/*
 * Turns the hand-written words into a HintWords, then compares them with the hint table. Parsing
 * carries on past a bad entry: the reader adds a message to the caller's list and leaves that
 * entry out, so one run can report several faults. A text the strict YAML loader rejects gives
 * empty words. CheckHintWords sees only what was kept, so a milestone dropped by the parse is
 * reported again there as having no words if the table lists it.
 */
#include "game/hints/hint_words.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/core/strict_yaml.h"

namespace hints {
namespace {

struct Reader {
    const std::string& file;
    std::vector<std::string>& problems;

    bool Fail(const YAML::Mark& at, const std::string& message) {
        problems.push_back(file + ":" + std::to_string(at.line + 1) + ":" + std::to_string(at.column + 1) + ": " +
                           message);
        return false;
    }
    // Leaves `out` untouched on failure, so a rejected `carried` stays empty and CheckHintWords
    // reports it too.
    bool Text(const YAML::Node& n, const std::string& what, std::string& out) {
        if (!n.IsScalar() || n.Scalar().empty()) return Fail(n.Mark(), what + " must be text, not empty");
        out = n.Scalar();
        return true;
    }
    bool Step(const YAML::Node& n, int& out) {
        // A node that is no scalar becomes an empty string, which from_chars rejects below like
        // any other non-number.
        const std::string& s = n.IsScalar() ? n.Scalar() : std::string();
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The end test refuses trailing text: "12a" parses as 12 but stops at the "a". Zero and
        // negative numbers parse and fail on the last test.
        if (ec != std::errc() || end != s.data() + s.size() || out <= 0)
            return Fail(n.Mark(), "step must be a walkthrough step's number");
        return true;
    }

    void Milestone(const YAML::Node& key, const YAML::Node& body, HintWords& out) {
        if (!body.IsMap()) return void(Fail(key.Mark(), key.Scalar() + " must hold step, what and how"));
        MilestoneWords w;
        // Kept so that CheckHintWords, which no longer has the YAML nodes, can still point to the
        // entry.
        w.line = key.Mark().line + 1;
        bool sound = true;
        for (const auto& field : body) {
            const std::string name = field.first.Scalar();
            // `&=` rather than an early return keeps the loop going, so each bad field of an entry
            // gets its own message.
            if (name == "step") sound &= Step(field.second, w.step);
            else if (name == "what") sound &= Text(field.second, "what", w.what);
            else if (name == "how") sound &= Text(field.second, "how", w.how);
            else sound = Fail(field.first.Mark(), "unknown field \"" + name + "\"; an entry holds step, what and how");
        }
        // Looks for absent fields only; one that is present but faulty was already reported in the
        // loop above.
        for (const char* needed : {"step", "what", "how"})
            if (!body[needed]) sound = Fail(key.Mark(), key.Scalar() + " has no " + needed);
        if (sound) out.milestones.emplace(key.Scalar(), std::move(w));
    }

    void Read(const YAML::Node& doc, HintWords& out) {
        if (!doc.IsMap()) return void(Fail(doc.Mark(), "the words must be a map of areas, carried and milestones"));
        for (const auto& part : doc) {
            const std::string name = part.first.Scalar();
            const YAML::Node& n = part.second;
            if (name == "carried") {
                Text(n, "carried", out.carried);
            } else if (name == "areas" || name == "milestones") {
                if (!n.IsMap()) {
                    Fail(n.Mark(), name + " must be a map");
                    // Skips just this part; the remaining top-level keys are still read.
                    continue;
                }
                for (const auto& entry : n)
                    if (name == "milestones") Milestone(entry.first, entry.second, out);
                    else if (std::string line; Text(entry.second, "an area's line", line))
                        out.areas.emplace(entry.first.Scalar(), std::move(line));
            } else {
                Fail(part.first.Mark(), "unknown key \"" + name + "\"; the words hold areas, carried and milestones");
            }
        }
    }
};

}  // namespace

const MilestoneWords* HintWords::Of(std::string_view key) const {
    // The map's transparent std::less<> lets the view be looked up without building a string. The
    // pointer returned belongs to this HintWords.
    auto it = milestones.find(key);
    return it == milestones.end() ? nullptr : &it->second;
}

HintWords ParseHintWords(const std::string& file, const std::string& text, std::vector<std::string>& problems) {
    HintWords words;
    Reader reader{file, problems};
    YAML::Node doc;
    std::vector<hl::YamlFault> faults;
    if (!hl::LoadStrictYaml(text, doc, faults)) {
        for (const auto& f : faults) reader.Fail(f.mark, f.message);
        return words;
    }
    reader.Read(doc, words);
    return words;
}

std::vector<std::string> CheckHintWords(const std::string& file, const HintWords& words,
                                        const std::vector<std::string>& milestoneKeys,
                                        const std::vector<std::string>& areas) {
    std::vector<std::string> problems;
    const std::set<std::string, std::less<>> known(milestoneKeys.begin(), milestoneKeys.end());
    // Goes both ways: first entries the table does not know, such as those left behind by a
    // renamed key, then table milestones without an entry.
    for (const auto& [key, w] : words.milestones)
        if (!known.count(key))
            problems.push_back(file + ":" + std::to_string(w.line) + ": " + key + " is no milestone of the hint table");
    for (const std::string& key : milestoneKeys)
        if (!words.Of(key)) problems.push_back(file + ": no words for the milestone " + key);
    for (const std::string& area : areas)
        if (!words.areas.count(area)) problems.push_back(file + ": no tier-1 line for the area \"" + area + "\"");
    if (words.carried.empty()) problems.push_back(file + ": no tier-1 line for a milestone in a slot (carried)");
    return problems;
}

}  // namespace hints
