#include "tools/solver/player.h"

#include <algorithm>
#include <stdexcept>

#include "game/hints/hint_marks.h"
#include "game/hints/progress_part.h"
#include "game/inventory/item_keys.h"
#include "game/inventory/item_manager.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/move_manager.h"
#include "tools/solver/managers.h"
#include "tools/solver/selection.h"
#include "tools/solver/unseen_state.h"

namespace solver {
namespace {

using hl::play::Control;
using hl::play::Game;
using hl::play::Snapshot;

// A tap whose effects have not settled after a minute of game time never will.
constexpr int kSettleBound = 60 * 60;

bool AtFinalScreen(hl::World& world) {
    auto* m = Manager<MoveManager>(world);
    return m && m->OPENURL_Gamen && m->OPENURL_Gamen->IsShown();
}

std::string ViewShown(hl::World& world) {
    if (world.SceneName() != "GameScene") return world.SceneName();
    auto* m = Manager<MoveManager>(world);
    return m ? m->wallNo : std::string();
}

std::string Describe(const Control& c) {
    std::string ops;
    for (const auto& op : c.operations) ops += (ops.empty() ? "" : ", ") + op;
    return "tap " + c.id + " (" + ops + ")";
}

bool Bound(const Control& c, const std::string& operation) {
    return std::find(c.operations.begin(), c.operations.end(), operation) != c.operations.end();
}

const Control* FindControl(const std::vector<Control>& controls, const std::string& operation) {
    for (const Control& c : controls)
        if (Bound(c, operation)) return &c;
    return nullptr;
}

// The action played with another slot selected first.
std::string WithSlot(int slot, const std::string& action) {
    return "select slot " + std::to_string(slot) + ", then " + action;
}

// The store with the mark of a stored game, as every game that was entered has it, and
// without the hint marks (ForgetHintMarks).
hl::PrefEntries Stored(hl::PrefEntries store) {
    std::erase_if(store, [](const auto& e) { return e.first == "KEY_DATE2" || hints::IsHintMark(e.first); });
    store.emplace_back("KEY_DATE2", 1);
    std::sort(store.begin(), store.end());
    return store;
}

// What the store keeps for the hints (the views seen, the hints used) is read only by the
// hint panel, which the search never opens: kept, it would tell apart states that play alike.
void ForgetHintMarks(hl::play::Game& game) {
    game.Store().EraseIf([](std::string_view key) { return hints::IsHintMark(key); });
}

// The progress the managers' fields hold, as their next frame would save it.
template <class T, class Keys>
void AddFields(hl::World& world, Keys keys, std::string& out) {
    T* owner = Manager<T>(world);
    for (const auto& k : keys) out += owner && k.In(*owner) == 1 ? '1' : '0';
}
std::string FieldsProgress(hl::World& world) {
    std::string out;
    AddFields<MoveManager>(world, MoveKeys(), out);
    AddFields<ItemManager>(world, ItemReadKeys(), out);
    return out;
}

void TapOperation(Game& game, const std::string& operation) {
    std::vector<Control> controls = game.Controls();
    const Control* c = FindControl(controls, operation);
    if (!c) throw std::runtime_error("no reachable control for " + operation + " on " + game.world().SceneName());
    game.Tap(*c);
    if (!game.Settle(kSettleBound * 10).calm) throw std::runtime_error(operation + " has not settled");
}

}  // namespace

Player::Player(const hl::play::GameSetup& setup, const SearchOptions& options, RestartCache& restarts)
    : game_(setup), continued_(setup), options_(options), restarts_(restarts) {
    if (options.startStore.empty()) {
        TapOperation(game_, "TitleManager.PushNewGame");
    } else {
        game_.Store().Assign(Stored(options.startStore));
        game_.Restart();
        TapOperation(game_, "TitleManager.PushLoadGame");
    }
    if (game_.world().SceneName() != "GameScene") throw std::runtime_error("the start did not enter the game scene");
    abstractions_ = std::make_unique<Abstractions>(game_.world());
}

Snapshot Player::Start() {
    Forget(game_.world());
    ForgetHintMarks(game_);
    return game_.Snap();
}

bool Player::AtGoal() { return AtFinalScreen(game_.world()); }

std::string Player::View() { return ViewShown(game_.world()); }

std::string Player::Progress() { return hints::ProgressOf(game_.Store()); }

void Player::Share(const StatePacker& packer, const std::unordered_map<uint64_t, int32_t>& known) {
    packer_ = &packer;
    known_ = &known;
}

std::vector<Step> Player::Expand(const std::string& packed) {
    std::vector<Step> out;
    const Snapshot state = packer_->Unpack(packed);
    PutBack(state);
    at_ = state.Hash();  // what follows only looks, up to the first action
    std::vector<Control> controls = game_.Controls();
    // Each control's slot, asked while its object is there: putting the state back for
    // an action may load the scene anew (an ad released since, snapshot.h).
    std::vector<int> slotOf;
    for (const Control& c : controls) slotOf.push_back(SlotOf(game_.world(), c.object));
    std::vector<LockAnswer> answers = abstractions_->Locks().Answers(game_.world());
    const std::vector<int> slots = SelectableSlots(game_.world());
    const hl::PrefEntries settledStore = game_.Store().Entries();
    // Each store a quit could leave, with the tap whose sequence saved it (none: as it stands).
    quitStores_ = {{settledStore, ""}};
    quitSeen_ = {StoreHash(settledStore)};

    bool slotPlayed = false;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (Skipped(c)) continue;
        // Slot taps that cannot lead anywhere new (docs/solver.md): an empty slot's does
        // nothing; with the selection abstracted, a tap on another selectable slot leads
        // back to this state; with nothing selected, every selectable slot's tap leads
        // to one state, so the first is played.
        if (int slot = slotOf[i]) {
            if (!SlotShowsItem(game_.world(), slot) || !slots.empty() || slotPlayed) continue;
            slotPlayed = true;
        }
        PlayControl(state, c, slots, out);
    }
    for (const LockAnswer& a : answers) {
        // Only a lock whose dials a finger can reach now (no close-up over them).
        if (std::all_of(a.operations.begin(), a.operations.end(),
                        [&](const std::string& op) { return FindControl(controls, op); }))
            PlayAnswer(state, a, controls, slots, out);
    }
    PlayQuits(out);
    return out;
}

