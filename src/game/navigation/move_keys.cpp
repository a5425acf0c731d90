/*
 * Lists which key name belongs to which integer field of MoveManager, and hands the list out as a
 * read-only span for other code to walk.
 */
#include "game/navigation/move_keys.h"

#include "game/navigation/move_manager.h"

namespace {

using M = MoveManager;

// The pairing exists only here, so a name and its field must stay on the same row: t6open, for
// one, decides which view AASotonidanue opens.
constexpr progress::MirroredKey<M> kMoveKeys[] = {
    {"KEY_T1OPEN", &M::t1open},   {"KEY_T2OPEN", &M::t2open},   {"KEY_T3OPEN", &M::t3open},
    {"KEY_T4OPEN", &M::t4open},   {"KEY_T5OPEN", &M::t5open},   {"KEY_T6OPEN", &M::t6open},
    {"KEY_T7OPEN", &M::t7open},   {"KEY_T8OPEN", &M::t8open},   {"KEY_T9OPEN", &M::t9open},
    {"KEY_T10OPEN", &M::t10open}, {"KEY_T11OPEN", &M::t11open}, {"KEY_T12OPEN", &M::t12open},
    {"KEY_T13OPEN", &M::t13open}, {"KEY_T14OPEN", &M::t14open}, {"KEY_T15OPEN", &M::t15open},
    {"KEY_T16OPEN", &M::t16open}, {"KEY_T17OPEN", &M::t17open}, {"KEY_T18OPEN", &M::t18open},
    {"KEY_T19OPEN", &M::t19open}, {"KEY_T20OPEN", &M::t20open}, {"KEY_T21OPEN", &M::t21open},
    {"KEY_T22OPEN", &M::t22open}, {"KEY_T23OPEN", &M::t23open}, {"KEY_T24OPEN", &M::t24open},
    {"KEY_T25OPEN", &M::t25open}, {"KEY_KAKURE", &M::kakure_In}, {"KEY_UE", &M::ue_In},
    {"KEY_SOTO", &M::soto_In},    {"KEY_HANDLE", &M::Handle_In},
};

}  // namespace

// The span points at a constant array that lasts as long as the program, so a caller may keep it.
std::span<const progress::MirroredKey<M>> MoveKeys() { return kMoveKeys; }
