// Reading the names table. The file is plain YAML a writer edits by hand:
//
//   areas: [the living room, the veranda, the roof]
//   views:
//     MAE:
//       name: the front wall
//       area: the living room
//       controls:
//         MAE_Sofa1: the left sofa
//         Item2_Ari: {item: 2}        # a pickup is called as its item
//   frame:
//     BackButton: the back arrow
//   title:
//     NewGameButton: the new-game button
#include "game/names/name_table.h"

#include <algorithm>
#include <set>

#include "game/navigation/view_board.h"
#include "platform/core/asset_files.h"
#include "platform/core/strict_yaml.h"

namespace {

/// Characters, not bytes: a UTF-8 continuation byte does not start one.
size_t Characters(std::string_view text) {
    // Counts the bytes that start a character: "café" is five bytes in UTF-8, but the last, 0xA9,
    // is a continuation byte, so the count is 4. An accented name thus gets the same room as a
    // plain one.
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

/// How a name reads when an item's name stands for a pickup: "Key head" -> "the key head".
std::string PickupName(std::string_view itemName) {
    // "the " fills positions 0 to 3, so name[4] is the item name's first letter. Only an ASCII
    // capital is lowered. For an empty item name name[4] is the string's terminating zero and
    // nothing changes.
    std::string name = "the " + std::string(itemName);
    if (name[4] >= 'A' && name[4] <= 'Z') name[4] = static_cast<char>(name[4] - 'A' + 'a');
    return name;
}

// Walks the parsed document once and fills `table` with the rows that pass. A fault is added to
// `problems` and the walk goes on, so one run reports the faults of many rows. It holds references
// only, so the table, item names and problems must outlive it.
struct Reader {
    NameTable& table;
    const std::vector<std::string>& itemNames;
    std::vector<std::string>& problems;
    // The place is part of the key, so two views may each have a "the lamp" while one view may not
    // have it twice.
    std::map<std::pair<std::string, std::string>, std::string> namesInPlace;  ///< (place, name) -> its key
    std::set<std::string> areasUsed;

    // YAML marks count lines and columns from 0, while messages count from 1.
    static NameTable::Where WhereOf(const YAML::Node& n) { return {n.Mark().line + 1, n.Mark().column + 1}; }
    // The result is false in every case, so a check can report and refuse in one expression:
    // `return Fail(...)` or `good || Fail(...)`.
    bool Fail(const YAML::Node& n, const std::string& message) {
        problems.push_back(table.At(WhereOf(n)) + ": " + message);
        return false;
    }
    bool IsMap(const YAML::Node& n, const std::string& what) { return n.IsMap() || Fail(n, what + " must be a map"); }

    /// A name written in the file, held to the wording rules.
    bool Name(const YAML::Node& n, const std::string& what, std::string& out) {
        // A key with nothing after it gives a null node, which is not a scalar; testing it first
        // yields "is empty" instead of "must be text". A quoted "" is a scalar and is caught by
        // NameProblem.
        if (n.IsNull()) return Fail(n, what + " is empty");
        if (!n.IsScalar()) return Fail(n, what + " must be text");
        if (std::string problem = NameProblem(n.Scalar()); !problem.empty())
            return Fail(n, what + " \"" + n.Scalar() + "\" " + problem);
        // Written only on success: after a fault `out` keeps its old value, and View relies on
        // that to see that a name was refused.
        out = n.Scalar();
        return true;
    }

    /// `{item: N}`: item N's name, as a pickup's.
    bool ItemName(const YAML::Node& n, const std::string& key, std::string& out) {
        const std::string form = "an item's pickup is named {item: N}, N from 1 to " + std::to_string(itemNames.size());
        // Exactly one key is allowed, so `{item: 2, name: x}` is refused as well as a map without
        // `item`.
        if (n.size() != 1 || !n["item"] || !n["item"].IsScalar()) return Fail(n, form);
        int item = 0;
        // The range is checked before the number is used as an index. With 20 item names, 1 to 20
        // pass and become indexes 0 to 19; 0, 21 and "two" are refused.
        if (!YAML::convert<int>::decode(n["item"], item) || item < 1 || item > static_cast<int>(itemNames.size()))
            return Fail(n["item"], form);
        const std::string& itemName = itemNames[static_cast<size_t>(item - 1)];
        // Caught before PickupName, which would make "the " of it and lead to a message about a
        // blank at the end instead of the real cause.
        if (itemName.empty())
            return Fail(n["item"], "item " + std::to_string(item) + " has no name in ItemManager's itemNames");
        out = PickupName(itemName);
        // The wording rules apply to the finished name, so "the " uses up 4 of the 28 characters
        // and an item's own name can have at most 24 here.
        std::string problem = NameProblem(out);
        return problem.empty() || Fail(n["item"], key + ": the item's name \"" + out + "\" " + problem);
    }

    /// A name not given to another control of the same place: it must tell them apart.
    bool UniqueInPlace(const YAML::Node& n, const std::string& place, const std::string& name, const std::string& key) {
        // emplace leaves an existing entry alone, so `at` then points to the control that took the
        // name first, and the message can say which one it was.
        auto [at, added] = namesInPlace.emplace(std::pair{place, name}, key);
        return added || Fail(n, "\"" + name + "\" names " + at->second + " of " + place +
                                    " already: names in one place must tell its controls apart");
    }

    void Control(const YAML::Node& key, const YAML::Node& value, const std::string& place) {
        const std::string& id = key.Scalar();
        // The lookup ignores the place, since `controls` is keyed by object name alone: a control
        // listed under MAE cannot be listed again under frame. The first accepted row stays.
        if (auto known = table.controls.find(id); known != table.controls.end()) {
            Fail(key,
                 id + " is named already, under " + known->second.place + " (" + table.At(known->second.where) + ")");
            return;
        }
        NameTable::Control row;
        row.place = place;
        row.where = WhereOf(key);
        // A map means the pickup form; everything else goes to Name, which refuses lists and empty
        // values.
        bool ok = value.IsMap() ? ItemName(value, id, row.name) : Name(value, "the name of " + id, row.name);
        // The order matters: a name that failed its own check must not be entered in namesInPlace,
        // or it would block a later control from using it.
        if (ok && UniqueInPlace(value, place, row.name, id)) table.controls.emplace(id, std::move(row));
    }

    void Controls(const YAML::Node& n, const std::string& place) {
        if (!IsMap(n, "the controls of " + place + " (object name: name)")) return;
        for (const auto& kv : n) Control(kv.first, kv.second, place);
    }

    // `out` is set only for a listed area. The area counts as used even if its view is dropped
    // later for another fault, so that one fault does not also raise "holds no view".
    void Area(const YAML::Node& n, std::string& out) {
        if (!n.IsScalar())
            Fail(n, "area must be text");
        else if (std::find(table.areas.begin(), table.areas.end(), n.Scalar()) == table.areas.end())
            Fail(n, "\"" + n.Scalar() + "\" is not one of the areas");
        else
            areasUsed.insert(out = n.Scalar());
    }

    void View(const YAML::Node& key, const YAML::Node& value) {
        const std::string& id = key.Scalar();
        // Returning here skips the controls under the unknown view too; none of them reaches the
        // table.
        if (!BoardPosition(id)) {
            Fail(key, "\"" + id + "\" is no view of the board (src/game/navigation/view_board.cpp)");
            return;
        }
        if (!IsMap(value, "view " + id)) return;
        NameTable::View row;
        row.where = WhereOf(key);
        // Controls go straight into the table as they are met, so they stay there even when the
        // view's own row is refused below.
        for (const auto& kv : value) {
            const std::string field = kv.first.Scalar();
            if (field == "name")
                Name(kv.second, "the name of " + id, row.name);
            else if (field == "area")
                Area(kv.second, row.area);
            else if (field == "controls")
                Controls(kv.second, id);
            else
                Fail(kv.first,
                     "unknown key \"" + field + "\" in view " + id + "; a view takes name, area and controls");
        }
        // A missing key is reported here. A key that is present but faulty was reported by Name or
        // Area and left its field empty, so the row is then dropped without a second message.
        if (!value["name"] || !value["area"])
            Fail(key, "view " + id + " needs a name and an area");
        else if (!row.name.empty() && !row.area.empty())
            table.views.emplace(id, std::move(row));
    }

    void Areas(const YAML::Node& n) {
        if (!n.IsSequence()) {
            Fail(n, "areas must be a list of names");
            return;
        }
        for (const auto& area : n) {
            std::string name;
            // A refused area never enters `areas`, so a view that names it is reported as well.
            if (!Name(area, "the area", name)) continue;
            if (std::find(table.areas.begin(), table.areas.end(), name) != table.areas.end())
                Fail(area, "the area \"" + name + "\" is listed twice");
            else
                table.areas.push_back(name);
        }
    }

    // "areas" passes through without effect, since Read has handled it already. For frame and
    // title the key itself serves as the place and must stay equal to kFramePlace and kTitlePlace,
    // which the names check compares with.
    void Part(const YAML::Node& key, const YAML::Node& value) {
        const std::string part = key.Scalar();
        if (part == "views") {
            if (IsMap(value, "views (view: its name, area and controls)"))
                for (const auto& view : value) View(view.first, view.second);
        } else if (part == "frame" || part == "title") {
            Controls(value, part);
        } else if (part != "areas") {
            Fail(key, "unknown key \"" + part + "\"; the table holds areas, views, frame and title");
        }
    }

    /// Areas first, wherever the file puts them: the views' areas are checked against them.
    void Read(const YAML::Node& doc) {
        if (!doc.IsMap()) {
            Fail(doc, "the names table is a map of areas, views, frame and title");
            return;
        }
        // A missing part is reported but does not stop the reading of the others.
        for (const char* part : {"areas", "views", "frame", "title"})
            if (!doc[part]) Fail(doc, std::string("the names table has no ") + part);
        if (doc["areas"]) Areas(doc["areas"]);
        for (const auto& kv : doc) Part(kv.first, kv.second);
        // Must come after all views are read, because Area fills areasUsed on the way. The list
        // test is repeated since `areas` may be of the wrong kind, which Areas has reported.
        if (doc["areas"] && doc["areas"].IsSequence())
            for (const auto& area : doc["areas"])
                if (area.IsScalar() && !areasUsed.count(area.Scalar()))
                    Fail(area, "the area \"" + area.Scalar() + "\" holds no view");
    }
};

}  // namespace

// The result points into the table's own string, so it holds only as long as that row does. The
// map's std::less<> lets it search by string_view without building a string.
std::string_view NameTable::NameOfView(std::string_view view) const {
    auto it = views.find(view);
    return it == views.end() ? std::string_view() : std::string_view(it->second.name);
}

std::string_view NameTable::AreaOfView(std::string_view view) const {
    auto it = views.find(view);
    return it == views.end() ? std::string_view() : std::string_view(it->second.area);
}

std::string_view NameTable::NameOfControl(std::string_view controlId) const {
    auto it = controls.find(ControlKey(controlId));
    return it == controls.end() ? std::string_view() : std::string_view(it->second.name);
}

std::string NameTable::At(Where where) const {
    return file + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
}

std::string_view ControlKey(std::string_view controlId) {
    // The "#" goes only when digits alone follow it, and at least one. "A/MAE_Sofa1#2" has its "#"
    // at 11 and becomes "A/MAE_Sofa1", then the slash at 1 leaves "MAE_Sofa1". "Box#" and "Box#a"
    // keep their endings.
    if (auto hash = controlId.rfind('#'); hash != std::string_view::npos && hash + 1 < controlId.size() &&
                                          controlId.find_first_not_of("0123456789", hash + 1) == std::string_view::npos)
        controlId = controlId.substr(0, hash);
    if (auto slash = controlId.rfind('/'); slash != std::string_view::npos) controlId.remove_prefix(slash + 1);
    return controlId;
}

// Each text continues a sentence that starts with the quoted name, as in "... is empty". The empty
// case must come first, because front() and back() need at least one character.
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (Characters(name) > kMaxNameLength)
        return "is " + std::to_string(Characters(name)) + " characters long; a name has at most " +
               std::to_string(kMaxNameLength);
    if (name.front() == ' ' || name.back() == ' ') return "has a blank at an end";
    // Looks at ASCII capitals only; a name that begins with an accented capital passes.
    if (name.front() >= 'A' && name.front() <= 'Z') return "must begin in lower case (\"the left sofa\")";
    return "";
}

