#include "game/inventory/item_manager.h"

// The fields other components read; the inventory work completes the class.
void ItemManager::Describe(hl::TypeBuilder<ItemManager>& b) {
    using I = ItemManager;
    for (auto [name, field] :
         {std::pair{"haveItem7", &I::haveItem7}, {"haveItem19", &I::haveItem19}, {"haveItem20", &I::haveItem20},
          {"haveItem29", &I::haveItem29}, {"item_Flame_Set", &I::item_Flame_Set}, {"key_In", &I::key_In},
          {"fire2_In", &I::fire2_In}, {"water2_In", &I::water2_In}, {"tama2_In", &I::tama2_In},
          {"tama4_In", &I::tama4_In}, {"tama10_In", &I::tama10_In}, {"tama11_In", &I::tama11_In},
          {"tama13_In", &I::tama13_In}, {"wine_In", &I::wine_In}})
        b.Field(name, field);
    b.Field("Set_In", &I::Set_In);
}
