// The dial locks: five picture-dial locks, whose four dials share one picture cycle, and
// three colour-dial locks, whose dials each turn through a cycle of their own and whose
// answer is tested by a check operation of the lock. A dial's position is the picture it
// shows; a picture outside its cycle leaves the dial where it is.
#include <array>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"

using B = ButtonPassManager;

struct ButtonPassManager::DialLock {
    std::vector<hl::ObjectRef> B::*dials;                    ///< dial objects, dial 1 at index 0
    std::array<std::vector<hl::PictureRef> B::*, 4> cycles;  ///< the picture cycle of each dial
    size_t dialCount;                                        ///< dials in the lock
    size_t cycle;                                            ///< entries of a cycle that turn
    std::array<size_t, 4> answer;                            ///< entry each dial shows when solved
    int32_t MoveManager::*guard;                             ///< taps are ignored while it is set
    hl::SoundRef B::*sound;                                  ///< played on every accepted tap
    std::array<const char*, 4> taps;                         ///< tap operations, dial 1 first
    void (B::*change)(int32_t);  ///< picture dials: the lock's operation, by dial index
    const char* check;           ///< colour dials: the check operation run after each turn

    static const std::array<DialLock, 8> kAll;
};

const std::array<B::DialLock, 8> B::DialLock::kAll = {{
    {&B::Change1_Go, {&B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp}, 4, 4, {0, 3, 2, 1},
     &MoveManager::t1open, &B::push2, {"APush_Change1_1", "APush_Change1_2", "APush_Change1_3", "APush_Change1_4"},
     &B::Change1_Change, nullptr},
    {&B::Change2_Go, {&B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp}, 4, 10, {8, 1, 4, 3},
     &MoveManager::t4open, &B::push2, {"APush_Change2_1", "APush_Change2_2", "APush_Change2_3", "APush_Change2_4"},
     &B::Change2_Change, nullptr},
    {&B::Change3_Go, {&B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp}, 4, 6, {5, 5, 5, 5},
     &MoveManager::t1open, &B::push2, {"Push_Change3_1", "Push_Change3_2", "Push_Change3_3", "Push_Change3_4"},
     &B::Change3_Change, nullptr},
    {&B::Change4_Go, {&B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp}, 4, 6, {5, 5, 5, 5},
     &MoveManager::t1open, &B::push2, {"Push_Change4_1", "Push_Change4_2", "Push_Change4_3", "Push_Change4_4"},
     &B::Change4_Change, nullptr},
    {&B::Change5_Go, {&B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp}, 4, 6, {5, 5, 5, 5},
     &MoveManager::t1open, &B::push2, {"Push_Change5_1", "Push_Change5_2", "Push_Change5_3", "Push_Change5_4"},
     &B::Change5_Change, nullptr},
    {&B::Iroiro1_Go, {&B::Iroiro1_1_Sp, &B::Iroiro1_2_Sp, &B::Iroiro1_3_Sp, nullptr}, 3, 4, {2, 3, 1, 0},
     &MoveManager::t9open, &B::push1, {"APush_Iroiro1_1", "APush_Iroiro1_2", "APush_Iroiro1_3", nullptr}, nullptr,
     "Iroiro1_CHECK"},
    {&B::Iroiro2_Go, {&B::Iroiro2_1_Sp, &B::Iroiro2_2_Sp, &B::Iroiro2_3_Sp, nullptr}, 3, 4, {2, 3, 1, 0},
     &MoveManager::t12open, &B::Ki_Oto, {"APush_Iroiro2_1", "APush_Iroiro2_2", "APush_Iroiro2_3", nullptr}, nullptr,
     "Iroiro2_CHECK"},
    {&B::Iroiro3_Go, {&B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp, &B::Iroiro3_3_Sp, &B::Iroiro3_4_Sp}, 4, 6, {3, 5, 5, 5},
     &MoveManager::t1open, &B::push2, {"Push_Iroiro3_1", "Push_Iroiro3_2", "Push_Iroiro3_3", "Push_Iroiro3_4"},
     nullptr, "Iroiro3_CHECK"},
}};

void ButtonPassManager::DescribeDials(hl::TypeBuilder<ButtonPassManager>& b) {
    for (const DialLock& lock : DialLock::kAll) {
        for (size_t d = 0; d < lock.dialCount; ++d) {
            auto dial = static_cast<int32_t>(d);
            if (lock.change)
                b.Op(lock.taps[d], [&lock, dial](B& p) { (p.*lock.change)(dial); });
            else
                b.Op(lock.taps[d], [&lock, dial](B& p) { p.TurnDial(lock, dial); });
        }
        if (lock.check) b.Op(lock.check, [&lock](B& p) { p.CheckDials(lock); });
    }
}

void ButtonPassManager::Change1_Change(int32_t chenge1No) { TurnDial(DialLock::kAll[0], chenge1No); }
void ButtonPassManager::Change2_Change(int32_t chenge2No) { TurnDial(DialLock::kAll[1], chenge2No); }
void ButtonPassManager::Change3_Change(int32_t chenge3No) { TurnDial(DialLock::kAll[2], chenge3No); }
void ButtonPassManager::Change4_Change(int32_t chenge4No) { TurnDial(DialLock::kAll[3], chenge4No); }
void ButtonPassManager::Change5_Change(int32_t chenge5No) { TurnDial(DialLock::kAll[4], chenge5No); }

void ButtonPassManager::TurnDial(const DialLock& lock, int32_t dial) {
    if (Guarded(lock.guard)) return;
    auto d = static_cast<size_t>(dial);
    hl::GameObject& face = *(this->*lock.dials)[d];
    const std::vector<hl::PictureRef>& cycle = this->*lock.cycles[d];
    if (face.image) {
        for (size_t i = 0; i < lock.cycle; ++i) {
            if (face.image->picture != cycle[i]) continue;
            face.image->picture = cycle[(i + 1) % lock.cycle];
            break;
        }
    }
    // The answer is tested after every accepted tap, whether or not the dial moved.
    if (lock.check)
        Call(lock.check);
    else
        CheckDials(lock);
    audio.PlayOneShot(this->*lock.sound);
}

void ButtonPassManager::CheckDials(const DialLock& lock) {
    for (size_t d = 0; d < lock.dialCount; ++d) {
        const hl::GameObject& face = *(this->*lock.dials)[d];
        if (!face.image || face.image->picture != (this->*lock.cycles[d])[lock.answer[d]]) return;
    }
    // Set only: a miss never lowers the code.
    buttonNo = 1;
}
