#include "tools/solver/explorer.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "game/navigation/move_manager.h"
#include "tools/solver/lock_state.h"
#include "tools/solver/managers.h"
#include "tools/solver/packed_state.h"
#include "tools/solver/selection.h"
#include "tools/solver/session_places.h"
#include "tools/solver/tree_phase.h"
#include "tools/solver/unseen_state.h"

namespace solver {
namespace {

using hl::play::Control;
using hl::play::Game;
using hl::play::Snapshot;

// A tap whose effects have not settled after a minute of game time never will.
constexpr int kSettleBound = 60 * 60;

uint64_t StoreHash(const hl::PrefEntries& entries) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const auto& [key, value] : entries) {
        for (char ch : key) mix(static_cast<unsigned char>(ch));
        mix(0x100u + static_cast<uint32_t>(value));
    }
    return h;
}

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

// One successor of a state: what was done, how many taps it took, and where it led.
struct Step {
    explicit Step(std::string what) : action(std::move(what)) {}
    std::string action;
    int taps = 1;
    std::string state;  // packed (packed_state.h); empty for a fault and for a state the search knew
    uint64_t hash = 0;  // the state's hash, for the search's index
    bool goal = false;
    std::string view;  // the view it shows
    std::string fault;
};

// Quits and continues are shared by every world: the game they lead to depends only on
// the store. Each is kept as the search keeps states, packed with its hash.
struct Continued {
    uint64_t hash = 0;
    std::string state;  // packed (packed_state.h)
    std::string view;
};

class RestartCache {
public:
    std::optional<Continued> Find(uint64_t store) {
        std::lock_guard lock(mutex_);
        auto it = map_.find(store);
        if (it == map_.end()) return std::nullopt;
        return it->second;
    }
    void Add(uint64_t store, const Continued& c) {
        std::lock_guard lock(mutex_);
        map_.emplace(store, c);
    }
    size_t Size() {
        std::lock_guard lock(mutex_);
        return map_.size();
    }

private:
    std::mutex mutex_;
    std::unordered_map<uint64_t, Continued> map_;
};

// One world that plays states out.
class Player {
public:
    Player(const hl::play::GameSetup& setup, const SearchOptions& options, RestartCache& restarts)
        : game_(setup), continued_(setup), options_(options), restarts_(restarts) {
        if (options.startStore.empty()) {
            TapOperation(game_, "TitleManager.PushNewGame");
        } else {
            game_.Store().Assign(Stored(options.startStore));
            game_.Restart();
            TapOperation(game_, "TitleManager.PushLoadGame");
        }
        if (game_.world().SceneName() != "GameScene") throw std::runtime_error("the start did not enter the game scene");
        locks_ = std::make_unique<LockState>(game_.world());
        unseen_ = std::make_unique<UnseenState>(game_.world());
        places_ = std::make_unique<SessionPlaces>(game_.world());
    }

    Snapshot Start() {
        Forget(game_.world());
        return game_.Snap();
    }
    bool AtGoal() { return AtFinalScreen(game_.world()); }
    std::string View() { return ViewShown(game_.world()); }

    /// Packs the states this player makes, and the states the search knows, which need no
    /// packing (read while players expand, written only between); set before the first Expand.
    void Share(const StatePacker& packer, const std::unordered_map<uint64_t, int32_t>& known) {
        packer_ = &packer;
        known_ = &known;
    }

    std::vector<Step> Expand(const std::string& packed) {
        std::vector<Step> out;
        const Snapshot state = packer_->Unpack(packed);
        PutBack(state);
        at_ = state.Hash();  // what follows only looks, up to the first action
        std::vector<Control> controls = game_.Controls();
        // Each control's slot, asked while its object is there: putting the state back for
        // an action may load the scene anew (an ad released since, snapshot.h).
        std::vector<int> slotOf;
        for (const Control& c : controls) slotOf.push_back(SlotOf(game_.world(), c.object));
        std::vector<LockAnswer> answers = locks_->Answers(game_.world());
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
            // The first tap hits the control where it was found; with another slot selected
            // it is looked up again (the frame, which is a control too, moves with the selection).
            // Close-up taps that come back to this state with some slot selected are not
            // played with it (unseen_state.h).
            std::function<bool(int)> comesBack;
            if (Bound(c, "ItemManager.Push_About_Item"))
                comesBack = [&](int slot) { return FrameTapComesBack(game_.world(), slot); };
            else if (Bound(c, "ItemManager.Push_About_Item_Change"))
                comesBack = [&](int slot) { return PictureTapDoesNothing(game_.world(), slot); };
            PlayAll(state, slots, Describe(c), 1, out, comesBack, [&](bool first, const std::string& action) {
                if (first)
                    game_.Tap(c);
                else if (!game_.Tap(c.id))
                    return false;
                SettleRecordingQuits(action);
                return true;
            });
        }

