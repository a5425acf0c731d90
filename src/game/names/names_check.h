#pragma once
// The names check: the names table (name_table.h) against the shipped scenes. It fails on
// a view of the board with no name, a control a player can tap with no name, and a row
// that names nothing there (a stale row), each naming the view or the control. `hearthlight
// --check` and the scene tests run it.
//
//   for (const std::string& problem : CheckNameTable(Hearthlight(), registry, assetDir)) ...
//
// "A control a player can tap" is every object of the title and the game screen whose tap
// control is bound to an operation, enabled or not: more than play::Controls() lists in
// any one state, so no state can show a control without a name.
#include <string>
#include <string_view>
#include <vector>

#include "game/names/name_table.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/play/game_module.h"

/// A control a player can tap, where the house holds it.
struct TappableControl {
    std::string key;    ///< its object's name: the table's key (ControlKey of its Controls() id)
    std::string place;  ///< the view it lies in, or the place given for the rest
    std::string path;   ///< its object's path, for messages
};

/// Every object of the world's scene with a tap control bound to an operation, enabled or
/// not, in tree order. One under `View_ID` (a view's file) or `Sack_ID` (what the climb
/// lays over view ID) lies in view ID; any other gets the place `outside`.
std::vector<TappableControl> TappableControls(const hl::World& world, std::string_view outside);

/// Where `table` and the scenes' `controls` disagree, one line each: a board view without
/// a row, a control without a name, two tappable objects of one name (their key would be
/// ambiguous), a control listed under another place than it lies in, and a row naming no
/// tappable object.
std::vector<std::string> NameTableProblems(const NameTable& table, const std::vector<TappableControl>& controls);

/// The whole check on the assets in `assetDir`: the title and the game screen loaded with
/// `game`'s components (`registry`), the table read with ItemManager's item names, and
/// NameTableProblems; the reader's faults come first. Empty when the table is complete,
/// and for a folder that holds neither scene (the check's own tests, a demo).
std::vector<std::string> CheckNameTable(const hl::play::GameModule& game, const hl::ComponentRegistry& registry,
                                        const std::string& assetDir);

/// Item n's name at n - 1, as the scene gives them to ItemManager; empty without one.
std::vector<std::string> ItemNames(const hl::World& world);
