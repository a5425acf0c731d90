#pragma once
// A game scene for the inventory's tests: the four managers, the ten slot icons with
// their tap controls and erase overlays laid over them, the close-up picture and the coin
// places; everything else ItemManager needs is filled in by the test world.
#include <gtest/gtest.h>

#include <string>

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/field_text.h"
#include "support/test_world.h"

namespace hl::test {

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string fields, objects, kesi;
        for (int s = 1; s <= 10; ++s) {
            std::string n = std::to_string(s);
            t.MakePictures("pics/slot" + n + "_{0..6}.svg");
            fields += "        Item" + n + "_Icon: Item" + n + "_Icon\n";
            fields += "        item" + n + ": \"pics/slot" + n + "_{0..6}.svg\"\n";
            std::string at = "[" + std::to_string(-143 + 72 * ((s - 1) % 5)) + ", " + (s <= 5 ? "-264" : "-339") + "]";
            objects += "  - {name: Item" + n + "_Icon, position: " + at + ", size: [60, 60], image: pics/slot" + n +
                       "_0.svg, tap: [ItemManager.PushItem" + n + "sentaku]}\n";
            kesi += "  - {name: Kesi" + n + ", position: " + at + ", size: [60, 60], image: pics/kesi.svg}\n";
        }
        t.MakePicture("pics/kesi.svg");
        t.MakePictures("pics/about_{0..41}.svg");
        for (int k = 1; k <= 3; ++k) t.MakePictures("pics/coin" + std::to_string(k) + "_{0..3}.svg");
        ASSERT_TRUE(t.LoadGame(R"(
objects:
  - name: ItemManager
    components:
      ItemManager:
)" + fields + R"(        Item_Kesi: [Kesi1, Kesi2, Kesi3, Kesi4, Kesi5, Kesi6, Kesi7, Kesi8, Kesi9, Kesi10]
        About_Item: About_Item
        about_Item: "pics/about_{0..41}.svg"
        About_Item_Name: NameLabel
        PickupName_Go: NameTag
        itemNames: |
)" + ItemNames() + R"(        lookNames: |
)" + LookNames() + R"(
        Coin_Go: [Coin1, Coin2, Coin3]
        Coin_Sp1: "pics/coin1_{0..3}.svg"
        Coin_Sp2: "pics/coin2_{0..3}.svg"
        Coin_Sp3: "pics/coin3_{0..3}.svg"
        CoinHiki_Go: [CoinHiki1, CoinHiki2, CoinHiki3]
)" + objects + kesi + R"(
  - {name: About_Item, position: [0, 300], image: pics/about_0.svg}
  - {name: NameLabel, position: [0, 120], size: [200, 30], text: {text: ""}}
  - {name: NameTag, active: false, size: [120, 24], text: {text: ""}}
  - {name: Coin1, position: [-200, 500], image: pics/coin1_0.svg}
  - {name: Coin2, position: [0, 500], image: pics/coin2_0.svg}
  - {name: Coin3, position: [200, 500], image: pics/coin3_0.svg}
  - {name: CoinHiki1, position: [2000, 2000], image: pics/coin1_0.svg}
  - {name: CoinHiki2, position: [2000, 2000], image: pics/coin2_0.svg}
  - {name: CoinHiki3, position: [2000, 2000], image: pics/coin3_0.svg}
)"));
    }

    /// "Item 1" to "Item 30", one line each, as the scene's name table.
    static std::string ItemNames() {
        std::string lines;
        for (int n = 1; n <= 30; ++n) lines += "          Item " + std::to_string(n) + "\n";
        return lines;
    }

    /// "Look 31" to "Look 41", the later looks' names as the scene gives them.
    static std::string LookNames() {
        std::string lines;
        for (int k = 31; k <= 41; ++k) lines += "          Look " + std::to_string(k) + "\n";
        return lines;
    }

    /// Runs the first frame: scene start, then one tick. Sounds so far are forgotten.
    void Start() {
        t.Frames(1);
        t.sound.played.clear();
    }
    ItemManager& im() { return t.Get<ItemManager>("ItemManager"); }
    MoveManager& mm() { return t.Get<MoveManager>("MoveManager"); }
    void Hold(std::initializer_list<int> items) {
        for (int n : items) im().HaveItem(n) = 1;
    }
    /// Taps the slot's icon (through the hit test), as a player selects it.
    void Select(int slot) { t.Tap("Item" + std::to_string(slot) + "_Icon"); }
    /// The index in the slot's picture array its icon shows.
    int Icon(int slot) {
        return ShownIndex(im().*inventory::kIcon[slot - 1], im().*inventory::kIconPictures[slot - 1], 7);
    }
    /// ItemManager's field by name as text ("tama_In", "Panel1_In[0]", an object's name).
    std::string Read(const std::string& field) { return ReadField(im(), field).value_or("?"); }
    void Write(const std::string& field, const std::string& value) {
        ASSERT_TRUE(WriteField(im(), field, value, *t.world)) << field;
    }
    /// The object an object field of ItemManager links to.
    GameObject& Linked(const std::string& field) { return t.Object(Read(field)); }
    bool Overlay(int slot) { return im().Item_Kesi[slot - 1]->ActiveSelf(); }
    /// The index in `about_Item` of the close-up picture shown.
    int CloseUp() { return ShownIndex(im().About_Item, im().about_Item, 42); }
    void ShowCloseUp(int k) { ShowPicture(im().About_Item, im().about_Item[k]); }
    bool PanelOpen() { return im().Item_Panel->LocalPosition().y == 40 && im().About_Item_Modori->ActiveSelf(); }

    TestWorld t;
};

}  // namespace hl::test
