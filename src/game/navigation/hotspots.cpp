/*
 * Turns tables of hotspots into operations of MoveManager, one for each row, registered under the
 * row's name. A tap runs the handler of the row's table, which tests the flags the row points to,
 * then shows a view and may play sounds. The flags are read at the moment of the tap, so the same
 * hotspot can lead elsewhere as the game goes on. Two of the transition rows set ue_In and soto_In
 * themselves, and rows in the flag and lock tables test those two.
 */
#include <array>
#include <string_view>

#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/navigation_parts.h"

namespace {

using M = MoveManager;

// Hotspots that simply open their view.
struct PlainHotspot {
    const char* name;
    std::string_view view;
};
constexpr PlainHotspot kPlainHotspots[] = {
    {"APrezentpassup", "PREZENTPASSUP"}, {"ADanro", "DANRO"},
    {"ABook", "BOOK"},                   {"ABookup1", "BOOKUP1"},
    {"ABookup2", "BOOKUP2"},             {"ANidan", "NIDAN"},
    {"ACappassup", "CAPPASSUP"},         {"ANaihu", "NAIHU"},
    {"ANiku1", "NIKU1"},                 {"ANiku2", "NIKU2"},
    {"ASuzipassup", "SUZIPASSUP"},       {"ATawapassup", "TAWAPASSUP"},
    {"AAHandle2", "HANDLE2"},            {"AASuzi", "SUZI"},
    {"AASotonidan", "SOTONIDAN"},        {"AAHidari", "HIDARI"},
    {"AASototukue", "SOTOTUKUE"},        {"AASouti1", "SOUTI1"},
    {"AACandle", "CANDLE"},              {"AACandlepassup", "CANDLEPASSUP"},
    {"AAATobira1", "TOBIRA1"},           {"AAAEmeraru", "EMERARU"},
    {"AAHandlepass", "HANDLEPASS"},      {"AAOkemaru", "OKEMARU"},
    {"AAKibakoup", "KIBAKOUP"},          {"AADaruma", "DARUMA"},
    {"AAHint", "HINT"},                  {"AAKori", "KORI"},
    {"AAACandleup", "CANDLEUP"},         {"AAAUetukue", "UETUKUE"},
    {"AAAHouse", "HOUSE"},               {"AAAHouseopen2", "HOUSEOPEN2"},
    {"AAAEntotu", "ENTOTU"},             {"AAABenti", "BENTI"},
    {"AAABentinezi", "BENTINEZI"},       {"AAABentineziopen", "BENTINEZIOPEN"},
    {"AAACake", "CAKE"},                 {"AAACakeopen", "CAKEOPEN"},
    {"AAACakepassup", "CAKEPASSUP"},     {"AAArisu", "RISU"},
    {"AAATou", "TOU"},                   {"AAATouup", "TOUUP"},
    {"AAATobira2", "TOBIRA2"},           {"AAAAPhoto", "PHOTO"},
};

// Hotspots that open their view only while a flag has a given value; otherwise they
// re-show the current view.
struct FlagHotspot {
    const char* name;
    // A pointer to a member, so the row says which flag to read and the handler applies it to the
    // manager it is given.
    int32_t M::*flag;
    int32_t wanted;
    std::string_view view;
};
// ATukue2 opens TUKUE2 while ue_In is 0, and AAArope opens ROPE only while it is 1. When AAUe sets
// ue_In to 1, the rows that want 0 stop opening their views and the rope starts to.
constexpr FlagHotspot kFlagHotspots[] = {
    {"ASofa1", &M::ue_In, 0, "SOFA1"},           {"ASofa2", &M::ue_In, 0, "SOFA2"},
    {"APrezent1", &M::ue_In, 0, "PREZENT1"},     {"APrezent2", &M::ue_In, 0, "PREZENT2"},
    {"APrezent3", &M::ue_In, 0, "PREZENT3"},     {"APrezent4", &M::ue_In, 0, "PREZENT4"},
    {"ATukue2", &M::ue_In, 0, "TUKUE2"},         {"AASouti2", &M::ue_In, 0, "SOUTI2"},
    {"AAKibako", &M::ue_In, 0, "KIBAKO"},        {"AAArope", &M::ue_In, 1, "ROPE"},
    {"AKabetana", &M::soto_In, 0, "KABETANA"},   {"ASofasita1", &M::soto_In, 0, "SOFASITA1"},
    {"ASofasita2", &M::soto_In, 0, "SOFASITA2"}, {"ATukue", &M::soto_In, 0, "TUKUE"},
    {"ACap", &M::soto_In, 0, "CAP"},             {"ATawa", &M::soto_In, 0, "TAWA"},
    {"AAAAPlant", &M::soto_In, 0, "PLANT"},
};

// Lock close-ups: the lock's flag picks the open view (with its sound) or the locked one.
// A guard, where there is one, must be 0 or the tap does nothing at all.
struct LockHotspot {
    // Take AASotonidanue: with ue_In at 1 the tap is ignored; with ue_In at 0 and t6open at 1 it
    // shows SOTONIDANUEOPEN and plays Tana_Oto; with both at 0 it shows SOTONIDANUEPASS in
    // silence.
    const char* name;
    int32_t M::*guard;  // null: no guard
    int32_t M::*opened;
    std::string_view openView;
    hl::SoundRef M::*openSound;  // null: silent
    std::string_view lockedView;
};
constexpr LockHotspot kLockHotspots[] = {
    {"APrezentpass", nullptr, &M::t1open, "PREZENTPASSOPEN", nullptr, "PREZENTPASS"},
    {"ANidanSita", nullptr, &M::t2open, "NIDANSITAOPEN", &M::Ki_Oto, "NIDANSITAPASS"},
    {"ACappass", &M::soto_In, &M::t3open, "CAPPASSOPEN", nullptr, "CAPPASS"},
    {"ASuzipass", nullptr, &M::t4open, "SUZIPASSOPEN", nullptr, "SUZIPASS"},
    {"ATawapass", nullptr, &M::t5open, "TAWAPASSOPEN", nullptr, "TAWAPASS"},
    {"AASotonidanue", &M::ue_In, &M::t6open, "SOTONIDANUEOPEN", &M::Tana_Oto, "SOTONIDANUEPASS"},
    {"AACandlepass", &M::ue_In, &M::t7open, "CANDLEPASSOPEN", nullptr, "CANDLEPASS"},
    {"AASotonidansita", &M::ue_In, &M::t8open, "SOTONIDANSITAOPEN", &M::Tana_Oto, "SOTONIDANSITAPASS"},
    {"AAASantapass", nullptr, &M::t9open, "SANTAPASSOPEN", nullptr, "SANTAPASS"},
    {"AAACakepass", nullptr, &M::t10open, "CAKEPASSOPEN", nullptr, "CAKEPASS"},
    {"AAAOrbpass", nullptr, &M::t11open, "ORBPASSOPEN", nullptr, "ORBPASS"},
    {"AAARisupass", &M::ue_In, &M::t12open, "RISUPASSOPEN", &M::Tana_Oto, "RISUPASS"},
};

// Needs conect2 to refer to the object that carries the ItemManager. The conditions below go
// through it at each tap, so they see the items as they are then.
const ItemManager& Items(const M& m) { return *m.conect2->GetComponent<ItemManager>(); }

// Hotspots with a condition of another kind, a sound, or both. A failed condition
// re-shows the current view, silently.
struct SoundHotspot {
    const char* name;
    // A plain function pointer, so a condition can capture nothing and must take all it needs from
    // the manager.
    bool (*allowed)(const M&);  // null: always
    std::string_view view;
    // Entries not given are null: `{}` means no sound, and `{&M::Kami_Oto}` leaves the second
    // place empty.
    std::array<hl::SoundRef M::*, 2> sounds;  // played in order; null entries are skipped
};
const SoundHotspot kSoundHotspots[] = {
    {"AAHandle1", [](const M& m) { return m.Handle_In == 0; }, "HANDLE1", {}},
    {"ABookopen", [](const M& m) { return Items(m).key_In == 1; }, "BOOKOPEN", {&M::Kami_Oto}},
    {"AASouti3", [](const M& m) { return Items(m).haveItem20 == 0; }, "SOUTI3", {}},
    {"AAAPreOPEN", [](const M& m) { return Items(m).tama10_In == 1; }, "PREOPEN", {&M::Tana_Oto, &M::Kami_Oto}},
    {"AAAHouseopen", nullptr, "HOUSEOPEN", {&M::Ki_Oto}},
    {"AAASouti3", nullptr, "SOUTI3OPEN", {&M::tetugousi_Oto}},
    {"AAAPreOPEN2", nullptr, "PREOPEN2", {&M::Ki_Oto}},
};

// Hotspots that move through the first frame strip; its middle frame picks the view.
struct TransitionHotspot {
    const char* name;
    hl::SoundRef M::*sound;
    bool soundFirst;       // the sound before the strip starts, or after
    // Set after the strip has been started, so whatever runs within that call still sees the old
    // value.
    int32_t M::*reached;   // set to 1 by the tap; null: none
};
constexpr TransitionHotspot kTransitionHotspots[] = {
    {"AAUe", &M::Kaidan_Oto, true, &M::ue_In},
    {"AAATouue", &M::Kaidan_Oto, false, nullptr},
    {"AAABeranda", &M::tetugousi_Oto, true, &M::soto_In},
};

}  // namespace

