#pragma once
// ItemManager: the inventory component of the game scene: thirty items in ten slots,
// selection, pickups, the item close-up, item use, the room state items bring about.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"

class ItemManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "ItemManager";
    static void Describe(hl::TypeBuilder<ItemManager>& b);

    // Item states: 0 not yet found, 1 picked up (also after use). KEY_HAVEITEM1..30.
    int32_t haveItem1 = 0, haveItem2 = 0, haveItem3 = 0, haveItem4 = 0, haveItem5 = 0, haveItem6 = 0,
            haveItem7 = 0, haveItem8 = 0, haveItem9 = 0, haveItem10 = 0, haveItem11 = 0, haveItem12 = 0,
            haveItem13 = 0, haveItem14 = 0, haveItem15 = 0, haveItem16 = 0, haveItem17 = 0, haveItem18 = 0,
            haveItem19 = 0, haveItem20 = 0, haveItem21 = 0, haveItem22 = 0, haveItem23 = 0, haveItem24 = 0,
            haveItem25 = 0, haveItem26 = 0, haveItem27 = 0, haveItem28 = 0, haveItem29 = 0, haveItem30 = 0;
    int32_t item_Flame_Set = 0;  ///< selected slot: 0 none, 1 to 10

    // Room state flags, each mirrored under its key.
    int32_t tanaopen_In = 0, tanaopen2_In = 0, key_In = 0, key2_In = 0, fire_In = 0, fire2_In = 0, water_In = 0,
            water2_In = 0, yogore_In = 0, totte_In = 0, totte2_In = 0, candle_In = 0, tama_In = 0, tama2_In = 0,
            tama3_In = 0, tama4_In = 0, tama5_In = 0, tama6_In = 0, tama7_In = 0, tama8_In = 0, tama9_In = 0,
            tama10_In = 0, tama11_In = 0, tama12_In = 0, tama13_In = 0, tama14_In = 0, tama15_In = 0;
    std::vector<int32_t> Panel1_In, Panel2_In;  ///< KEY_PANEL1A..C, KEY_PANEL2A..C
    int32_t rakugaki_In = 0, nezi_In = 0, nezi2_In = 0, wine_In = 0, penti_In = 0, kami_In = 0, Orb_In = 0,
            Kori_in = 0;
    std::vector<int32_t> Set_In;  ///< the set puzzle's places
};
