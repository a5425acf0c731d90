#include "tools/solver/lock_state.h"

#include <algorithm>
#include <optional>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "tools/solver/managers.h"

namespace solver {
namespace {

using B = ButtonPassManager;

// The locks that are not dial locks: their objects and the field that holds their state.
// Their code counts the keys pressed in order, so only an unseen lock is reset.
struct OtherLock {
    const char* name;
    std::vector<hl::ObjectRef> B::*objects;
    hl::ObjectRef B::*object;
    std::vector<int32_t> B::*values;
};
const OtherLock kOtherLocks[] = {
    {"Tentou1_Go", &B::Tentou1_Go, nullptr, &B::Tentou1_In}, {"Tentou2_Go", &B::Tentou2_Go, nullptr, &B::Tentou2_In},
    {"Tentou3_Go", &B::Tentou3_Go, nullptr, &B::Tentou3_In}, {"Tentou4_Go", &B::Tentou4_Go, nullptr, &B::Tentou4_In},
    {"Tika1_Go", &B::Tika1_Go, nullptr, nullptr},           {"Tika2_Go", &B::Tika2_Go, nullptr, nullptr},
    {"Tika3_Go", &B::Tika3_Go, nullptr, nullptr},           {"Tika4_Go", &B::Tika4_Go, nullptr, nullptr},
    {"Candle_Go", &B::Candle_Go, nullptr, &B::Candle_In},   {"Button1_Go", nullptr, &B::Button1_Go, nullptr},
    {"Button2_Go", nullptr, &B::Button2_Go, nullptr},       {"Button3_Go", nullptr, &B::Button3_Go, nullptr},
};

B* Locks(hl::World& world) { return Manager<B>(world); }

// The operation a lock's tap runs, as the controls name it.
std::string Operation(const char* tap) { return std::string(B::kTypeName) + "." + tap; }
MoveManager* Mover(hl::World& world) { return Manager<MoveManager>(world); }

std::vector<hl::GameObject*> ObjectsOf(B& b, const LockPart& part) {
    std::vector<hl::GameObject*> out;
    auto add = [&](const std::vector<hl::ObjectRef>& refs) {
        for (const auto& r : refs) out.push_back(r.get());
    };
    if (part.dialLock >= 0) {
        const B::DialLock& lock = B::DialLock::kAll[static_cast<size_t>(part.dialLock)];
        add(b.*lock.dials);
        // A wider view's look of the dials is reset with them, so it never outlives their state.
        if (lock.wideDials) add(b.*lock.wideDials);
        return out;
    }
    for (const OtherLock& l : kOtherLocks) {
        if (part.name != l.name) continue;
        if (l.objects) add(b.*l.objects);
        if (l.object) out.push_back((b.*l.object).get());
    }
    // A wider view's look of the lamps is reset with them, so it never outlives their state.
    if (part.lampPanel >= 0) {
        const B::LampPanel& panel = B::LampPanel::kToggle[static_cast<size_t>(part.lampPanel)];
        if (panel.wideLamps) add(b.*panel.wideLamps);
    }
    return out;
}

std::vector<int32_t>* ValuesOf(B& b, const LockPart& part) {
    for (const OtherLock& l : kOtherLocks)
        if (part.name == l.name && l.values) return &(b.*l.values);
    return nullptr;
}

void Record(B& b, LockPart& part) {
    for (hl::GameObject* o : ObjectsOf(b, part)) {
        part.active.push_back(o && o->ActiveSelf());
        part.pictures.push_back(o && o->image ? o->image->picture : nullptr);
        if (o && part.view.empty()) part.view = ViewOf(*o);
    }
    if (auto* v = ValuesOf(b, part)) part.values = *v;
}

// The lamps that differ from the answer, each tapped once; a panel on its answer with its
// code not set takes one lamp off and on again, as the test runs after every tap.
std::optional<LockAnswer> LampAnswer(B& b, const MoveManager& m, const LockPart& part) {
    const B::LampPanel& panel = B::LampPanel::kToggle[static_cast<size_t>(part.lampPanel)];
    if (m.*panel.guard) return std::nullopt;
    const std::vector<int32_t>& states = b.*panel.states;
    LockAnswer answer{part.name, {}};
    for (size_t j = 0; j < panel.lampCount && j < states.size(); ++j)
        if ((states[j] != 0) != (panel.answer[j] != 0)) answer.operations.push_back(Operation(panel.taps[j]));
    if (answer.operations.empty()) answer.operations.assign(2, Operation(panel.taps[0]));
    return answer;
}

// A board place's object: "View_" and the view's identifier.
const std::string kViewPrefix = "View_";

// Views (objects named "View_ID") none of whose objects take a tap.
bool TakesTaps(const hl::GameObject& o) {
    if (o.control && !o.control->bindings.empty()) return true;
    for (const auto& child : o.Children())
        if (TakesTaps(*child)) return true;
    return false;
}

void FindLookOnlyViews(const hl::GameObject& o, std::vector<std::string>& out) {
    if (o.Name().starts_with(kViewPrefix)) {
        if (!TakesTaps(o)) out.push_back(o.Name().substr(kViewPrefix.size()));
        return;
    }
    for (const auto& child : o.Children()) FindLookOnlyViews(*child, out);
}

}  // namespace

std::string ViewOf(const hl::GameObject& object) {
    for (const hl::GameObject* o = &object; o; o = o->Parent())
        if (o->Name().starts_with(kViewPrefix)) return o->Name().substr(kViewPrefix.size());
    return {};
}

LockState::LockState(hl::World& world) {
    B* b = Locks(world);
    if (!b) return;
    for (size_t i = 0; i < B::DialLock::kAll.size(); ++i) {
        LockPart part;
        part.name = std::string("dials of ") + B::DialLock::kAll[i].cycleFields[0];
        part.setOnly = true;
        part.dialLock = static_cast<int>(i);
        Record(*b, part);
        parts_.push_back(std::move(part));
    }
    for (const OtherLock& l : kOtherLocks) {
        LockPart part;
        part.name = l.name;
        for (size_t i = 0; i < B::LampPanel::kToggle.size(); ++i)
            if (l.values && l.values == B::LampPanel::kToggle[i].states) {
                part.setOnly = true;
                part.lampPanel = static_cast<int>(i);
            }
        part.cake = l.values == &B::Tentou2_In;
        Record(*b, part);
        parts_.push_back(std::move(part));
    }
    for (const auto& root : world.Roots()) FindLookOnlyViews(*root, lookOnlyViews_);
}

void LockState::Reset(hl::World& world) const {
    if (world.SceneName() != "GameScene") return;
    B* b = Locks(world);
    MoveManager* m = Mover(world);
    if (!b || !m) return;
    for (const LockPart& part : parts_) {
        const bool inView = part.view == m->wallNo;
        // The cake box's lamps and code short of its answer all reach one another: more
        // lamps lit end in its answer or in a miss, which puts out every lamp and clears
        // the code, and lamps lit anew bring the code back, through the plate's view and
        // back again where a lamp's own tap cannot.
        const bool cakeShort = part.cake && m->t10open == 0 && b->buttonNo >= 0 && b->buttonNo < B::kCakeSolved;
        if (inView && !part.setOnly && !cakeShort) continue;
        auto objects = ObjectsOf(*b, part);
        for (size_t i = 0; i < objects.size() && i < part.active.size(); ++i) {
            if (!objects[i]) continue;
            objects[i]->SetActive(part.active[i]);
            if (objects[i]->image) objects[i]->image->picture = part.pictures[i];
        }
        if (auto* v = ValuesOf(*b, part)) *v = part.values;
        if (inView && cakeShort) b->buttonNo = 0;
    }
    if (std::find(lookOnlyViews_.begin(), lookOnlyViews_.end(), m->wallNo) != lookOnlyViews_.end()) b->buttonNo = 0;
}

std::vector<LockAnswer> LockState::Answers(hl::World& world) const {
    std::vector<LockAnswer> out;
    B* b = Locks(world);
    MoveManager* m = Mover(world);
    if (world.SceneName() != "GameScene" || !b || !m || b->buttonNo == 1) return out;
    for (const LockPart& part : parts_) {
        if (part.cake && part.view == m->wallNo) {
            if (m->t10open == 0 && b->buttonNo != B::kCakeSolved) {
                LockAnswer answer{part.name, {}};
                for (const char* tap : B::kCakeAnswerTaps) answer.operations.push_back(Operation(tap));
                out.push_back(std::move(answer));
            }
            continue;
        }
        if (part.lampPanel >= 0 && part.view == m->wallNo) {
            if (auto answer = LampAnswer(*b, *m, part)) out.push_back(std::move(*answer));
            continue;
        }
        if (part.dialLock < 0 || part.view != m->wallNo) continue;
        const B::DialLock& lock = B::DialLock::kAll[static_cast<size_t>(part.dialLock)];
        if (m->*lock.guard) continue;
        LockAnswer answer{part.name, {}};
        auto objects = ObjectsOf(*b, part);
        bool known = true;
        for (size_t d = 0; d < lock.dialCount && known; ++d) {
            const auto& cycle = b->*lock.cycles[d];
            size_t turning = std::min(lock.cycle, cycle.size());
            auto end = cycle.begin() + static_cast<std::ptrdiff_t>(turning);
            auto at = std::find(cycle.begin(), end, objects[d] && objects[d]->image ? objects[d]->image->picture : nullptr);
            auto goal = std::find_if(cycle.begin(), end,
                                     [&](hl::PictureRef p) { return p && hl::PictureRole(p) == lock.answer[d]; });
            if (at == end || goal == end) {
                known = false;
                break;
            }
            size_t turns = (static_cast<size_t>(goal - cycle.begin()) + turning - static_cast<size_t>(at - cycle.begin())) % turning;
            for (size_t t = 0; t < turns; ++t) answer.operations.push_back(Operation(lock.taps[d]));
        }
        // A lock already on its answer needs one tap to test it: a full turn of its first dial.
        if (known && answer.operations.empty())
            for (size_t t = 0; t < std::min(lock.cycle, (b->*lock.cycles[0]).size()); ++t)
                answer.operations.push_back(Operation(lock.taps[0]));
        if (known) out.push_back(std::move(answer));
    }
    return out;
}

}  // namespace solver