bool Player::Skipped(const Control& c) const {
    for (const auto& op : c.operations)
        if (std::find(options_.skipOperations.begin(), options_.skipOperations.end(), op) !=
            options_.skipOperations.end())
            return true;
    return false;
}

// The first tap hits the control where it was found; with another slot selected it is
// looked up again (the frame, which is a control too, moves with the selection).
// Close-up taps that come back to this state with some slot selected are not played
// with it (unseen_state.h).
void Player::PlayControl(const Snapshot& state, const Control& c, const std::vector<int>& slots,
                         std::vector<Step>& out) {
    std::function<bool(int)> comesBack;
    if (Bound(c, "ItemManager.Push_About_Item"))
        comesBack = [&](int slot) { return FrameTapComesBack(game_.world(), slot); };
    else if (Bound(c, "ItemManager.Push_About_Item_Change"))
        comesBack = [&](int slot) { return PictureTapDoesNothing(game_.world(), slot); };
    PlayAll(state, slots, Describe(c), {ActionTaps::Kind::Tap, 0, {c.id}}, out, comesBack, [&](bool first, const std::string& action) {
        if (first)
            game_.Tap(c);
        else if (!game_.Tap(c.id))
            return false;
        SettleRecordingQuits(action);
        return true;
    });
}

// The lock's taps one by one, each looked up again and settled.
void Player::PlayAnswer(const Snapshot& state, const LockAnswer& a, const std::vector<Control>& controls,
                        const std::vector<int>& slots, std::vector<Step>& out) {
    ActionTaps play{ActionTaps::Kind::Answer, 0, {}};
    for (const std::string& op : a.operations) play.controls.push_back(FindControl(controls, op)->id);
    const std::string taps = std::to_string(a.operations.size());
    PlayAll(state, slots, "work " + a.lock + " to its answer (" + taps + " taps)", play, out, {},
            [&](bool, const std::string&) {
                for (const std::string& op : a.operations) {
                    std::vector<Control> now = game_.Controls();
                    const Control* c = FindControl(now, op);
                    if (!c) throw std::runtime_error("no control to tap for " + op);
                    game_.Tap(*c);
                    Settle();
                }
                return true;
            });
}

