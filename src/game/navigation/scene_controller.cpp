#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/hints/hint_marks.h"
#include "game/inventory/item_manager.h"
#include "game/menu/menu_parts.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/navigation_parts.h"
#include "game/navigation/view_board.h"
#include "platform/core/world.h"

namespace {

using M = MoveManager;

// Overlays sit in a layer over the visible view: at the origin they cover it, parked they are out of sight.
constexpr hl::Vec3 kOverView{0, 0, 0};
constexpr hl::Vec3 kParked{2000, 312, 0};
constexpr hl::Vec3 kLeftRightBackPlace{-500, -170, 0};

struct HearthOverlay {
    hl::ObjectRef M::*overlay;
    std::string_view view;
};
constexpr HearthOverlay kHearthOverlays[] = {
    {&M::PIrori1_Go, "DANRO"},
    {&M::PIrori2_Go, "MAE"},
    {&M::PIrori3_Go, "CAP"},
};

// The views out of doors, where the snow overlay falls: the roof and the tower, the
// veranda's close views (BERANDA draws its own) and what stands on the roof and the veranda
// with the night behind it.
constexpr std::string_view kSnowViews[] = {
    "UE",        "BENTI",         "UETUKUE",  "TOU",          "TOUUE",    "TOUUP",         "ENTOTU",
    "SANTAPASS", "SANTAPASSOPEN", "CAKEPASS", "CAKEPASSOPEN", "HOUSE",    "HOUSEOPEN",     "HIDARI",
    "SOTONIDAN", "RISU",          "HANDLE1",  "HANDLE2",      "OKEMARU",  "ROPE",          "SUZI",
    "CAKE",      "CAKEOPEN",      "CANDLE",   "CANDLEUP",     "CANDLEPASS", "CANDLEPASSOPEN", "SOTOTUKUE",
    "SOUTI1",    "SOUTI2",        "SOTONIDANUEPASS", "SOTONIDANUEOPEN", "SOTONIDANSITAPASS", "SOTONIDANSITAOPEN"};

bool Shows(const hl::ObjectRef& holder, hl::PictureRef picture) {
    return holder->image && holder->image->picture == picture;
}

}  // namespace

void ShowView(MoveManager& m, std::string_view view) {
    m.wallNo = view;
    m.Display();
}

void MoveManager::OnStart() {
    progress::Restore(world().Store(), MoveKeys(), *this);
    RestoreMusicSetting(*this);
    audio = gameObject().GetSoundPlayer();
    conect2 = world().Find("ItemManager");
    conect3 = world().Find("ButtonPassManager");
    conect4 = world().Find("AdmobReward");
    ShowView(*this, kFirstView);
    if (Handle_In == 1) Call("TREE_1");
}

void MoveManager::OnTick() {
    const ItemManager& items = *conect2->GetComponent<ItemManager>();
    PMove_Go->SetLocalPosition(kParked);
    for (const HearthOverlay& h : kHearthOverlays)
        (this->*h.overlay)->SetLocalPosition(wallNo == h.view && items.water2_In == 0 ? kOverView : kParked);
    bool snow = std::find(std::begin(kSnowViews), std::end(kSnowViews), wallNo) != std::end(kSnowViews);
    PYuki_Go->SetLocalPosition(snow ? kOverView : kParked);
    progress::Save(world().Store(), MoveKeys(), *this);
    LeftRightBack->SetLocalPosition(kLeftRightBackPlace);
    if (BGMOFF_In == 1) BGM->SetActive(false);
    if (BGMOFF_In == 0) BGM->SetActive(true);
    No_Back->SetActive(NoBack_In == 1 || NoBack2_In == 1);
    const std::vector<hl::PictureRef>& pages = WalkthroughPages(*this);
    KouryakuPageButton1_Go->SetActive(!Shows(Kouryaku_Go, pages.front()));
    KouryakuPageButton2_Go->SetActive(!Shows(Kouryaku_Go, pages.back()));
    Candle_Go->SetActive(ue_In == 1);
    DoorUnlock_Go->SetActive(door == 1);
    LeftRightBack->SetActive(wallNo != "UE");
}

// The one place the board moves: a view shown here counts as seen for the hints.
void MoveManager::Display() {
    if (wallNo.empty()) return;
    auto at = BoardPosition(wallNo);
    if (!at) return;
    move->SetLocalPosition({at->x, at->y, 0});
    hints::MarkSeen(world().Store(), wallNo);
}

void MoveManager::All() {
    for (const auto& key : MoveKeys()) key.In(*this) = 0;
}

void DescribeNavigation(hl::TypeBuilder<MoveManager>& b) {
    DescribeBack(b);
    DescribeHotspots(b);
    DescribeDoorPassage(b);
}
