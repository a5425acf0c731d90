// The room as the flags say: every state object is shown exactly while its flags are 1,
// refreshed on every frame tick, so a restored game looks like the one that was left.
#include <array>
#include <utility>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"

namespace inventory {
namespace {

/// A container's flag on MoveManager, as a row's flag.
template <int32_t MoveManager::*Flag>
int32_t& Opened(I& im) {
    // Gives a container's flag the same function form as the item flags, so a row of kStates can
    // name either kind. The manager is asked for at each call and not when the table is built, so
    // the table can be a constant that knows no scene.
    return im.Mover().*Flag;
}

// Ties up to three objects to up to two flags. Entries a row leaves out are null by aggregate
// initialization, so short rows need no filler. The row says nothing about how a flag came to be
// set; it is the only link between a flag and what the room shows for it, which makes a new state
// object a matter of one more entry here and its registration in DescribeRoomState.
struct StateRow {
    // A flag with more than three objects is spread over several rows. tama15_In has two rows for
    // its four objects, and fire2_In has three rows, one of them for the candle. Rows with the
    // same flag always agree, so their order does not matter.
    std::array<Obj, 3> objects;  ///< shown and hidden together; nullptr: unused
    // Two flags mean both are needed, not either. The third entry of Panel1_Go appears only when
    // Panel1_In[0] and Panel1_In[1] are both 1, while the first two entries each follow their own
    // flag and stay shown beside it. Panel2_Go differs: its third entry has a flag of its own.
    std::array<Flag, 2> when;    ///< every named flag must be 1; nullptr: unused
};


// clang-format off
const StateRow kStates[] = {
    {{O<&I::Rakugaki_Go>}, {F<&I::rakugaki_In>}},
    {{O<&I::Key_Go>}, {F<&I::key_In>}},
    {{O<&I::Key2_Go>}, {F<&I::key2_In>}},
    {{O<&I::Totte_Go>, O<&I::TotteHiki_Go>}, {F<&I::totte_In>}},
    {{O<&I::Totte2_Go>, O<&I::Totte2Hiki_Go>}, {F<&I::totte2_In>}},
    {{O<&I::Wine_Go>, O<&I::WineHiki_Go>}, {F<&I::wine_In>}},
    {{O<&I::Penti_Go>, O<&I::PentiHiki_Go>}, {F<&I::penti_In>}},
    {{O<&I::Fire_Go>, O<&I::FireHiki_Go>, O<&I::FireHiki_Go2>}, {F<&I::fire_In>}},
    {{O<&I::Fire2_Go>, O<&I::Fire2Hiki_Go>, O<&I::Fire2Hiki_Go2>}, {F<&I::fire2_In>}},
    {{O<&I::Yogore_Go>, O<&I::YogoreHiki_Go>}, {F<&I::yogore_In>}},
    {{O<&I::Tama_Go>, O<&I::TamaHiki_Go>}, {F<&I::tama_In>}},
    {{O<&I::Tama2_Go>, O<&I::Tama2Hiki_Go>}, {F<&I::tama2_In>}},
    {{O<&I::Tama3_Go>, O<&I::Tama3Hiki_Go>}, {F<&I::tama3_In>}},
    {{O<&I::Tama4_Go>, O<&I::Tama4Hiki_Go>}, {F<&I::tama4_In>}},
    {{O<&I::Tama5_Go>, O<&I::Tama5Hiki_Go>}, {F<&I::tama5_In>}},
    {{O<&I::Tama6_Go>, O<&I::Tama6Hiki_Go>}, {F<&I::tama6_In>}},
    {{O<&I::Tama7_Go>, O<&I::Tama7Hiki_Go>}, {F<&I::tama7_In>}},
    {{O<&I::Tama8_Go>}, {F<&I::tama8_In>}},  // its companion is AKori_ari's alone
    {{O<&I::Tama9_Go>, O<&I::Tama9Hiki_Go>}, {F<&I::tama9_In>}},
    {{O<&I::Tama10_Go>, O<&I::Tama10Hiki_Go>}, {F<&I::tama10_In>}},
    {{O<&I::Tama11_Go>, O<&I::Tama11Hiki_Go>, O<&I::Tama11Hiki_Go2>}, {F<&I::tama11_In>}},
    {{O<&I::Tama12_Go>, O<&I::Tama12Hiki_Go>}, {F<&I::tama12_In>}},
    {{O<&I::Tama13_Go>, O<&I::Tama13Hiki_Go>}, {F<&I::tama13_In>}},
    {{O<&I::Tama14_Go>, O<&I::Tama14Hiki_Go>}, {F<&I::tama14_In>}},
    {{O<&I::Tama15_Go>, O<&I::Tama15Hiki_Go>}, {F<&I::tama15_In>}},
    {{O<&I::Tama15Hiki_Go2>, O<&I::Tama15Hiki_Go3>}, {F<&I::tama15_In>}},
    {{&Entry<&I::Panel1_Go, 0>, &Entry<&I::Panel1Hiki_Go, 0>}, {&Entry<&I::Panel1_In, 0>}},
    {{&Entry<&I::Panel1_Go, 1>, &Entry<&I::Panel1Hiki_Go, 1>}, {&Entry<&I::Panel1_In, 1>}},
    {{&Entry<&I::Panel1_Go, 2>, &Entry<&I::Panel1Hiki_Go, 2>}, {&Entry<&I::Panel1_In, 0>, &Entry<&I::Panel1_In, 1>}},
    {{&Entry<&I::Panel2_Go, 0>, &Entry<&I::Panel2Hiki_Go, 0>}, {&Entry<&I::Panel2_In, 0>}},
    {{&Entry<&I::Panel2_Go, 1>, &Entry<&I::Panel2Hiki_Go, 1>}, {&Entry<&I::Panel2_In, 1>}},
    {{&Entry<&I::Panel2_Go, 2>, &Entry<&I::Panel2Hiki_Go, 2>}, {&Entry<&I::Panel2_In, 2>}},
    {{O<&I::Nezi_Go>, O<&I::NeziHiki_Go>}, {F<&I::nezi_In>}},
    {{O<&I::Nezi2_Go>, O<&I::Nezi2Hiki_Go>}, {F<&I::nezi2_In>}},
    {{O<&I::Candle_Go>, O<&I::CandleHiki_Go>, O<&I::CandleHiki_Go2>}, {F<&I::fire2_In>}},
    {{O<&I::FireHiki_Go3>}, {F<&I::fire_In>}},
    {{O<&I::Fire2Hiki_Go3>, O<&I::CandleHiki_Go3>}, {F<&I::fire2_In>}},
    {{&Entry<&I::Kori_Go, 0>, &Entry<&I::Kori_Go, 1>}, {F<&I::Kori_in>}},
    {{&Entry<&I::Kori_Go, 2>}, {F<&I::Kori_in>, F<&I::tama14_In>}},
    {{O<&I::T1openHiki_Go>, O<&I::T1openHiki_Go2>}, {&Opened<&MoveManager::t1open>}},
    {{O<&I::T2openHiki_Go>}, {&Opened<&MoveManager::t2open>}},
    {{O<&I::T3openHiki_Go>}, {&Opened<&MoveManager::t3open>}},
    {{O<&I::T4openHiki_Go>, O<&I::T4openHiki_Go2>}, {&Opened<&MoveManager::t4open>}},
    {{O<&I::T5openHiki_Go>}, {&Opened<&MoveManager::t5open>}},
    {{O<&I::T6openHiki_Go>, O<&I::T6openHiki_Go2>, O<&I::T6openHiki_Go3>}, {&Opened<&MoveManager::t6open>}},
    {{O<&I::T7openHiki_Go>, O<&I::T7openHiki_Go2>}, {&Opened<&MoveManager::t7open>}},
    {{O<&I::T8openHiki_Go>, O<&I::T8openHiki_Go2>, O<&I::T8openHiki_Go3>}, {&Opened<&MoveManager::t8open>}},
    {{O<&I::T9openHiki_Go>, O<&I::T9openHiki_Go2>}, {&Opened<&MoveManager::t9open>}},
    {{O<&I::T10openHiki_Go>, O<&I::T10openHiki_Go2>}, {&Opened<&MoveManager::t10open>}},
    {{O<&I::T11openHiki_Go>, O<&I::T11openHiki_Go2>}, {&Opened<&MoveManager::t11open>}},
    {{O<&I::T12openHiki_Go>, O<&I::T12openHiki_Go2>}, {&Opened<&MoveManager::t12open>}},
};
// clang-format on

}  // namespace

// Sets every listed object from the flags alone, with no memory of the last call, so repeating it
// changes nothing while the flags stand still. An object must not be listed under two different
// conditions, because the later row would win. Objects shown ahead of their flag must stay out of
// the table: Tama8Hiki_Go appears a second before tama8_In is set, and a row for it would hide it
// again during that wait.
void RefreshStateObjects(I& im) {
    for (const StateRow& row : kStates) {
        // Starts true so that the flags can only take it away; a row that named no flag at all
        // would always be shown.
        bool shown = true;
        // The test is for exactly 1, so any other non-zero value hides the objects. A null flag
        // counts as met. Once one flag has failed, the short circuit leaves the remaining one
        // unread. For example, Kori_in at 1 with tama14_In at 0 shows the first two Kori_Go
        // entries and hides the third.
        for (Flag flag : row.when) shown = shown && (!flag || flag(im) == 1);
        // The result is passed on when it is false too, which is how objects disappear again: when
        // AKori sets Kori_in back to 0, all three Kori_Go entries are hidden at the next refresh.
        for (Obj object : row.objects)
            if (object) Show(object(im), shown);
    }
}

// Registers the fields that kStates shows. The two lists are kept by hand, so an object added to
// the table must be added here as well, under the exact name of its field. Tama8Hiki_Go and
// CandleTenka_Go are absent because DescribeItemUse registers them, next to the timed rows that
// show them.
void DescribeRoomState(hl::TypeBuilder<I>& b) {
    // The first entry spells out std::pair and so fixes the type for the whole list; the plain
    // braces after it are converted to that type. Every entry must therefore be a single object
    // field. Order has no effect on the room, as the refresh follows kStates and not this list.
    for (auto [name, field] :
         {std::pair{"Rakugaki_Go", &I::Rakugaki_Go}, {"Key_Go", &I::Key_Go}, {"Key2_Go", &I::Key2_Go}, {"Totte_Go", &I::Totte_Go},
          {"TotteHiki_Go", &I::TotteHiki_Go}, {"Totte2_Go", &I::Totte2_Go}, {"Totte2Hiki_Go", &I::Totte2Hiki_Go},
          {"Wine_Go", &I::Wine_Go}, {"WineHiki_Go", &I::WineHiki_Go}, {"Penti_Go", &I::Penti_Go},
          {"PentiHiki_Go", &I::PentiHiki_Go}, {"Fire_Go", &I::Fire_Go}, {"FireHiki_Go", &I::FireHiki_Go},
          {"Fire2_Go", &I::Fire2_Go}, {"Fire2Hiki_Go", &I::Fire2Hiki_Go}, {"Yogore_Go", &I::Yogore_Go},
          {"YogoreHiki_Go", &I::YogoreHiki_Go}, {"Tama_Go", &I::Tama_Go}, {"TamaHiki_Go", &I::TamaHiki_Go},
          {"Tama2_Go", &I::Tama2_Go}, {"Tama2Hiki_Go", &I::Tama2Hiki_Go}, {"Tama3_Go", &I::Tama3_Go},
          {"Tama3Hiki_Go", &I::Tama3Hiki_Go}, {"Tama4_Go", &I::Tama4_Go}, {"Tama4Hiki_Go", &I::Tama4Hiki_Go},
          {"Tama5_Go", &I::Tama5_Go}, {"Tama5Hiki_Go", &I::Tama5Hiki_Go}, {"Tama6_Go", &I::Tama6_Go},
          {"Tama6Hiki_Go", &I::Tama6Hiki_Go}, {"Tama7_Go", &I::Tama7_Go}, {"Tama7Hiki_Go", &I::Tama7Hiki_Go},
          {"Tama8_Go", &I::Tama8_Go}, {"Tama9_Go", &I::Tama9_Go}, {"Tama9Hiki_Go", &I::Tama9Hiki_Go},
          {"Tama10_Go", &I::Tama10_Go}, {"Tama10Hiki_Go", &I::Tama10Hiki_Go}, {"Tama11_Go", &I::Tama11_Go},
          {"Tama11Hiki_Go", &I::Tama11Hiki_Go}, {"Tama11Hiki_Go2", &I::Tama11Hiki_Go2},
          {"Tama12_Go", &I::Tama12_Go}, {"Tama12Hiki_Go", &I::Tama12Hiki_Go}, {"Tama13_Go", &I::Tama13_Go},
          {"Tama13Hiki_Go", &I::Tama13Hiki_Go}, {"Tama14_Go", &I::Tama14_Go}, {"Tama14Hiki_Go", &I::Tama14Hiki_Go},
          {"Tama15_Go", &I::Tama15_Go}, {"Tama15Hiki_Go", &I::Tama15Hiki_Go}, {"Nezi_Go", &I::Nezi_Go},
          {"NeziHiki_Go", &I::NeziHiki_Go}, {"Nezi2_Go", &I::Nezi2_Go}, {"Nezi2Hiki_Go", &I::Nezi2Hiki_Go},
          {"Candle_Go", &I::Candle_Go}, {"CandleHiki_Go", &I::CandleHiki_Go},
          {"FireHiki_Go2", &I::FireHiki_Go2}, {"Fire2Hiki_Go2", &I::Fire2Hiki_Go2}, {"CandleHiki_Go2", &I::CandleHiki_Go2},
          {"FireHiki_Go3", &I::FireHiki_Go3}, {"Fire2Hiki_Go3", &I::Fire2Hiki_Go3}, {"CandleHiki_Go3", &I::CandleHiki_Go3},
          {"T1openHiki_Go", &I::T1openHiki_Go}, {"T1openHiki_Go2", &I::T1openHiki_Go2}, {"T2openHiki_Go", &I::T2openHiki_Go},
          {"T3openHiki_Go", &I::T3openHiki_Go},
          {"T4openHiki_Go", &I::T4openHiki_Go}, {"T4openHiki_Go2", &I::T4openHiki_Go2},
          {"T5openHiki_Go", &I::T5openHiki_Go}, {"T7openHiki_Go", &I::T7openHiki_Go},
          {"T7openHiki_Go2", &I::T7openHiki_Go2}, {"T6openHiki_Go", &I::T6openHiki_Go},
          {"T6openHiki_Go2", &I::T6openHiki_Go2}, {"T6openHiki_Go3", &I::T6openHiki_Go3},
          {"T8openHiki_Go", &I::T8openHiki_Go}, {"T8openHiki_Go2", &I::T8openHiki_Go2},
          {"T8openHiki_Go3", &I::T8openHiki_Go3}, {"T9openHiki_Go", &I::T9openHiki_Go},
          {"T9openHiki_Go2", &I::T9openHiki_Go2}, {"T10openHiki_Go", &I::T10openHiki_Go},
          {"T10openHiki_Go2", &I::T10openHiki_Go2}, {"T11openHiki_Go", &I::T11openHiki_Go},
          {"T11openHiki_Go2", &I::T11openHiki_Go2}, {"Tama15Hiki_Go2", &I::Tama15Hiki_Go2},
          {"Tama15Hiki_Go3", &I::Tama15Hiki_Go3}, {"T12openHiki_Go", &I::T12openHiki_Go},
          {"T12openHiki_Go2", &I::T12openHiki_Go2}})
        b.Field(name, field).Required();
    // These fields are lists of objects and have a different member type, so they cannot join the
    // loop above. Three is the least length because kStates names entries 0, 1 and 2 of each of
    // them; a row that used a fourth entry would need this number raised with it.
    for (auto [name, field] : {std::pair{"Panel1_Go", &I::Panel1_Go}, {"Panel1Hiki_Go", &I::Panel1Hiki_Go},
                               {"Panel2_Go", &I::Panel2_Go}, {"Panel2Hiki_Go", &I::Panel2Hiki_Go},
                               {"Kori_Go", &I::Kori_Go}})
        b.Field(name, field).AtLeast(3);
}

}  // namespace inventory