NameTable ReadNameTable(const std::string& file, const std::string& text, const std::vector<std::string>& itemNames,
                        std::vector<std::string>& problems) {
    NameTable table;
    // Set before anything can fail, since At puts it at the head of each message.
    table.file = file;
    YAML::Node doc;
    std::vector<hl::YamlFault> faults;
    // Text that is not valid strict YAML gives no rows at all: the caller gets the faults and a
    // table that holds only its file name.
    if (!hl::LoadStrictYaml(text, doc, faults)) {
        for (const auto& f : faults)
            problems.push_back(table.At({f.mark.line + 1, f.mark.column + 1}) + ": " + f.message);
        return table;
    }
    Reader reader{table, itemNames, problems, {}, {}};
    reader.Read(doc);
    return table;
}

NameTable LoadNameTable(const std::string& assetDir, const std::vector<std::string>& itemNames,
                        std::vector<std::string>& problems) {
    const std::string file(kNameTableFile);
    std::string text, why;
    // The path is used for reading only; messages keep the short `file`, so they read the same for
    // every asset folder.
    if (!hl::ReadRegularFile(assetDir + "/scenes/" + file, hl::kMaxTextFileBytes, text, why)) {
        problems.push_back(file + ": the names table " + why);
        NameTable none;
        none.file = file;
        return none;
    }
    return ReadNameTable(file, text, itemNames, problems);
}
