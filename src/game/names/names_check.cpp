/*
 * Compares the names table with the controls found in the loaded title and game scenes.
 * CheckNameTable builds a world, loads both scenes in turn and gathers their tappable objects,
 * then reads the table with the item names of the world and passes both to NameTableProblems. That
 * comparison runs both ways: views and controls without a row, and rows without a control. It
 * needs the controls of both scenes at once, or the rows of the scene left out would look stale.
 */
#include "game/names/names_check.h"

#include <algorithm>
#include <map>

#include "game/inventory/item_manager.h"
#include "game/navigation/view_board.h"
#include "platform/core/browser.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/sound.h"
#include "platform/play/world_maker.h"
#include "platform/store/pref_store.h"

namespace {

/// The view an object lies in by the house's files (`View_ID`, `Sack_ID`), or "" outside.
std::string ViewOf(const hl::GameObject& object) {
    // Starts at the object itself and climbs, so the nearest view wins. A prefix alone is not
    // enough: the rest of the name must be a view of the board, otherwise the climb goes on to the
    // parent.
    for (const hl::GameObject* o = &object; o; o = o->Parent())
        for (std::string_view prefix : {"View_", "Sack_"})
            if (o->Name().starts_with(prefix) && BoardPosition(o->Name().substr(prefix.size())))
                return o->Name().substr(prefix.size());
    return "";
}

void AddTappable(const hl::GameObject& o, std::string_view outside, std::vector<TappableControl>& out) {
    // Only the bindings are looked at, so a control that is switched off at load is listed too.
    if (o.control && !o.control->bindings.empty()) {
        std::string view = ViewOf(o);
        out.push_back({o.Name(), view.empty() ? std::string(outside) : view, o.Path()});
    }
    // Children are searched whether or not the object itself is tappable, so a control nested in
    // another is found.
    for (const auto& child : o.Children()) AddTappable(*child, outside, out);
}

void ViewProblems(const NameTable& table, std::vector<std::string>& out) {
    for (std::string_view view : AllViews())
        if (!table.views.count(view))
            out.push_back("view " + std::string(view) + " has no name: give it a row under views in " + table.file);
}

}  // namespace

std::vector<TappableControl> TappableControls(const hl::World& world, std::string_view outside) {
    std::vector<TappableControl> out;
    for (const auto& root : world.Roots()) AddTappable(*root, outside, out);
    return out;
}

std::vector<std::string> NameTableProblems(const NameTable& table, const std::vector<TappableControl>& controls) {
    std::vector<std::string> out;
    ViewProblems(table, out);
    // The keys are views into the strings of `controls`, which must stay unchanged while this map
    // is in use.
    std::map<std::string_view, const TappableControl*> byKey;
    for (const TappableControl& c : controls) {
        // The first object of a name stays in the map and has had its row checked, so the second
        // gives only the message about the shared name.
        if (auto [first, added] = byKey.emplace(c.key, &c); !added) {
            out.push_back("two controls are called " + c.key + " (" + first->second->path + " and " + c.path +
                          "): rename one, so that its name in " + table.file + " says which");
            continue;
        }
        auto row = table.controls.find(c.key);
        if (row == table.controls.end())
            out.push_back("the control " + c.key + " (" + c.path + ") has no name: give it one under " + c.place +
                          " in " + table.file);
        else if (row->second.place != c.place)
            out.push_back(table.At(row->second.where) + ": " + c.key + " is listed under " + row->second.place +
                          " but lies in " + c.place);
    }
    // byKey is complete only after the loop above; a table row whose key is not in it matches no
    // tappable object.
    for (const auto& [key, row] : table.controls)
        if (!byKey.count(key))
            out.push_back(table.At(row.where) + ": " + key +
                          " names no control a player can tap (a stale row: delete it)");
    return out;
}

std::vector<std::string> CheckNameTable(const hl::play::GameModule& game, const hl::ComponentRegistry& registry,
                                        const std::string& assetDir) {
    // The world is given pointers to these locals. They are declared before `made` and so are
    // destroyed after it.
    auto store = hl::MakeMemoryStore();
    hl::SilentSoundOutput sound;
    hl::RecordingBrowser browser;
    hl::RecordingLog log;
    hl::FakeClock clock;
    auto made = hl::play::MakeWorld({store.get(), &sound, &browser, &log, &clock}, assetDir, registry, game);
    auto scenes = made.loader->SceneNames();
    auto holds = [&](const char* scene) { return std::find(scenes.begin(), scenes.end(), scene) != scenes.end(); };
    if (!holds("TitleScene") && !holds("GameScene")) return {};  // other scenes than the game's: nothing to name
    std::vector<TappableControl> controls;
    // One world loads both scenes, the second after the first. TappableControl holds copies of its
    // strings, so the title's entries stay valid once the game scene is loaded.
    for (auto [scene, outside] : {std::pair{"TitleScene", kTitlePlace}, {"GameScene", kFramePlace}}) {
        if (!made.world->LoadSceneNow(scene))
            return {std::string(kNameTableFile) + ": not checked: " + scene + " does not load"};
        auto more = TappableControls(*made.world, outside);
        controls.insert(controls.end(), more.begin(), more.end());
    }
    std::vector<std::string> problems;
    // ItemNames searches the world as the loop left it, with GameScene loaded last; swapping the
    // two scenes would make it look for ItemManager in the title.
    NameTable table = LoadNameTable(assetDir, ItemNames(*made.world), problems);
    // With no rows read, the comparison would add a line for every view and control and bury the
    // real fault. A table read in part still goes through it.
    if (!problems.empty() && table.views.empty() && table.controls.empty()) return problems;  // not a table at all
    auto more = NameTableProblems(table, controls);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

// Item n's name at n - 1, as the scene gives them to ItemManager.
std::vector<std::string> ItemNames(const hl::World& world) {
    std::vector<std::string> names;
    const hl::GameObject* holder = world.Find("ItemManager");
    const auto* items = holder ? holder->GetComponent<ItemManager>() : nullptr;
    // Stops at the first empty name, so a gap ends the list: with items 1, 2 and 4 named, only two
    // names come back and `{item: 4}` is out of range.
    for (int n = 1; items && !items->NameOf(n).empty(); ++n) names.emplace_back(items->NameOf(n));
    return names;
}