// A quit and continue from each store the state's actions could leave.
void Player::PlayQuits(std::vector<Step>& out) {
    for (size_t i = 0; i < quitStores_.size(); ++i) {
        Step step(i == 0 ? "quit and continue" : "quit and continue in the middle of: " + quitStores_[i].second);
        step.play.kind = i == 0 ? ActionTaps::Kind::Quit : ActionTaps::Kind::QuitMidway;
        try {
            Continued c = Continue(quitStores_[i].first);
            step.hash = c.hash;
            step.state = std::move(c.state);
            step.view = std::move(c.view);
            step.progress = std::move(c.progress);
        } catch (const std::exception& e) {
            step.fault = e.what();
        }
        out.push_back(std::move(step));
    }
}

// Plays one action from `state` and adds where it leads to `out`: once with the
// selection as the state has it, and when `slots` offers others (selection.h), again
// with each of them if a rule read the selection on the way. If none did, the others'
// outcomes are the first one's with their own slot selected. `act` does the taps and
// settles; it gets whether it is the first play and the action's name, and returns
// false when the action cannot be done with that selection. `play` is what it taps; each
// step also names the item selected for it where a rule read the selection.
//
// `comesBack`, when given, tells for a slot whether the action with it selected leads
// back to the state unchanged; the action reads the selection, and is played with each
// slot it does not come back with.
template <typename Act>
void Player::PlayAll(const Snapshot& state, const std::vector<int>& slots, const std::string& action,
                     const ActionTaps& play, std::vector<Step>& out, const std::function<bool(int)>& comesBack,
                     Act act) {
    const int taps = static_cast<int>(play.controls.size());
    Step first(action);
    first.taps = taps;
    first.play = play;
    SelectionUse before{}, after{};
    int selected = 0;  // as the state has it
    bool read = true, wrote = false, played = false;
    std::vector<int> back;  // the slots it comes back with, asked of the state itself
    auto isBack = [&](int slot) { return std::find(back.begin(), back.end(), slot) != back.end(); };
    try {
        PutBack(state);
        selected = Selected(game_.world());
        if (comesBack) {
            for (int slot : slots)
                if (comesBack(slot)) back.push_back(slot);
            if (slots.empty() && comesBack(selected)) back.push_back(selected);
        }
        if (!isBack(selected)) {
            const int item = SelectedItem(game_.world());
            before = UseOfSelection(game_.world());
            act(true, action);
            after = UseOfSelection(game_.world());
            read = after.reads != before.reads;
            if (read) first.item = item;
            wrote = after.writes != before.writes;
            played = true;
        }
    } catch (const std::exception& e) {
        first.fault = e.what();
        out.push_back(std::move(first));
        return;
    }
    if (played && (slots.empty() || (wrote && !read))) {
        Finish(first);
        out.push_back(std::move(first));
        return;
    }
    if (read) {
        if (played) {
            Finish(first);
            out.push_back(std::move(first));
        }
        for (int slot : slots) {
            if (slot == selected) continue;
            if (isBack(slot)) continue;
            Step step(WithSlot(slot, action));
            step.taps = taps + 1;
            step.play = play;
            step.play.slot = slot;
            try {
                PutBack(state);
                Select(game_.world(), slot);
                step.item = SelectedItem(game_.world());
                if (!act(false, step.action)) continue;
                Finish(step);
            } catch (const std::exception& e) {
                step.fault = e.what();
            }
            out.push_back(std::move(step));
        }
        return;
    }
    // No rule touched the selection: every slot's outcome is this world with that slot
    // selected. Those the outcome still lets the selection move among are one state.
    const std::vector<int> slotsAfter = Finish(first);
    auto merged = [&](int slot) { return std::find(slotsAfter.begin(), slotsAfter.end(), slot) != slotsAfter.end(); };
    const bool firstMerged = merged(selected);
    const uint64_t firstHash = first.hash;
    out.push_back(std::move(first));
    std::vector<std::pair<int, uint64_t>> derived;  // each other slot's outcome
    for (int slot : slots) {
        if (slot == selected) continue;
        if (firstMerged && merged(slot)) {
            derived.emplace_back(slot, firstHash);
            continue;
        }
        Step step(WithSlot(slot, action));
        step.taps = taps + 1;
        step.play = play;
        step.play.slot = slot;
        Select(game_.world(), slot);
        Finish(step);
        derived.emplace_back(slot, step.hash);
        out.push_back(std::move(step));
    }
    if (options_.checkSelection)
        for (const auto& [slot, hash] : derived) CheckUnread(state, slot, hash, action, act, out);
}

