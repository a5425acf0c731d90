// Item names: the close-up's label names the item it shows, a pickup names itself over
// its slot for a moment, and the shipped names are the design's.
#include <string>
#include <vector>

#include "inventory_fixture.h"
#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

class ItemNames : public InventoryTest {
protected:
    std::string Label() { return t.Object("NameLabel").text->text; }
    GameObject& Tag() { return t.Object("NameTag"); }
};

struct NameCase {
    std::vector<int> held;
    std::vector<std::string> flags;
    int slot;
    std::string name;
};

// An item that changed is called by its look: the mended key, the emptied tin.
TEST_F(ItemNames, TheCloseUpLabelNamesTheSlotsLatestItemAsItLooksNow) {
    const std::vector<NameCase> cases = {
        {{1}, {}, 1, "Item 1"},           {{1}, {"tama_In"}, 1, "Look 39"},
        {{12}, {"tama12_In"}, 2, "Look 41"}, {{30}, {}, 10, "Item 30"},
        {{23}, {}, 3, "Item 23"},         {{28, 29}, {}, 8, "Look 40"},
        {{}, {}, 4, ""},
    };
    Start();
    for (const NameCase& c : cases) {
        im().All();
        for (int n : c.held) im().HaveItem(n) = 1;
        for (const auto& f : c.flags) Write(f, "1");
        im().item_Flame_Set = c.slot;
        t.Call("ItemManager.Push_About_Item");
        EXPECT_EQ(Label(), c.name) << "slot " << c.slot;
    }
}

TEST_F(ItemNames, ATapInTheCloseUpRenamesTheLabelForWhatItBringsUp) {
    Start();
    Hold({13});
    Write("tama6_In", "1");
    im().item_Flame_Set = 3;
    t.Call("ItemManager.Push_About_Item");  // the stub, shaved: picture 35
    EXPECT_EQ(Label(), "Look 35");
    t.Call("ItemManager.Push_About_Item_Change");
    t.Call("ItemManager.Push_About_Item_Change");  // the taper comes out
    EXPECT_EQ(Label(), "Item 14");
    im().All();
    Hold({12, 21});
    ShowCloseUp(21);
    im().item_Flame_Set = 2;
    t.Call("ItemManager.Push_About_Item_Change");  // the bit into the handle: picture 41
    EXPECT_EQ(Label(), "Look 41");
    EXPECT_EQ(Tag().text->text, "Look 41") << "the new look named over its slot";
}

TEST_F(ItemNames, APickupNamesItselfOverItsSlotForAMoment) {
    Start();
    t.Call("ItemManager.Push_Item16Get");
    ASSERT_TRUE(Tag().IsShown());
    EXPECT_EQ(Tag().text->text, "Item 16");
    EXPECT_EQ(Tag().LocalPosition().y, t.Object("Item6_Icon").LocalPosition().y + 30);
    EXPECT_LE(Tag().LocalPosition().x, 120) << "kept on the tray";
    EXPECT_TRUE(t.world->NeedsFrames()) << "frames run until it goes";
    t.Advance(1.5);
    EXPECT_TRUE(Tag().IsShown());
    t.Call("ItemManager.Push_Item5Get");  // a second pickup takes the tag and its moment
    EXPECT_EQ(Tag().text->text, "Item 5");
    t.Advance(1.5);
    EXPECT_TRUE(Tag().IsShown());
    t.Advance(0.2);
    EXPECT_FALSE(Tag().IsShown());
    t.Call("ItemManager.Push_Item5Get");
    EXPECT_FALSE(Tag().IsShown()) << "an item already held is no pickup";
}

TEST(ShippedItemNames, AreTheDesignsWords) {
    ShippedWorld w;
    ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
    const ItemManager& im = *w.world->Find("ItemManager")->GetComponent<ItemManager>();
    EXPECT_EQ(im.NameOf(16), "Tap crank");
    EXPECT_EQ(im.NameOf(23), "Number candle \"2\"");
    EXPECT_EQ(im.NameOf(30), "Screwdriver card");
    EXPECT_EQ(im.NameOf(31), "");
}

}  // namespace
}  // namespace hl::test