        for (const LockAnswer& a : answers) {
            // Only a lock whose dials a finger can reach now (no close-up over them).
            if (!std::all_of(a.operations.begin(), a.operations.end(),
                             [&](const std::string& op) { return FindControl(controls, op); }))
                continue;
            const int taps = static_cast<int>(a.operations.size());
            PlayAll(state, slots, "work " + a.lock + " to its answer (" + std::to_string(taps) + " taps)", taps, out, {},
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

        for (size_t i = 0; i < quitStores_.size(); ++i) {
            Step step(i == 0 ? "quit and continue" : "quit and continue in the middle of: " + quitStores_[i].second);
            try {
                Continued c = Continue(quitStores_[i].first);
                step.hash = c.hash;
                step.state = std::move(c.state);
                step.view = std::move(c.view);
            } catch (const std::exception& e) {
                step.fault = e.what();
            }
            out.push_back(std::move(step));
        }
        return out;
    }

private:
    bool Skipped(const Control& c) const {
        for (const auto& op : c.operations)
            if (std::find(options_.skipOperations.begin(), options_.skipOperations.end(), op) !=
                options_.skipOperations.end())
                return true;
        return false;
    }

    // Plays one action from `state` and adds where it leads to `out`: once with the
    // selection as the state has it, and when `slots` offers others (selection.h), again
    // with each of them if a rule read the selection on the way. If none did, the others'
    // outcomes are the first one's with their own slot selected. `act` does the taps and
    // settles; it gets whether it is the first play and the action's name, and returns
    // false when the action cannot be done with that selection.
    //
    // `comesBack`, when given, tells for a slot whether the action with it selected leads
    // back to the state unchanged; the action reads the selection, and is played with each
    // slot it does not come back with.
    template <typename Act>
    void PlayAll(const Snapshot& state, const std::vector<int>& slots, const std::string& action, int taps,
                 std::vector<Step>& out, const std::function<bool(int)>& comesBack, Act act) {
        Step first(action);
        first.taps = taps;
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
                before = UseOfSelection(game_.world());
                act(true, action);
                after = UseOfSelection(game_.world());
                read = after.reads != before.reads;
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
                Step step("select slot " + std::to_string(slot) + ", then " + action);
                step.taps = taps + 1;
                try {
                    PutBack(state);
                    Select(game_.world(), slot);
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
            Step step("select slot " + std::to_string(slot) + ", then " + action);
            step.taps = taps + 1;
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
    void CheckUnread(const Snapshot& state, int slot, uint64_t derived, const std::string& action, Act act,
                     std::vector<Step>& out) {
        Step step("select slot " + std::to_string(slot) + ", then " + action);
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
    void SettleRecordingQuits(const std::string& action) {
        // A quit at any frame of what the tap set going saves the store of that frame.
        uint64_t seenChanges = ~0ull;  // the tap's own frame may have saved already
        Settle([&] {
            if (game_.Store().Changes() == seenChanges) return;
            seenChanges = game_.Store().Changes();
            hl::PrefEntries now = game_.Store().Entries();
            if (quitSeen_.insert(StoreHash(now)).second) quitStores_.emplace_back(std::move(now), action);
        });
    }

    // Runs frames until the world is calm, calling `beforeFrame` before each. A press
    // ends as soon as nothing else is under way (docs/solver.md: it only draws).
    template <typename Fn = void (*)()>
    void Settle(Fn beforeFrame = [] {}) {
        hl::World& world = game_.world();
        for (int frames = 0;; ++frames) {
            if (!world.Working()) world.EndPress();
            if (!world.Busy()) return;
            if (frames == kSettleBound) throw std::runtime_error("it has not settled after a minute");
            beforeFrame();
            game_.Frames(1);
        }
    }

    // The state no result can depend on, put back to a new game's (lock_state.h,
    // session_places.h, unseen_state.h), and the selection to the lowest of the slots it
    // moves among (selection.h), which are returned.
    std::vector<int> Forget(hl::World& world) { return Forget(world, *locks_); }
    std::vector<int> Forget(hl::World& world, const LockState& locks) {
        locks.Reset(world);
        unseen_->Reset(world);
        places_->Reset(world);
        ResetTreePhase(world);
        // Last: the set places decide which slots can be selected.
        std::vector<int> slots = SelectableSlots(world);
        if (!slots.empty()) Select(world, slots.front());
        return slots;
    }

    // Puts the world back to `state` for an action to change it. A world already there
    // (after an action that came back to it) is not put back again: it differs only in
    // the times and the start marks a snapshot does not compare.
    void PutBack(const Snapshot& state) {
        if (at_ != state.Hash()) game_.Restore(state);
        at_ = 0;
    }

    // Keeps the settled world as the step's state; returns the slots it lets the selection
    // move among (selection.h).
    std::vector<int> Finish(Step& step) {
        step.goal = AtGoal();
        step.view = View();
        std::vector<int> slots = Forget(game_.world());
        Snapshot snapshot = game_.Snap();
        step.hash = snapshot.Hash();
        if (!known_->count(step.hash)) step.state = packer_->Pack(snapshot);
        at_ = step.hash;
        return slots;
    }

    // A quit and continue is played on a world of its own, opened afresh each time as the
    // app would be: a world that went back to the title and into the game again holds the
    // surviving objects in another order, and its snapshots would not fit the search's world.
    Continued Continue(const hl::PrefEntries& store) {
        uint64_t key = StoreHash(store);
        if (auto known = restarts_.Find(key)) return *known;
        continued_.Store().Assign(Stored(store));
        continued_.Restart();
        TapOperation(continued_, "TitleManager.PushLoadGame");
        if (continued_.world().SceneName() != "GameScene") throw std::runtime_error("continue did not enter the game scene");
        // Locks are not saved: a continued game has them as a new game does.
        Forget(continued_.world(), LockState(continued_.world()));
        const Snapshot snapshot = continued_.Snap();
        Continued c{snapshot.Hash(), packer_->Pack(snapshot), ViewShown(continued_.world())};
        restarts_.Add(key, c);
        return c;
    }

    // The store with the mark of a stored game, as every game that was entered has it.
    static hl::PrefEntries Stored(hl::PrefEntries store) {
        std::erase_if(store, [](const auto& e) { return e.first == "KEY_DATE2"; });
        store.emplace_back("KEY_DATE2", 1);
        std::sort(store.begin(), store.end());
        return store;
    }

    static void TapOperation(Game& game, const std::string& operation) {
        std::vector<Control> controls = game.Controls();
        const Control* c = FindControl(controls, operation);
        if (!c) throw std::runtime_error("no reachable control for " + operation + " on " + game.world().SceneName());
        game.Tap(*c);
        if (!game.Settle(kSettleBound * 10).calm) throw std::runtime_error(operation + " has not settled");
    }

    Game game_;
    Game continued_;
    const SearchOptions& options_;
    RestartCache& restarts_;
    std::unique_ptr<LockState> locks_;
    std::unique_ptr<UnseenState> unseen_;
    std::unique_ptr<SessionPlaces> places_;
    std::vector<std::pair<hl::PrefEntries, std::string>> quitStores_;
    std::unordered_set<uint64_t> quitSeen_;
    const StatePacker* packer_ = nullptr;
    const std::unordered_map<uint64_t, int32_t>* known_ = nullptr;
    uint64_t at_ = 0;  // the hash of the state the world is exactly in; 0: none known
};

struct Node {
    int32_t parent = -1;  // on a shortest way from the start (set once the search is done)
    int32_t action = -1;  // the action from the parent, an index into the action names
    int32_t depth = -1;   // actions from the start, -1 until known
    int32_t taps = 0;
    int32_t view = -1;    // an index into the names
    bool goal = false;
    bool expanded = false;
};

struct Edge {
    int32_t from, to, action, taps;
};

class Interner {
public:
    int32_t Id(const std::string& s) {
        auto [it, fresh] = ids_.emplace(s, static_cast<int32_t>(names_.size()));
        if (fresh) names_.push_back(s);
        return it->second;
    }
    const std::string& Name(int32_t id) const { return names_[static_cast<size_t>(id)]; }

private:
    std::unordered_map<std::string, int32_t> ids_;
    std::vector<std::string> names_;
};

Trail TrailOf(const std::vector<Node>& nodes, const Interner& names, int32_t id) {
    Trail t;
    t.view = names.Name(nodes[static_cast<size_t>(id)].view);
    for (int32_t n = id; nodes[static_cast<size_t>(n)].parent >= 0; n = nodes[static_cast<size_t>(n)].parent)
        t.actions.push_back(names.Name(nodes[static_cast<size_t>(n)].action));
    std::reverse(t.actions.begin(), t.actions.end());
    return t;
}

// The shortest way (in actions; fewest taps among those) from the start to every state,
// breadth first over the transitions found.
void ShortestWays(std::vector<Node>& nodes, const std::vector<Edge>& edges) {
    std::vector<std::vector<size_t>> out(nodes.size());
    for (size_t e = 0; e < edges.size(); ++e) out[static_cast<size_t>(edges[e].from)].push_back(e);
    nodes[0].depth = 0;
    std::vector<int32_t> layer{0};
    while (!layer.empty()) {
        std::vector<int32_t> next;
        for (int32_t n : layer)
            for (size_t e : out[static_cast<size_t>(n)]) {
                const Edge& edge = edges[e];
                Node& to = nodes[static_cast<size_t>(edge.to)];
                int32_t taps = nodes[static_cast<size_t>(n)].taps + edge.taps;
                if (to.depth < 0) {
                    to = {n, edge.action, nodes[static_cast<size_t>(n)].depth + 1, taps, to.view, to.goal, to.expanded};
                    next.push_back(edge.to);
                } else if (to.depth == nodes[static_cast<size_t>(n)].depth + 1 && taps < to.taps) {
                    to.parent = n;
                    to.action = edge.action;
                    to.taps = taps;
                }
            }
        layer = std::move(next);
    }
}

}  // namespace

SearchResult Search(const hl::play::GameSetup& setup, const SearchOptions& options) {
    RestartCache restarts;
    int threads = std::max(1, options.threads);
    std::vector<std::unique_ptr<Player>> players;
    players.push_back(std::make_unique<Player>(setup, options, restarts));

    std::vector<Node> nodes;
    Interner names;
    std::unordered_map<uint64_t, int32_t> ids;
    std::vector<Edge> edges;
    std::vector<std::pair<int32_t, std::string>> faults;  // the state each happened in, and what
    SearchResult result;

    Snapshot start = players[0]->Start();
    StatePacker packer(start);
    nodes.push_back({-1, -1, 0, 0, names.Id(players[0]->View()), players[0]->AtGoal(), false});
    ids.emplace(start.Hash(), 0);
    for (int i = 1; i < threads; ++i) players.push_back(std::make_unique<Player>(setup, options, restarts));
    for (auto& p : players) p->Share(packer, ids);

    bool bounded = false;
    // The states still to play lie on a stack, played a chunk at a time from its top, so
    // the search goes deep first and holds about depth times breadth snapshots (a
    // breadth-first layer of this game would not fit in memory). Shortest ways are found
    // on the transitions afterwards.
    constexpr size_t kChunk = 512;
    std::vector<std::pair<int32_t, std::string>> pending{{0, packer.Pack(start)}};
    while (!pending.empty()) {
        size_t take = std::min(pending.size(), kChunk);
        std::vector<std::pair<int32_t, std::string>> chunk(std::make_move_iterator(pending.end() - static_cast<long>(take)),
                                                        std::make_move_iterator(pending.end()));
        pending.resize(pending.size() - take);
        std::vector<std::vector<Step>> steps(chunk.size());
        std::vector<std::string> errors(players.size());
        // Each world takes the next state not yet taken, so none waits while another has many.
        std::atomic<size_t> next{0};
        auto work = [&](size_t w) {
            try {
                for (size_t i; (i = next.fetch_add(1)) < chunk.size();)
                    if (!nodes[static_cast<size_t>(chunk[i].first)].goal) steps[i] = players[w]->Expand(chunk[i].second);
            } catch (const std::exception& e) {
                errors[w] = e.what();
            }
        };
        std::vector<std::thread> pool;
        for (size_t w = 1; w < players.size(); ++w) pool.emplace_back(work, w);
        work(0);
        for (auto& t : pool) t.join();
        for (const auto& e : errors)
            if (!e.empty()) throw std::runtime_error("a state could not be played again: " + e);

        for (size_t i = 0; i < chunk.size(); ++i) {
            int32_t from = chunk[i].first;
            nodes[static_cast<size_t>(from)].expanded = true;
            for (Step& s : steps[i]) {
                if (!s.fault.empty()) {
                    faults.emplace_back(from, s.action + ": " + s.fault);
                    continue;
                }
                auto [it, fresh] = ids.emplace(s.hash, static_cast<int32_t>(nodes.size()));
                if (fresh) {
                    nodes.push_back({-1, -1, -1, 0, names.Id(s.view), s.goal, false});
                    if (options.maxStates && nodes.size() > options.maxStates) bounded = true;
                    if (!bounded) pending.emplace_back(it->second, std::move(s.state));
                }
                edges.push_back({from, it->second, names.Id(s.action), s.taps});
            }
        }
        if (options.progress) options.progress(nodes.size(), restarts.Size(), pending.size());
    }

    result.complete = !bounded;
    result.states = nodes.size();
    result.transitions = edges.size();
    result.restartsPlayed = restarts.Size();
    ShortestWays(nodes, edges);
    // A fault's trail is the way to the state it happened in, then the action itself.
    for (const auto& [state, what] : faults) {
        Trail t = TrailOf(nodes, names, state);
        t.actions.push_back(what);
        result.faults.push_back(std::move(t));
    }

    // The states from which the final screen (or, in a bounded search, a state not
    // explored) can still be reached, walking the transitions backwards.
    std::vector<std::vector<int32_t>> into(nodes.size());
    for (const Edge& e : edges) into[static_cast<size_t>(e.to)].push_back(e.from);
    std::vector<char> alive(nodes.size(), 0);
    std::deque<int32_t> queue;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].goal || !nodes[i].expanded) {
            alive[i] = 1;
            queue.push_back(static_cast<int32_t>(i));
        }
    while (!queue.empty()) {
        int32_t n = queue.front();
        queue.pop_front();
        for (int32_t p : into[static_cast<size_t>(n)])
            if (!alive[static_cast<size_t>(p)]) {
                alive[static_cast<size_t>(p)] = 1;
                queue.push_back(p);
            }
    }

    int32_t best = -1;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].goal && (best < 0 || nodes[i].depth < nodes[static_cast<size_t>(best)].depth ||
                              (nodes[i].depth == nodes[static_cast<size_t>(best)].depth &&
                               nodes[i].taps < nodes[static_cast<size_t>(best)].taps)))
            best = static_cast<int32_t>(i);
    if (best >= 0) {
        result.finalReachable = true;
        result.shortestActions = nodes[static_cast<size_t>(best)].depth;
        result.shortestTaps = nodes[static_cast<size_t>(best)].taps;
        result.solution = TrailOf(nodes, names, best).actions;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (alive[i]) continue;
        ++result.deadEnds;
        int32_t parent = nodes[i].parent;
        if (parent < 0 || alive[static_cast<size_t>(parent)]) result.firstDeadEnds.push_back(TrailOf(nodes, names, static_cast<int32_t>(i)));
    }
    return result;
}

