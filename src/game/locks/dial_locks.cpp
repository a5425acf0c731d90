// The dial locks: five picture-dial locks, whose four dials share one picture cycle, and
// three colour-dial locks, whose dials each turn through a cycle of their own and whose
// answer is tested by a check operation of the lock. A dial's position is the picture it
// shows; a picture outside its cycle leaves the dial where it is.
#include <algorithm>
#include <array>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"

using B = ButtonPassManager;

// The answers, by role. Picture dial 1 turns star, bell, tree, stocking; picture dial 2
// the digits 0 to 9; colour dial 1 red, green, blue, yellow; colour dial 2 white, green,
// red, gold. The dials still without art (picture dials 3 to 5, colour dial 3) turn the
// interim pips pictures, whose roles are their two-digit numbers.
const std::array<B::DialLock, 8> B::DialLock::kAll = std::to_array<B::DialLock>({
    {&B::Change1_Go, "Change1_Go", {&B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp},
     {"Change1_Sp", "Change1_Sp", "Change1_Sp", "Change1_Sp"}, 4, 4, {"star", "stocking", "tree", "bell"},
     &MoveManager::t1open, &B::push2, {"APush_Change1_1", "APush_Change1_2", "APush_Change1_3", "APush_Change1_4"},
     &B::Change1_Change, nullptr, nullptr, nullptr},
    {&B::Change2_Go, "Change2_Go", {&B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp},
     {"Change2_Sp", "Change2_Sp", "Change2_Sp", "Change2_Sp"}, 4, 10, {"8", "1", "4", "3"},
     &MoveManager::t4open, &B::push2, {"APush_Change2_1", "APush_Change2_2", "APush_Change2_3", "APush_Change2_4"},
     &B::Change2_Change, nullptr, nullptr, nullptr},
    {&B::Change3_Go, "Change3_Go", {&B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp},
     {"Change3_Sp", "Change3_Sp", "Change3_Sp", "Change3_Sp"}, 4, 6, {"05", "05", "05", "05"},
     &MoveManager::t1open, &B::push2, {"Push_Change3_1", "Push_Change3_2", "Push_Change3_3", "Push_Change3_4"},
     &B::Change3_Change, nullptr, nullptr, nullptr},
    {&B::Change4_Go, "Change4_Go", {&B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp},
     {"Change4_Sp", "Change4_Sp", "Change4_Sp", "Change4_Sp"}, 4, 6, {"05", "05", "05", "05"},
     &MoveManager::t1open, &B::push2, {"Push_Change4_1", "Push_Change4_2", "Push_Change4_3", "Push_Change4_4"},
     &B::Change4_Change, nullptr, nullptr, nullptr},
    {&B::Change5_Go, "Change5_Go", {&B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp},
     {"Change5_Sp", "Change5_Sp", "Change5_Sp", "Change5_Sp"}, 4, 6, {"05", "05", "05", "05"},
     &MoveManager::t1open, &B::push2, {"Push_Change5_1", "Push_Change5_2", "Push_Change5_3", "Push_Change5_4"},
     &B::Change5_Change, nullptr, nullptr, nullptr},
    {&B::Iroiro1_Go, "Iroiro1_Go", {&B::Iroiro1_1_Sp, &B::Iroiro1_2_Sp, &B::Iroiro1_3_Sp, nullptr},
     {"Iroiro1_1_Sp", "Iroiro1_2_Sp", "Iroiro1_3_Sp", nullptr}, 3, 4, {"blue", "yellow", "green", nullptr},
     &MoveManager::t9open, &B::push1, {"APush_Iroiro1_1", "APush_Iroiro1_2", "APush_Iroiro1_3", nullptr}, nullptr,
     "Iroiro1_CHECK", &B::Iroiro1Hiki_Go, "Iroiro1Hiki_Go"},
    {&B::Iroiro2_Go, "Iroiro2_Go", {&B::Iroiro2_1_Sp, &B::Iroiro2_2_Sp, &B::Iroiro2_3_Sp, nullptr},
     {"Iroiro2_1_Sp", "Iroiro2_2_Sp", "Iroiro2_3_Sp", nullptr}, 3, 4, {"red", "gold", "green", nullptr},
     &MoveManager::t12open, &B::Ki_Oto, {"APush_Iroiro2_1", "APush_Iroiro2_2", "APush_Iroiro2_3", nullptr}, nullptr,
     "Iroiro2_CHECK", &B::Iroiro2Hiki_Go, "Iroiro2Hiki_Go"},
    {&B::Iroiro3_Go, "Iroiro3_Go", {&B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp, &B::Iroiro3_3_Sp, &B::Iroiro3_4_Sp},
     {"Iroiro3_1_Sp", "Iroiro3_2_Sp", "Iroiro3_3_Sp", "Iroiro3_4_Sp"}, 4, 6, {"03", "05", "05", "05"},
     &MoveManager::t1open, &B::push2, {"Push_Iroiro3_1", "Push_Iroiro3_2", "Push_Iroiro3_3", "Push_Iroiro3_4"},
     nullptr, "Iroiro3_CHECK", nullptr, nullptr},
});

void ButtonPassManager::DescribeDials(hl::TypeBuilder<ButtonPassManager>& b) {
    for (const DialLock& lock : DialLock::kAll) {
        b.Field(lock.dialsField, lock.dials).AtLeast(lock.dialCount);
        if (lock.wideDials) b.Field(lock.wideDialsField, lock.wideDials).AtLeast(lock.dialCount);
        for (size_t d = 0; d < lock.dialCount; ++d) {
            // The picture dials share one cycle: its field is registered once.
            if (d == 0 || lock.cycles[d] != lock.cycles[d - 1])
                b.Field(lock.cycleFields[d], lock.cycles[d]).AtLeast(lock.cycle);
            b.FieldNamed(lock.cycleFields[d]).HasRole(lock.answer[d], lock.cycle);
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
        if (lock.wideDials) ShowDialWide(lock, d);
    }
    // The answer is tested after every accepted tap, whether or not the dial moved.
    if (lock.check)
        Call(lock.check);
    else
        CheckDials(lock);
    audio.PlayOneShot(this->*lock.sound);
}

void ButtonPassManager::ShowDialWide(const DialLock& lock, size_t dial) {
    hl::GameObject& wide = *(this->*lock.wideDials)[dial];
    if (wide.image) wide.image->picture = (this->*lock.dials)[dial]->image->picture;
}

void ButtonPassManager::CheckDials(const DialLock& lock) {
    // Set only: a miss never lowers the code.
    if (DialsShowAnswer(lock)) buttonNo = 1;
}

bool ButtonPassManager::DialsShowAnswer(const DialLock& lock) const {
    for (size_t d = 0; d < lock.dialCount; ++d) {
        const hl::GameObject* face = (this->*lock.dials)[d].get();
        // The answer's picture: the one of its role in the turning part of the cycle (the
        // scene load made sure there is exactly one).
        const auto& cycle = this->*lock.cycles[d];
        auto end = cycle.begin() + static_cast<std::ptrdiff_t>(std::min(lock.cycle, cycle.size()));
        auto answer = std::find_if(cycle.begin(), end, [&](hl::PictureRef p) { return p && hl::PictureRole(p) == lock.answer[d]; });
        if (answer == end || !face || !face->image || face->image->picture != *answer) return false;
    }
    return true;
}
