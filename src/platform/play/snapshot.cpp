#include "platform/play/snapshot.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/ads/simulated_ads.h"

namespace hl::play {
namespace {

// Every object in tree order, and every component with its index, so links and delayed
// calls are written as numbers that mean the same object in any world of that scene.
struct Census {
    // The pointers are borrowed from the world, so a census is good only as long as that tree
    // stands unchanged.
    std::vector<GameObject*> objects;
    std::unordered_map<const GameObject*, int32_t> objectIndex;
    std::vector<Component*> components;
    std::unordered_map<const Component*, int32_t> componentIndex;
    // Covers object names, nesting and component types but no values, so moving an object leaves
    // it alone and renaming one changes it.
    uint64_t shape = 1469598103934665603ull;

    explicit Census(const World& world) {
        objectIndex.reserve(4096);  // about what a game scene holds: no rehashing on the way
        componentIndex.reserve(4096);
        // Parents come before children: a root A with children B and D, where B holds C, numbers
        // them A 0, B 1, C 2, D 3. The brackets mixed in keep the nesting apart, so C under B
        // hashes differently from C beside B.
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            objectIndex[&o] = static_cast<int32_t>(objects.size());
            objects.push_back(&o);
            Mix(o.Name());
            Mix("(");
            for (const auto& c : o.Components()) {
                componentIndex[c.get()] = static_cast<int32_t>(components.size());
                components.push_back(c.get());
                Mix(c->Type().name);
            }
            for (const auto& child : o.Children()) walk(*child);
            Mix(")");
        };
        for (const auto& r : world.Roots()) walk(*r);
    }
    void Mix(std::string_view s) {
        for (char ch : s) shape = (shape ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        // Closes each string, so that "ab" then "c" does not give the same hash input as "a" then
        // "bc".
        shape = (shape ^ 0xff) * 1099511628211ull;
    }
};

// The census of a world's tree, built again only when the tree changed: a snapshot is
// taken and put back many times between two changes (a search does it for every tap).
// Two per thread: a player thread works one world and, now and then, another.
std::shared_ptr<const Census> CensusOf(const World& world) {
    struct Entry {
        uint64_t version = 0;
        std::shared_ptr<const Census> census;
    };
    // The caller shares ownership of what it gets, so a census pushed out of the cache stays alive
    // while it is in use.
    thread_local std::array<Entry, 2> cache;
    const uint64_t version = world.TreeVersion();
    // The match is on the version alone, not on the world, so one version number must stand for
    // one tree across the worlds a thread works on. The null test keeps an unused entry, whose
    // version is 0, from matching.
    for (const Entry& e : cache)
        if (e.census && e.version == version) return e.census;
    auto census = std::make_shared<const Census>(world);
    // The newest census goes first and the one built before it moves back. A hit does not reorder
    // the entries, so the older build is dropped even if it was used last.
    cache[1] = std::move(cache[0]);
    cache[0] = {version, census};
    return census;
}

uint64_t KeyHash(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

// The world's ad platform, whose state is part of the game's.
ads::SimulatedAds& AdsOf(World& world) {
    auto* simulated = dynamic_cast<ads::SimulatedAds*>(&world.Ads());
    if (!simulated) throw std::logic_error("a snapshot holds the simulated ad platform's state; this world has another");
    return *simulated;
}

template <class V, class E>
void Enum(V& v, const char* name, E& e) {
    auto i = static_cast<int32_t>(e);
    v.Int(name, i);
    e = static_cast<E>(i);
}

template <class V>
void WalkAds(V& v, ads::AdsState& state) {
    v.List("ads", state.ads);
    for (ads::AdRecord& a : state.ads) {
        Enum(v, "ad.kind", a.slot.kind);
        v.Text("ad.unit", a.slot.unitId);
        Enum(v, "ad.position", a.slot.position);
        Enum(v, "ad.phase", a.slot.phase);
        v.Flag("ad.failLoad", a.slot.failLoad);
        v.Seconds("ad.timer", a.slot.timer);
        v.Flag("ad.rewardGiven", a.slot.rewardGiven);
        v.Int("ad.handlers", a.handlers);
    }
    v.List("ad.events", state.events);
    for (ads::AdEventRecord& e : state.events) {
        v.Int("ad.event.ad", e.ad);
        Enum(v, "ad.event.signal", e.signal);
    }
}

// One routine walks the state; a visitor writes it out, reads it back or describes it.
// Visitors see references: writing back what was read is harmless, so getters and
// setters share a local copy.
template <class V>
void Walk(const Census& census, V& v, std::vector<Scheduler::PendingCall>& calls, PrefEntries& store,
          ads::AdsState& ads) {
    for (GameObject* o : census.objects) {
        v.Enter(*o, nullptr);
        bool active = o->ActiveSelf();
        v.Flag("active", active);
        o->SetActive(active);
        Vec3 p = o->LocalPosition();
        v.Real("x", p.x);
        v.Real("y", p.y);
        v.Real("z", p.z);
        o->SetLocalPosition(p);
        if (o->image) {
            v.Picture("picture", o->image->picture);
            v.Real("red", o->image->color.r);
            v.Real("green", o->image->color.g);
            v.Real("blue", o->image->color.b);
            v.Real("alpha", o->image->color.a);
        }
        if (o->text) v.Text("text", o->text->text);
        if (o->control) {
            v.Flag("enabled", o->control->enabled);
            v.Time("pressedUntil", o->control->pressedUntil);
        }
        for (const auto& c : o->Components()) {
            if (c->Type().drawingOnly) continue;
            v.Enter(*o, c.get());
            bool started = c->Started();
            v.Started(*c, started);
            for (const FieldInfo& f : c->Type().fields) {
                void* a = f.address(*c);
                const char* n = f.name.c_str();
                switch (f.kind) {
                    case FieldKind::Int: v.Int(n, *static_cast<int32_t*>(a)); break;
                    case FieldKind::Float: v.Real(n, *static_cast<float*>(a)); break;
                    case FieldKind::Text: v.Text(n, *static_cast<std::string*>(a)); break;
                    case FieldKind::Object: v.Object(n, *static_cast<ObjectRef*>(a)); break;
                    case FieldKind::Picture: v.Picture(n, *static_cast<PictureRef*>(a)); break;
                    case FieldKind::Sound: v.Sound(n, *static_cast<SoundRef*>(a)); break;
                    case FieldKind::ObjectList: {
                        auto& list = *static_cast<std::vector<ObjectRef>*>(a);
                        v.List(n, list);
                        for (auto& e : list) v.Object(n, e);
                        break;
                    }
                    case FieldKind::PictureList: {
                        auto& list = *static_cast<std::vector<PictureRef>*>(a);
                        v.List(n, list);
                        for (auto& e : list) v.Picture(n, e);
                        break;
                    }
                    case FieldKind::IntList: {
                        auto& list = *static_cast<std::vector<int32_t>*>(a);
                        v.List(n, list);
                        for (auto& e : list) v.Int(n, e);
                        break;
                    }
                }
            }
        }
    }
    v.Enter(nullptr, nullptr);
    v.List("calls", calls);
    for (auto& call : calls) {
        auto target = call.target.lock();
        int32_t index = target && census.componentIndex.count(target.get()) ? census.componentIndex.at(target.get()) : -1;
        v.Int("call.component", index);
        if (index >= 0 && static_cast<size_t>(index) < census.components.size())
            call.target = census.components[static_cast<size_t>(index)]->weak_from_this();
        v.Int("call.operation", call.operation);
        v.Time("call.due", call.due);
        int32_t ambient = call.ambient ? 1 : 0;
        v.Int("call.ambient", ambient);
        call.ambient = ambient != 0;
    }
    v.List("store", store);
    for (auto& [key, value] : store) {
        v.Text("store.key", key);
        v.Int(key.c_str(), value);
    }
    WalkAds(v, ads);
}

// Writes the compared part and the exact times.
class Writer {
public:
    Writer(const Census& census, double now, std::string& key, std::string& exact)
        : census_(census), now_(now), key_(key), exact_(exact) {}
    void Enter(const GameObject*, const Component*) {}
    void Enter(const GameObject&, const Component*) {}
    void Flag(const char*, bool& b) { key_.push_back(b ? 1 : 0); }
    /// Compared only where the type has a scene start of its own; kept exactly anyway.
    void Started(Component& c, bool& b) {
        if (c.Type().hasSceneStart) Flag("", b);
        else exact_.push_back(b ? 1 : 0);
    }
    void Int(const char*, int32_t& i) { Raw(key_, i); }
    void Real(const char*, float& f) { Raw(key_, f); }
    void Text(const char*, std::string& s) { Chars(s); }
    void Picture(const char*, PictureRef& p) { Chars(p ? std::string_view(p->path) : std::string_view()); }
    void Sound(const char*, SoundRef& s) { Chars(s ? std::string_view(s->path) : std::string_view()); }
    void Object(const char*, ObjectRef& r) {
        auto it = census_.objectIndex.find(r.get());
        Raw(key_, it == census_.objectIndex.end() ? int32_t{-1} : it->second);
    }
    /// An absolute time: compared as microseconds still to go (-1 once past), kept exactly.
    void Time(const char*, double& t) {
        int64_t left = t <= now_ ? -1 : std::llround((t - now_) * 1e6);
        Raw(key_, left);
        Raw(exact_, t);
    }
    /// Seconds still to go: compared as microseconds, kept exactly.
    void Seconds(const char*, double& s) {
        Raw(key_, static_cast<int64_t>(std::llround(s * 1e6)));
        Raw(exact_, s);
    }
    template <class L>
    void List(const char*, L& list) {
        Raw(key_, static_cast<uint32_t>(list.size()));
    }

private:
    void Chars(std::string_view s) {
        // The length comes first, so text may hold any bytes and needs no end mark: "ab" takes
        // four bytes of length and two of text.
        Raw(key_, static_cast<uint32_t>(s.size()));
        key_ += s;
    }
    template <class T>
    static void Raw(std::string& out, const T& v) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        out.append(bytes, sizeof(T));
    }
    const Census& census_;
    double now_;
    std::string& key_;
    std::string& exact_;
};

// Reads a snapshot back into a world of the same shape.
class Reader {
public:
    Reader(World& world, const Census& census, const std::string& key, const std::string& exact)
        : world_(world), census_(census), key_(key), exact_(exact) {}
    void Enter(const GameObject*, const Component*) {}
    void Enter(const GameObject&, const Component*) {}
    void Flag(const char*, bool& b) { b = Take<char>(key_, keyAt_) != 0; }
    /// Components the snapshot had started but the world has not: their scene start
    /// must run (the caller does it, then reads again).
    void Started(Component& c, bool& b) {
        if (c.Type().hasSceneStart) Flag("", b);
        else b = Take<char>(exact_, exactAt_) != 0;
        if (b && !c.Started()) {
            toStart.push_back(&c);
            b = false;
        }
        c.RestoreStarted(b);
    }
    void Int(const char*, int32_t& i) { i = Take<int32_t>(key_, keyAt_); }
    void Real(const char*, float& f) { f = Take<float>(key_, keyAt_); }
    void Text(const char*, std::string& s) { s = TextView(); }
    // Most pictures and sounds are already the ones the snapshot names: the path is
    // compared in place before the library is asked.
    void Picture(const char*, PictureRef& p) {
        std::string_view path = TextView();
        if (path.empty()) p = nullptr;
        else if (!p || p->path != path) p = world_.Pictures().Get(std::string(path));
    }
    void Sound(const char*, SoundRef& s) {
        std::string_view path = TextView();
        if (path.empty()) s = nullptr;
        else if (!s || s->path != path) s = world_.Sounds().Get(std::string(path));
    }
    void Object(const char*, ObjectRef& r) {
        auto i = Take<int32_t>(key_, keyAt_);
        r = i >= 0 && static_cast<size_t>(i) < census_.objects.size() ? ObjectRef(census_.objects[static_cast<size_t>(i)])
                                                                      : ObjectRef();
    }
    void Time(const char*, double& t) {
        (void)Take<int64_t>(key_, keyAt_);
        t = Take<double>(exact_, exactAt_);
    }
    void Seconds(const char* n, double& s) { Time(n, s); }
    template <class L>
    void List(const char*, L& list) {
        list.resize(Take<uint32_t>(key_, keyAt_));
    }
    World::Clockwork Clock() {
        World::Clockwork c;
        c.now = Take<double>(exact_, exactAt_);
        c.pressEnds = Take<double>(exact_, exactAt_);
        c.frames = Take<uint64_t>(exact_, exactAt_);
        return c;
    }

