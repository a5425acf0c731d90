// Using items in the room: one table of spots, each row a selected slot, its guards, the
// flag it raises and its sounds. Rows of one handler are tried in order; at most one acts.
#include <array>
#include <set>
#include <string>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"

namespace inventory {
namespace {

// A condition on one flag, met only when the flag equals the value exactly.
struct Guard {
    Flag flag;  ///< nullptr: no guard
    int32_t value;
};

// One possible use of an item at one spot. Rows chain through their flags: AMizu raises water_In,
// which ADanro's slot 5 row needs to raise water2_In, which in turn ADanro's slot 2 row needs to
// raise tama9_In.
struct UseRow {
    const char* handler;
    int slot;  ///< the selected slot it needs; 0: any selection
    std::array<Guard, 2> guards;
    Flag effect;
    int32_t value;                ///< what `effect` becomes
    std::array<Sound, 2> sounds;  ///< in order; nullptr: none
    bool keepsSelection;
    int closeUp;  ///< close-up picture opened afterwards; -1: none
    Obj shownAtOnce;    ///< timed rows: shown at the tap, and `effect` is set by `later` after a second
    const char* later;  ///< nullptr: the effect is immediate
};

// Fills the second guard of rows that need only one; Holds passes over its null flag.
constexpr Guard None{nullptr, 0};

// clang-format off
const UseRow kUses[] = {
    {"AKey_ari", 1, {{{F<&I::key_In>, 0}, None}}, F<&I::key_In>, 1, {&I::unlock, nullptr}, false, -1, nullptr, nullptr},
    {"AKey2_ari", 1, {{{F<&I::key2_In>, 0}, {F<&I::haveItem11>, 1}}}, F<&I::key2_In>, 1, {&I::unlock, nullptr}, false, -1, nullptr, nullptr},
    {"AKesi_ari", 4, {{{F<&I::tama2_In>, 0}, None}}, F<&I::tama2_In>, 1, {&I::yogore_Oto, nullptr}, false, -1, nullptr, nullptr},
    {"AKezuri_ari", 4, {{{F<&I::tama3_In>, 0}, None}}, F<&I::tama3_In>, 1, {&I::Enpitu_Oto, nullptr}, false, 38, nullptr, nullptr},
    {"AKezuri_ari", 3, {{{F<&I::tama6_In>, 0}, {F<&I::haveItem13>, 1}}}, F<&I::tama6_In>, 1, {&I::push1, nullptr}, false, 35, nullptr, nullptr},
    {"AKaki_ari", 4, {{{F<&I::tama4_In>, 0}, {F<&I::tama3_In>, 1}}}, F<&I::tama4_In>, 1, {&I::Enpitu_Oto, nullptr}, false, -1, nullptr, nullptr},
    {"AMizu", 5, {{{F<&I::water_In>, 0}, None}}, F<&I::water_In>, 1, {&I::water_Oto, nullptr}, true, 31, nullptr, nullptr},
    {"ADanro", 5, {{{F<&I::water_In>, 1}, {F<&I::water2_In>, 0}}}, F<&I::water2_In>, 1, {&I::water_Oto, nullptr}, true, -1, nullptr, nullptr},
    {"ADanro", 2, {{{F<&I::water2_In>, 1}, {F<&I::tama9_In>, 0}}}, F<&I::tama9_In>, 1, {&I::tuti_Oto, nullptr}, true, -1, nullptr, nullptr},
    {"AWine_ari", 5, {{{F<&I::wine_In>, 0}, {F<&I::tama5_In>, 1}}}, F<&I::wine_In>, 1, {&I::wine_Oto, nullptr}, false, -1, nullptr, nullptr},
    {"AHandle_ari", 6, {{{F<&I::tama7_In>, 0}, None}}, F<&I::tama7_In>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"AKori_ari", 7, {{{F<&I::tama8_In>, 0}, None}}, F<&I::tama8_In>, 1, {&I::push1, nullptr}, false, -1, O<&I::Tama8Hiki_Go>, "KORI"},
    {"AKugi", 7, {{{F<&I::tama10_In>, 0}, None}}, F<&I::tama10_In>, 1, {&I::Ki_Oto, nullptr}, false, -1, nullptr, nullptr},
    {"ARope", 7, {{{F<&I::tama14_In>, 0}, {F<&I::haveItem27>, 1}}}, F<&I::tama14_In>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"AKori", 0, {{{F<&I::Kori_in>, 1}, None}}, F<&I::Kori_in>, 0, {&I::push1, &I::Tetu_Oto}, true, -1, nullptr, nullptr},
    {"AKori", 8, {{{F<&I::Kori_in>, 0}, None}}, F<&I::Kori_in>, 1, {&I::Tetu_Oto, &I::push1}, false, -1, nullptr, nullptr},
    {"ATKori2", 8, {{{F<&I::tama15_In>, 0}, None}}, F<&I::tama15_In>, 1, {&I::push1, &I::Tetu_Oto}, false, -1, nullptr, nullptr},
    {"AEmeraru", 8, {{{&Entry<&I::Panel1_In, 0>, 0}, None}}, &Entry<&I::Panel1_In, 0>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"AEmeraru", 9, {{{&Entry<&I::Panel1_In, 1>, 0}, None}}, &Entry<&I::Panel1_In, 1>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"AUeCandle_ari", 9, {{{F<&I::tama11_In>, 0}, None}}, F<&I::tama11_In>, 1, {&I::fire_Oto, nullptr}, false, -1, nullptr, nullptr},
    {"AFire", 4, {{{F<&I::fire_In>, 0}, {F<&I::haveItem14>, 1}}}, F<&I::fire_In>, 1, {&I::fire_Oto, nullptr}, true, 33, nullptr, nullptr},
    {"ACandle_ari", 4, {{{F<&I::fire_In>, 1}, {F<&I::fire2_In>, 0}}}, F<&I::fire2_In>, 1, {&I::fire_Oto, nullptr}, false, -1, O<&I::CandleTenka_Go>, "CANDLE"},
    {"ACakei", 3, {{{F<&I::tama13_In>, 0}, {F<&I::haveItem23>, 1}}}, F<&I::tama13_In>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"ANezi", 2, {{{F<&I::nezi_In>, 0}, {F<&I::tama12_In>, 1}}}, F<&I::nezi_In>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
    {"ANezi2", 2, {{{F<&I::nezi2_In>, 0}, {F<&I::tama12_In>, 1}}}, F<&I::nezi2_In>, 1, {&I::push1, nullptr}, false, -1, nullptr, nullptr},
};
// clang-format on

bool Holds(I& im, const UseRow& row) {
    // A row with slot 0 skips this test. AKori uses that to take its piece back whatever is
    // selected, while putting it in needs slot 8.
    if (row.slot != 0 && im.SelectedSlot() != row.slot) return false;
    for (const Guard& g : row.guards)
        if (g.flag && g.flag(im) != g.value) return false;
    return true;
}

// Carries out a row whose conditions Holds has already confirmed; it does not test them again. The
// selection is cleared only after the looks are compared and the sounds are started.
void Act(I& im, const UseRow& row) {
    // Taken before the effect, because raising the flag may change which look the slot has, and
    // the comparison below needs the old one.
    const Look* before = CurrentLook(im, row.slot);
    // A timed row shows its object now but leaves its flag alone, so the guards and the other
    // readers of that flag see the old value until the `later` operation runs.
    if (row.later)
        Show(row.shownAtOnce(im), true);
    else
        row.effect(im) = row.value;
    // An item the use changes (the bottle filled, the taper lit) says its new name over its slot.
    if (const Look* after = CurrentLook(im, row.slot); after && after != before) im.ShowPickupTag(after->picture);
    // Order is kept, so AKori sounds push1 then Tetu_Oto when the piece is taken and the reverse
    // when it is put in.
    for (Sound sound : row.sounds)
        if (sound) im.audio.PlayOneShot(im.*sound);
    if (!row.keepsSelection) im.ClearSelection();
    if (row.later) {
        // Held at 1 through the one-second wait; the `later` operation registered in
        // DescribeItemUse must clear it.
        im.Mover().NoBack_In = 1;
        im.Invoke(row.later, 1.0);
    }
    if (row.closeUp >= 0) im.OpenCloseUp(row.closeUp);
}

// Runs the first row of this handler that holds, and does nothing if none does. Returning after
// one row is essential: with slot 8 selected, AKori's first row sets Kori_in from 1 to 0 and keeps
// the selection, so its second row would then hold and set it straight back to 1.
void UseAt(I& im, const std::string& handler) {
    for (const UseRow& row : kUses)
        if (handler == row.handler && Holds(im, row)) {
            Act(im, row);
            return;
        }
}

}  // namespace

// Registers operations from the table, so a new row needs no extra code here unless it brings a
// new `shownAtOnce` object, whose field must be registered by hand.
void DescribeItemUse(hl::TypeBuilder<I>& b) {
    b.Field("Tama8Hiki_Go", &I::Tama8Hiki_Go).Required();
    b.Field("CandleTenka_Go", &I::CandleTenka_Go).Required();
    std::set<std::string> registered;
    for (const UseRow& row : kUses) {
        // Several handlers, such as ADanro and AEmeraru, have two rows. The set lets only the
        // first register the operation, and UseAt finds the others by name.
        if (registered.insert(row.handler).second)
            b.Op(row.handler, [handler = std::string(row.handler)](I& im) { UseAt(im, handler); });
        // Capturing the row by reference works because kUses has static storage and outlives this
        // loop.
        if (row.later)
            b.Op(row.later, [&row](I& im) {
                // The delayed half of Act. For KORI this sets tama8_In a second after the tap, and
                // from then on RefreshStateObjects shows Tama8_Go.
                row.effect(im) = row.value;
                im.Mover().NoBack_In = 0;
            });
    }
}

}  // namespace inventory