// Plays an action no rule read the selection in again, with `slot` selected, and
// compares with the outcome derived for it: a rule that reads the field past
// SelectedSlot shows here as a fault.
template <typename Act>
void Player::CheckUnread(const Snapshot& state, int slot, uint64_t derived, const std::string& action, Act act,
                         std::vector<Step>& out) {
    Step step(WithSlot(slot, action));
    try {
        PutBack(state);
        Select(game_.world(), slot);
        if (act(false, step.action)) {
            Finish(step);
            if (step.hash == derived) return;
        }
        step.fault = "with this slot selected the action does something else, but no rule read the selection";
    } catch (const std::exception& e) {
        step.fault = std::string("with this slot selected the action fails (") + e.what() +
                     "), but no rule read the selection";
    }
    out.push_back(std::move(step));
}

// Runs frames until the world is calm, noting every store a quit could leave on the way.
void Player::SettleRecordingQuits(const std::string& action) {
    // A quit at any frame of what the tap set going saves the store of that frame.
    uint64_t seenChanges = ~0ull;  // the tap's own frame may have saved already
    Settle([&] {
        if (game_.Store().Changes() == seenChanges) return;
        seenChanges = game_.Store().Changes();
        hl::PrefEntries now = game_.Store().Entries();
        std::erase_if(now, [](const auto& e) { return hints::IsHintMark(e.first); });
        if (quitSeen_.insert(StoreHash(now)).second) quitStores_.emplace_back(std::move(now), action);
    });
}

// Runs frames until the world is calm, calling `beforeFrame` before each. A press
// ends as soon as nothing else is under way (docs/solver.md: it only draws).
template <typename Fn>
void Player::Settle(Fn beforeFrame) {
    hl::World& world = game_.world();
    for (int frames = 0;; ++frames) {
        if (!world.Working()) world.EndPress();
        if (!world.Busy()) return;
        if (frames == kSettleBound) throw std::runtime_error("it has not settled after a minute");
        beforeFrame();
        game_.Frames(1);
    }
}

// Puts the world back to `state` for an action to change it. A world already there
// (after an action that came back to it) is not put back again: it differs only in
// the times and the start marks a snapshot does not compare.
void Player::PutBack(const Snapshot& state) {
    if (at_ != state.Hash()) game_.Restore(state);
    at_ = 0;
}

// Keeps the settled world as the step's state; returns the slots it lets the selection
// move among (selection.h).
std::vector<int> Player::Finish(Step& step) {
    step.goal = AtGoal();
    step.view = View();
    step.progress = hints::ProgressOf(game_.Store());
    std::vector<int> slots = Forget(game_.world());
    ForgetHintMarks(game_);
    // The abstractions leave the store and what the game saves in it alone (docs/solver.md).
    if (game_.world().SceneName() == "GameScene" && FieldsProgress(game_.world()) != step.progress)
        step.fault = "the abstractions changed a field the store keeps";
    Snapshot snapshot = game_.Snap();
    step.hash = snapshot.Hash();
    if (!known_->count(step.hash)) step.state = packer_->Pack(snapshot);
    at_ = step.hash;
    return slots;
}

// A quit and continue is played on a world of its own, opened afresh each time as the
// app would be: a world that went back to the title and into the game again holds the
// surviving objects in another order, and its snapshots would not fit the search's world.
Continued Player::Continue(const hl::PrefEntries& store) {
    uint64_t key = StoreHash(store);
    if (auto known = restarts_.Find(key)) return *known;
    continued_.Store().Assign(Stored(store));
    continued_.Restart();
    TapOperation(continued_, "TitleManager.PushLoadGame");
    if (continued_.world().SceneName() != "GameScene") throw std::runtime_error("continue did not enter the game scene");
    // Locks are not saved: a continued game has them as a new game does.
    abstractions_->Apply(continued_.world(), LockState(continued_.world()));
    ForgetHintMarks(continued_);
    const Snapshot snapshot = continued_.Snap();
    Continued c{snapshot.Hash(), packer_->Pack(snapshot), ViewShown(continued_.world()),
                hints::ProgressOf(continued_.Store())};
    restarts_.Add(key, c);
    return c;
}

}  // namespace solver