    std::vector<Component*> toStart;

private:
    std::string_view TextView() {
        auto n = Take<uint32_t>(key_, keyAt_);
        Need(key_, keyAt_, n);
        // A view into the snapshot's own string, without a copy; callers compare it or copy it
        // out.
        std::string_view text(key_.data() + keyAt_, n);
        keyAt_ += n;
        return text;
    }
    static void Need(const std::string& s, size_t at, size_t n) {
        if (at + n > s.size()) throw SnapshotMismatch("the snapshot does not fit the world's objects");
    }
    template <class T>
    static T Take(const std::string& s, size_t& at) {
        Need(s, at, sizeof(T));
        T v;
        // Copied rather than cast, because a value may start at any offset in the string and need
        // not be aligned.
        std::memcpy(&v, s.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
    World& world_;
    const Census& census_;
    const std::string& key_;
    const std::string& exact_;
    size_t keyAt_ = 0, exactAt_ = 0;
};

// Writes "Path: what = value" lines.
class Describer {
public:
    explicit Describer(double now) : now_(now) {}
    void Enter(const GameObject* o, const Component* c) {
        where_ = o ? o->Path() + ": " : std::string();
        if (c) where_ += c->Type().name + ".";
    }
    void Enter(const GameObject& o, const Component* c) { Enter(&o, c); }
    void Flag(const char* n, bool& b) { Line(n, b ? "1" : "0"); }
    void Started(Component&, bool& b) { Flag("started", b); }
    void Int(const char* n, int32_t& i) { Line(n, std::to_string(i)); }
    void Real(const char* n, float& f) { Line(n, std::to_string(f)); }
    void Text(const char* n, std::string& s) { Line(n, "\"" + s + "\""); }
    void Picture(const char* n, PictureRef& p) { Line(n, p ? p->path : "none"); }
    void Sound(const char* n, SoundRef& s) { Line(n, s ? s->path : "none"); }
    void Object(const char* n, ObjectRef& r) { Line(n, r ? r->Path() : "none"); }
    void Time(const char* n, double& t) { Line(n, t <= now_ ? "past" : "in " + std::to_string(t - now_) + " s"); }
    void Seconds(const char* n, double& s) { Line(n, std::to_string(s) + " s"); }
    template <class L>
    void List(const char* n, L& list) {
        Line(std::string(n) + ".size", std::to_string(list.size()));
    }
    std::vector<std::string> lines;

private:
    void Line(const std::string& n, const std::string& value) { lines.push_back(where_ + n + " = " + value); }
    double now_;
    std::string where_;
};

}  // namespace

Snapshot TakeSnapshot(World& world, const MemoryPrefs& store) {
    const std::shared_ptr<const Census> shared = CensusOf(world);
    const Census& census = *shared;
    Snapshot s;
    s.scene_ = world.SceneName();
    s.shape_ = census.shape;
    auto calls = world.Calls().PendingCalls();
    PrefEntries entries = store.Entries();
    World::Clockwork clock = world.ReadClockwork();
    ads::AdsState ads = AdsOf(world).State();
    Writer w(census, clock.now, s.key_, s.exact_);
    Walk(census, w, calls, entries, ads);
    s.exact_.append(reinterpret_cast<const char*>(&clock.now), sizeof clock.now);
    s.exact_.append(reinterpret_cast<const char*>(&clock.pressEnds), sizeof clock.pressEnds);
    s.exact_.append(reinterpret_cast<const char*>(&clock.frames), sizeof clock.frames);
    s.hash_ = KeyHash(s.key_) ^ (census.shape * 31) ^ KeyHash(s.scene_);
    return s;
}

// Two fixed 8-byte numbers, then three parts, each behind an 8-byte length. Parts of 4, 100 and 40
// bytes give 16 + 24 + 144 = 184 bytes.
std::string Snapshot::ToBytes() const {
    std::string out;
    auto part = [&out](const std::string& s) {
        uint64_t n = s.size();
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
        out += s;
    };
    out.append(reinterpret_cast<const char*>(&shape_), sizeof shape_);
    out.append(reinterpret_cast<const char*>(&hash_), sizeof hash_);
    part(scene_);
    part(key_);
    part(exact_);
    return out;
}

Snapshot Snapshot::FromBytes(std::string_view bytes) {
    Snapshot s;
    size_t at = 0;
    auto fixed = [&](uint64_t& v) {
        // The offset never passes the end, so this subtraction cannot wrap, whereas adding a huge
        // stored length to the offset could.
        if (bytes.size() - at < sizeof v) throw SnapshotMismatch("not the bytes of a snapshot");
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
    };
    auto part = [&](std::string& out) {
        uint64_t n = 0;
        fixed(n);
        if (bytes.size() - at < n) throw SnapshotMismatch("not the bytes of a snapshot");
        out.assign(bytes.substr(at, n));
        at += n;
    };
    fixed(s.shape_);
    fixed(s.hash_);
    part(s.scene_);
    part(s.key_);
    part(s.exact_);
    // Bytes left over after the last part are refused as well.
    if (at != bytes.size()) throw SnapshotMismatch("not the bytes of a snapshot");
    return s;
}

namespace {

// Reads a snapshot's state into a world of its shape. False when the ads the components
// hold here cannot take the snapshot's (SimulatedAds::Restore); the rest is in then.
bool PutBack(World& world, const Census& census, MemoryPrefs& store, const std::string& key, const std::string& exact) {
    std::vector<Scheduler::PendingCall> calls;
    PrefEntries entries;
    ads::AdsState ads;
    std::vector<Component*> toStart;
    {
        Reader r(world, census, key, exact);
        Walk(census, r, calls, entries, ads);
        toStart = r.toStart;
    }
    if (!toStart.empty()) {
        // A scene start sets up links and may change anything (make an ad); it runs on the
        // restored state, as it did when it first ran, and then everything is read again.
        store.Assign(entries);
        for (Component* c : toStart) {
            c->RestoreStarted(true);
            c->OnStart();
        }
        calls.clear();
        entries.clear();
        ads = {};
    }
    Reader r(world, census, key, exact);
    Walk(census, r, calls, entries, ads);
    store.Assign(entries);
    world.Calls().ReplaceCalls(calls);
    world.RestoreClockwork(r.Clock());
    return AdsOf(world).Restore(ads);
}

}  // namespace

void RestoreSnapshot(World& world, MemoryPrefs& store, const Snapshot& snapshot) {
    // Into the world as it stands; else with the scene loaded again, keeping what is kept
    // across scenes (whose place in the tree then comes first); else loaded as a world
    // just opened would. A load makes the components' ads anew, for a snapshot whose ads
    // a component here has replaced or released since.
    const std::function<bool()> loads[] = {
        [] { return true; },
        [&] { return world.LoadSceneNow(snapshot.scene_); },
        [&] { return world.LoadSceneAfresh(snapshot.scene_); },
    };
    bool fitted = false;
    for (const auto& load : loads) {
        if (!load()) continue;
        std::shared_ptr<const Census> census = CensusOf(world);
        if (world.SceneName() != snapshot.scene_ || census->shape != snapshot.shape_) continue;
        fitted = true;
        if (PutBack(world, *census, store, snapshot.key_, snapshot.exact_)) return;
    }
    const std::string scene = "the scene \"" + snapshot.scene_ + "\"";
    if (world.SceneName() != snapshot.scene_) throw SnapshotMismatch("cannot load the snapshot's " + scene);
    throw SnapshotMismatch(fitted ? "the ads of " + scene + " here cannot take the snapshot's"
                                  : scene + " here does not hold the snapshot's objects");
}

std::vector<std::string> DescribeState(World& world, const MemoryPrefs& store) {
    const std::shared_ptr<const Census> shared = CensusOf(world);
    const Census& census = *shared;
    auto calls = world.Calls().PendingCalls();
    PrefEntries entries = store.Entries();
    ads::AdsState ads = AdsOf(world).State();
    Describer d(world.Now());
    Walk(census, d, calls, entries, ads);
    return std::move(d.lines);
}

}  // namespace hl::play
