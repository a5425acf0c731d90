// Items follow their state in the shipped game: every change an item goes through, in a
// close-up or by its use on a spot, leaves its slot, its close-up and its name plate
// showing what the item is now.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/field_text.h"
#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

/// One change: the state before it, how it is made, and the item's look after it.
struct Change {
    std::vector<int> held;
    std::vector<std::string> flags;  ///< set to 1 first
    int selected;                    ///< the slot selected when it is made (0: none)
    int shown;                       ///< a close-up tap on this picture; -1: a use on a spot
    std::string use;                 ///< the spot's handler, for a use
    int slot;                        ///< the slot whose item changes
    std::string icon, closeUp, name;  ///< what that slot shows afterwards (files under pictures/items/)
};

// Every row of the close-up's change table, and every use that changes how an item looks.
const std::vector<Change> kChanges = {
    {{1, 3}, {}, 3, 1, "", 1, "icon_01_repaired", "closeup_39", "Star key"},
    {{1, 3}, {}, 1, 3, "", 1, "icon_01_repaired", "closeup_39", "Star key"},
    {{5, 6}, {}, 6, 5, "", 5, "icon_05_open", "closeup_37", "Open wine bottle"},
    {{7}, {}, 0, 7, "", 7, "icon_07", "closeup_07", "Cork"},
    {{13}, {"tama6_In"}, 0, 35, "", 3, "icon_13_shaved", "closeup_35", "Sharpened stub"},
    {{13}, {"tama6_In"}, 0, 34, "", 4, "icon_14", "closeup_14", "Taper"},
    {{12, 21}, {}, 1, 12, "", 2, "icon_12_assembled", "closeup_41", "Screwdriver"},
    {{12, 21}, {}, 2, 21, "", 2, "icon_12_assembled", "closeup_41", "Screwdriver"},
    {{28}, {}, 0, 28, "", 8, "icon_28_open", "closeup_40", "Empty tin"},
    {{4}, {}, 4, -1, "AKezuri_ari", 4, "icon_04_sharpened", "closeup_38", "Sharpened pencil"},
    {{13}, {}, 3, -1, "AKezuri_ari", 3, "icon_13_shaved", "closeup_35", "Sharpened stub"},
    {{5}, {"tama5_In"}, 5, -1, "AWine_ari", 5, "icon_05_empty", "closeup_32", "Empty bottle"},
    {{5}, {"tama5_In", "wine_In"}, 5, -1, "AMizu", 5, "icon_05_water", "closeup_31", "Bottle of water"},
    {{5}, {"tama5_In", "wine_In", "water_In"}, 5, -1, "ADanro", 5, "icon_05_empty", "closeup_32", "Empty bottle"},
    {{14}, {}, 4, -1, "AFire", 4, "icon_14_lit", "closeup_33", "Lit taper"},
};

class ItemLooks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
        w.Frames(1);
    }
    ItemManager& im() { return *w.world->Find("ItemManager")->GetComponent<ItemManager>(); }
    static std::string File(const GameObject& o) {
        std::string path = o.image && o.image->picture ? o.image->picture->path : "";
        return path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
    }
    std::string Text(const char* object) { return w.world->Find(object)->text->text; }
    /// The index in `about_Item` of the close-up picture shown.
    int Shown() {
        const auto& pictures = im().about_Item;
        for (size_t k = 1; k < pictures.size(); ++k)
            if (pictures[k] == im().About_Item->image->picture) return static_cast<int>(k);
        return 0;
    }
    /// Runs the change from a fresh inventory and lets its timed steps end.
    void Make(const Change& c) {
        im().All();
        for (int n : c.held) im().HaveItem(n) = 1;
        for (const auto& f : c.flags) ASSERT_TRUE(WriteField(im(), f, "1", *w.world)) << f;
        im().item_Flame_Set = c.selected;
        if (c.shown >= 0) {
            ShowPicture(im().About_Item, im().about_Item[static_cast<size_t>(c.shown)]);
            im().Call("Push_About_Item_Change");
        } else {
            ASSERT_TRUE(im().Call(c.use)) << c.use;
        }
        w.Frames(150);
    }
    ShippedWorld w;
};

TEST_F(ItemLooks, EveryChangeLeavesTheSlotTheCloseUpAndTheNamePlateShowingTheItemAsItIsNow) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.shown >= 0 ? "a tap on close-up " + std::to_string(c.shown) : c.use);
        Make(c);
        EXPECT_EQ(Text("About_Item_Name"), im().NameOfPicture(Shown()))
            << "the plate names the picture the change left shown";
        EXPECT_EQ(File(*im().SlotIcon(c.slot)), c.icon);
        im().item_Flame_Set = c.slot;
        im().Call("Push_About_Item");
        EXPECT_EQ(File(*im().About_Item), c.closeUp);
        EXPECT_EQ(Text("About_Item_Name"), c.name);
    }
}

TEST_F(ItemLooks, ANewLookIsNamedOverItsSlotAsAPickupIs) {
    im().All();
    im().HaveItem(14) = 1;
    im().item_Flame_Set = 4;
    im().Call("AFire");
    EXPECT_TRUE(w.world->Find("PickupName")->IsShown());
    EXPECT_EQ(Text("PickupName"), "Lit taper");
}

// The table above is held to the game's own: each close-up picture a tap changes, and
// each later look of an item, is walked by a change.
TEST_F(ItemLooks, TheChangesWalkEveryCloseUpRowAndEveryLaterLook) {
    std::set<std::pair<int, int>> walked;
    std::set<int> looks;
    for (const Change& c : kChanges) {
        if (c.shown >= 0) walked.insert({c.shown, c.selected});
        looks.insert(std::stoi(c.closeUp.substr(c.closeUp.size() - 2)));
    }
    for (int k = 1; k < inventory::kCloseUpPictures; ++k) {
        ShowPicture(im().About_Item, im().about_Item[static_cast<size_t>(k)]);
        for (int slot = 0; slot <= inventory::kSlotCount; ++slot)
            if (inventory::CloseUpTapRuns(im(), slot) && !walked.count({k, slot}) &&
                !(slot != 0 && inventory::CloseUpTapRuns(im(), 0) && walked.count({k, 0}))) {
                ADD_FAILURE() << "no change walks a tap on close-up " << k << " with slot " << slot << " selected";
                break;
            }
    }
    for (int slot = 1; slot <= inventory::kSlotCount; ++slot)
        for (int stage = 1; stage <= 3; ++stage)
            for (const inventory::Look& look : inventory::LooksOf(slot, stage))
                EXPECT_TRUE(look.when.empty() || looks.count(look.picture)) << "no change ends in look " << look.picture;
}

}  // namespace
}  // namespace hl::test
