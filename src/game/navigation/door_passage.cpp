/*
 * Plays the door opening as a chain of timed operations, each of which shows a picture and invokes
 * the next by name. A tap on AButton_Move starts it; MOVE_1 follows after 0.18 and each later step
 * after 0.2, so MOVE_5 comes 0.98 after the tap.
 */
#include "game/navigation/move_manager.h"
#include "game/navigation/navigation_parts.h"
#include "game/transitions/shown_picture.h"

namespace {

// Steps MOVE_2 to MOVE_5: each shows its door picture and schedules the next step.
struct DoorStep {
    const char* name;
    int picture;
    // Must match the name of a registered step, since the chain is linked by these strings alone.
    const char* next;  // null: the door is fully open
};
constexpr DoorStep kDoorSteps[] = {
    {"MOVE_2", 2, "MOVE_3"},
    {"MOVE_3", 3, "MOVE_4"},
    {"MOVE_4", 4, "MOVE_5"},
    {"MOVE_5", 5, nullptr},
};

constexpr double kFirstStepDelay = 0.18;
constexpr double kStepDelay = 0.2;

}  // namespace

void DescribeDoorPassage(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AButton_Move", [](MoveManager& m) {
        m.audio.PlayOneShot(m.open);
        m.Invoke("MOVE_1", kFirstStepDelay);
    });
    b.Op("MOVE_1", [](MoveManager& m) {
        m.Display();
        ShowPicture(m.DoorMove_Go, m.DoorMove_Sp[1]);
        m.Invoke("MOVE_2", kStepDelay);
        m.audio.PlayOneShot(m.Gi_Oto);
    });
    for (const DoorStep& s : kDoorSteps)
        b.Op(s.name, [s](MoveManager& m) {
            ShowPicture(m.DoorMove_Go, m.DoorMove_Sp[s.picture]);
            if (s.next) m.Invoke(s.next, kStepDelay);
        });
}
