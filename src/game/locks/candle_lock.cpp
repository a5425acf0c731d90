// The candle order lock: six candles lit one by one, in the order 1 to 6.
#include <array>

#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/locks/order_prefix.h"
#include "game/navigation/move_manager.h"

namespace {

constexpr std::array kCandleTaps = {"Push_Candle_1", "Push_Candle_2", "Push_Candle_3",
                                    "Push_Candle_4", "Push_Candle_5", "Push_Candle_6"};
constexpr std::array kCandleOrder = {0, 1, 2, 3, 4, 5};
constexpr double kCandleMissDelay = 0.38;

}  // namespace

void ButtonPassManager::DescribeCandles(hl::TypeBuilder<ButtonPassManager>& b) {
    b.Field("Candle_In", &ButtonPassManager::Candle_In).AtLeast(kCandleTaps.size());
    b.Field("Candle_Go", &ButtonPassManager::Candle_Go).AtLeast(kCandleTaps.size());
    for (int32_t c = 0; c < static_cast<int32_t>(kCandleTaps.size()); ++c)
        b.Op(kCandleTaps[static_cast<size_t>(c)], [c](ButtonPassManager& p) { p.Candle_Change(c); });
    b.Op("Candle_Miss", &ButtonPassManager::Candle_Miss);
}

void ButtonPassManager::Candle_Change(int32_t candleNo) {
    // While an item is selected a tap on a candle belongs to the item, not the lock.
    if (Guarded(&MoveManager::t1open) || conect2->GetComponent<ItemManager>()->SelectedSlot() != 0) return;
    auto c = static_cast<size_t>(candleNo);
    if (Candle_In[c] == 0) {
        Candle_Go[c]->SetActive(true);
        Candle_In[c] = 1;
        audio.PlayOneShot(fire);
    }
    // Lit candles must be 1..k with no gap; candle k advances the code only from k - 1,
    // and a wrong step leaves it as it is.
    int lit = locks::LitPrefix(Candle_In, kCandleOrder);
    if (lit <= 0) return;
    if (lit == 1) {
        buttonNo = 1;
    } else if (buttonNo == lit - 1) {
        buttonNo = lit;
    } else if (lit == static_cast<int>(kCandleOrder.size())) {
        Invoke("Candle_Miss", kCandleMissDelay);
    }
}

void ButtonPassManager::Candle_Miss() {
    for (size_t c = 0; c < kCandleOrder.size(); ++c) Candle_In[c] = 0;
    buttonNo = 0;
    for (size_t c = 0; c < kCandleOrder.size(); ++c) Candle_Go[c]->SetActive(false);
}