// Each handler captures its row by value. Operation names must differ across all five tables,
// since they are registered on the same builder.
void DescribeHotspots(hl::TypeBuilder<MoveManager>& b) {
    for (const PlainHotspot& h : kPlainHotspots) b.Op(h.name, [h](M& m) { ShowView(m, h.view); });
    for (const FlagHotspot& h : kFlagHotspots)
        b.Op(h.name, [h](M& m) {
            // Display runs in either case; only wallNo depends on the flag, so a failed test draws
            // the view the player is already in.
            if (m.*h.flag == h.wanted) m.wallNo = h.view;
            m.Display();
        });
    for (const LockHotspot& h : kLockHotspots)
        b.Op(h.name, [h](M& m) {
            // Leaves before anything is shown, unlike a failed condition in the other tables,
            // which draws the current view again.
            if (h.guard && m.*h.guard != 0) return;
            // Only the value 1 counts as open. This return also keeps the opening sound from
            // playing at a lock that is still closed.
            if (m.*h.opened != 1) return ShowView(m, h.lockedView);
            ShowView(m, h.openView);
            if (h.openSound) m.audio.PlayOneShot(m.*h.openSound);
        });
    for (const SoundHotspot& h : kSoundHotspots)
        b.Op(h.name, [h](M& m) {
            // Returning here skips the sounds along with the view, so a refused tap is silent.
            if (h.allowed && !h.allowed(m)) return m.Display();
            ShowView(m, h.view);
            for (hl::SoundRef M::*sound : h.sounds)
                if (sound) m.audio.PlayOneShot(m.*sound);
        });
    for (const TransitionHotspot& h : kTransitionHotspots)
        b.Op(h.name, [h](M& m) {
            // The two tests are opposites, so the sound plays exactly once, either before or after
            // AAAFADE_0 is called.
            if (h.soundFirst) m.audio.PlayOneShot(m.*h.sound);
            m.Call("AAAFADE_0");
            if (!h.soundFirst) m.audio.PlayOneShot(m.*h.sound);
            if (h.reached) m.*h.reached = 1;
        });
}