std::string Report(const SearchResult& r, bool allDetails) {
    std::ostringstream out;
    out << "search: " << (r.complete ? "complete" : "bounded (not every state explored)") << "\n";
    out << "states explored: " << r.states << ", transitions: " << r.transitions
        << ", stores continued from: " << r.restartsPlayed << "\n";
    out << "final screen reachable: " << (r.finalReachable ? "yes" : "no") << "\n";
    if (r.finalReachable)
        out << "shortest way to it: " << r.shortestActions << " actions (" << r.shortestTaps << " taps)\n";
    out << "dead ends: " << r.deadEnds << " (" << r.firstDeadEnds.size() << " where the ending was lost)\n";
    out << "faults: " << r.faults.size() << "\n";
    auto trail = [&](const char* what, size_t n, const Trail& t) {
        out << "\n" << what << " " << n << " (" << t.actions.size() << " actions, ending in " << (t.view.empty() ? "?" : t.view) << "):\n";
        for (size_t i = 0; i < t.actions.size(); ++i) out << "  " << i + 1 << ". " << t.actions[i] << "\n";
    };
    size_t shown = allDetails ? r.firstDeadEnds.size() : std::min<size_t>(r.firstDeadEnds.size(), 10);
    for (size_t i = 0; i < shown; ++i) trail("dead end", i + 1, r.firstDeadEnds[i]);
    if (shown < r.firstDeadEnds.size()) out << "\n(" << r.firstDeadEnds.size() - shown << " more; --all lists them)\n";
    for (size_t i = 0; i < r.faults.size(); ++i) trail("fault", i + 1, r.faults[i]);
    if (allDetails && r.finalReachable) {
        out << "\nshortest solution:\n";
        for (size_t i = 0; i < r.solution.size(); ++i) out << "  " << i + 1 << ". " << r.solution[i] << "\n";
    }
    return out.str();
}

}  // namespace solver
