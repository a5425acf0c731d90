#include "game/locks/button_pass_manager.h"

#include <tuple>
#include <utility>

#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "platform/core/world.h"

// Creation defaults; the scene's arrays replace them. Candle_In gets the six entries the
// candle lock indexes.
ButtonPassManager::ButtonPassManager()
    : Tentou1_In(6), Tentou2_In(6), Tentou3_In(6), Tentou4_In(6), Candle_Go(6), Candle_In(6), Change1_Go(4),
      Change2_Go(4), Change3_Go(4), Change4_Go(4), Change5_Go(4), Iroiro1_Go(4), Iroiro1Hiki_Go(4), Iroiro2_Go(4), Iroiro2Hiki_Go(4), Iroiro3_Go(4),
      Tentou1_Go(6), Tentou1Hiki_Go(6), Tentou2_Go(6), Tentou3_Go(6), Tentou3Hiki_Go(6), Tentou4_Go(6), Tika1_Go(6), Tika2_Go(6), Tika3_Go(6),
      Tika4_Go(6), Button1_Sp(5), Button2_Sp(5), Button3_Sp(5), Change1_Sp(6), Change2_Sp(10), Change3_Sp(6),
      Change4_Sp(6), Change5_Sp(6), Iroiro1_1_Sp(6), Iroiro1_2_Sp(6), Iroiro1_3_Sp(6), Iroiro1_4_Sp(6),
      Iroiro2_1_Sp(6), Iroiro2_2_Sp(6), Iroiro2_3_Sp(6), Iroiro2_4_Sp(6), Iroiro3_1_Sp(6), Iroiro3_2_Sp(6),
      Iroiro3_3_Sp(6), Iroiro3_4_Sp(6) {}

void ButtonPassManager::Describe(hl::TypeBuilder<ButtonPassManager>& b) {
    using B = ButtonPassManager;
    b.Field("buttonNo", &B::buttonNo);
    b.Field("conect", &B::conect);
    b.Field("conect2", &B::conect2);
    b.Field("conect3", &B::conect3);
    // Read by no operation.
    b.Field("Iroiro1_4_Sp", &B::Iroiro1_4_Sp);
    b.Field("Iroiro2_4_Sp", &B::Iroiro2_4_Sp);
    for (auto [name, field] : {std::pair{"push1", &B::push1}, {"push2", &B::push2}, {"fire", &B::fire},
                               {"Ki_Oto", &B::Ki_Oto}, {"Suzu_Oto", &B::Suzu_Oto}})
        b.Field(name, field).Required();
    // Set with the scene; played by no operation of this class.
    for (auto [name, field] : {std::pair{"unlock", &B::unlock}, {"open", &B::open}, {"get", &B::get}})
        b.Field(name, field);

    b.Finds<MoveManager>().Finds<ItemManager>();
    b.NeedsSoundPlayer();

    // Each lock registers its own fields (the entries it reads) and its operations.
    DescribeCandles(b);
    DescribeDials(b);
    DescribeLamps(b);
    DescribePressPanels(b);
    DescribeCodePanels(b);
}

void ButtonPassManager::OnStart() {
    audio = gameObject().GetSoundPlayer();
    conect = world().Find("MoveManager");
    conect2 = world().Find("ItemManager");
}

bool ButtonPassManager::StateLockShowsAnswer(int32_t MoveManager::*flag) const {
    // A lock's guard is its container's flag, so the guard names the locks an opening reads.
    for (const DialLock& lock : DialLock::kAll)
        if (lock.guard == flag && DialsShowAnswer(lock)) return true;
    for (const LampPanel& panel : LampPanel::kToggle)
        if (panel.guard == flag && LampsShowAnswer(panel)) return true;
    return false;
}

// The member pointer lets each lock's row name its own flag. The flag is read afresh on each call,
// and any nonzero value counts as set.
bool ButtonPassManager::Guarded(int32_t MoveManager::*flag) const {
    return conect->GetComponent<MoveManager>()->*flag != 0;
}
