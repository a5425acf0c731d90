/*
 * Labels controls from a names table that is read on the first request and shared by all copies of
 * the namer, so building the namer reads nothing.
 */
#include "game/names/control_names.h"

#include <memory>

#include "game/inventory/item_manager.h"
#include "game/names/name_table.h"
#include "game/names/names_check.h"
#include "platform/core/component_lookup.h"

namespace {

struct Names {
    std::string assetDir;
    NameTable table;
    bool read = false;
    bool withItems = false;  ///< read with an ItemManager's item names

    void ReadFor(const hl::World& world) {
        const ItemManager* items = hl::FindComponent<ItemManager>(world);
        // A table read without an ItemManager is kept until a world has one, then read once more;
        // after that it stays, even in worlds without one.
        if (read && (withItems || !items)) return;
        std::vector<std::string> problems;
        table = LoadNameTable(assetDir, ItemNames(world), problems);
        read = true;
        withItems = items != nullptr;
    }
};

}  // namespace

hl::play::ControlNamer MakeControlNamer(std::string assetDir) {
    auto names = std::make_shared<Names>();
    names->assetDir = std::move(assetDir);
    return [names](const hl::World& world, const hl::GameObject& control) {
        names->ReadFor(world);
        return std::string(names->table.NameOfControl(control.Name()));
    };
}
