// The twelve container openings: each wants one result code from the locks, its progress
// flag still 0 and its further conditions; then it shows the open container.
#include <array>
#include <optional>

#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"

namespace {

using Condition = bool (*)(const MoveManager&, const ItemManager&);

template <int32_t ItemManager::*field>
bool ItemIs1(const MoveManager&, const ItemManager& im) {
    return im.*field == 1;
}

bool HandleTurned(const MoveManager& m, const ItemManager&) { return m.Handle_In == 1; }

// The blue and red balls sit in set places 2 and 6 (entries 1 and 5).
bool SetPlacesFilled(const MoveManager&, const ItemManager& im) {
    return im.Set_In.size() > 5 && im.Set_In[1] != 0 && im.Set_In[5] != 0;
}

struct Opening {
    const char* name;              ///< the tap operation of MoveManager
    std::optional<int32_t> code;   ///< the result code wanted; none: not tested
    Condition beforeFlag;          ///< tested before the flag, or nullptr
    int32_t MoveManager::*flag;    ///< must be 0; set to 1 by the opening
    std::array<Condition, 2> further;  ///< tested after the flag, in order; nullptr: none
    const char* view;              ///< the open container's view
    hl::SoundRef MoveManager::*second;  ///< played right after unlock, or nullptr
};

constexpr double kDisplayDelay = 0.18;

const Opening kOpenings[] = {
    {"AButton_Pass_Open1", 1, nullptr, &MoveManager::t1open, {}, "PREZENTPASSOPEN", nullptr},
    {"AButton_Pass_Open2", 5, nullptr, &MoveManager::t2open, {&ItemIs1<&ItemManager::tama2_In>}, "NIDANSITAOPEN",
     &MoveManager::Ki_Oto},
    {"AButton_Pass_Open3", 5, nullptr, &MoveManager::t3open, {}, "CAPPASSOPEN", nullptr},
    {"AButton_Pass_Open4", 1, nullptr, &MoveManager::t4open,
     {&ItemIs1<&ItemManager::haveItem7>, &ItemIs1<&ItemManager::tama4_In>}, "SUZIPASSOPEN", nullptr},
    {"AButton_Pass_Open5", 1, nullptr, &MoveManager::t5open, {&ItemIs1<&ItemManager::wine_In>}, "TAWAPASSOPEN",
     nullptr},
    {"AButton_Pass_Open6", 5, nullptr, &MoveManager::t6open, {}, "SOTONIDANUEOPEN", &MoveManager::Tana_Oto},
    {"AButton_Pass_Open7", 1, nullptr, &MoveManager::t7open, {&ItemIs1<&ItemManager::fire2_In>}, "CANDLEPASSOPEN",
     nullptr},
    {"AButton_Pass_Open8", 5, nullptr, &MoveManager::t8open, {&HandleTurned}, "SOTONIDANSITAOPEN",
     &MoveManager::Tana_Oto},
    {"AButton_Pass_Open9", 1, nullptr, &MoveManager::t9open, {&ItemIs1<&ItemManager::haveItem19>}, "SANTAPASSOPEN",
     nullptr},
    {"AButton_Pass_Open10", ButtonPassManager::kCakeSolved, nullptr, &MoveManager::t10open, {&ItemIs1<&ItemManager::tama13_In>}, "CAKEPASSOPEN",
     nullptr},
    {"AButton_Pass_Open11", std::nullopt, &SetPlacesFilled, &MoveManager::t11open,
     {&ItemIs1<&ItemManager::tama11_In>}, "ORBPASSOPEN", nullptr},
    {"AButton_Pass_Open12", 1, nullptr, &MoveManager::t12open, {}, "RISUPASSOPEN", &MoveManager::Tana_Oto},
};

// Its code and first condition hold and it is still shut.
bool Ready(const MoveManager& m, const Opening& o) {
    const auto& bp = *m.conect3->GetComponent<ButtonPassManager>();
    const auto& im = *m.conect2->GetComponent<ItemManager>();
    // A state lock whose pieces still show its answer counts as solved, whatever the code.
    if (o.code && bp.buttonNo != *o.code && !bp.StateLockShowsAnswer(o.flag)) return false;
    if (o.beforeFlag && !o.beforeFlag(m, im)) return false;
    return m.*o.flag == 0;
}

bool FurtherHold(const MoveManager& m, const Opening& o) {
    const auto& im = *m.conect2->GetComponent<ItemManager>();
    for (Condition c : o.further)
        if (c && !c(m, im)) return false;
    return true;
}

void Open(MoveManager& m, const Opening& o) {
    auto& bp = *m.conect3->GetComponent<ButtonPassManager>();
    if (!Ready(m, o) || !FurtherHold(m, o)) return;
    m.wallNo = o.view;
    m.Invoke("Display", kDisplayDelay);
    m.audio.PlayOneShot(m.unlock);
    if (o.second) m.audio.PlayOneShot(m.*o.second);
    m.*o.flag = 1;
    bp.buttonNo = 0;
}

}  // namespace

bool OpeningWantsMore(const MoveManager& m, std::string_view operation) {
    for (const Opening& o : kOpenings)
        if (o.name == operation) return Ready(m, o) && !FurtherHold(m, o);
    return false;
}

void DescribeOpenings(hl::TypeBuilder<MoveManager>& b) {
    for (const Opening& o : kOpenings) b.Op(o.name, [&o](MoveManager& m) { Open(m, o); });
}
