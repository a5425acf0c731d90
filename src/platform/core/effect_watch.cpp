/*
 * Compares the world before a frame's taps with the world after them and starts drawn effects from
 * the differences. Before notes what each queued tap hits, the operations bound there and a hash
 * of the layout; After looks for filled slots, a moved board, step objects newly in sight and taps
 * that changed nothing. Both call Bind when the world or its tree version is not the one last
 * bound, because the object pointers kept here belong to one tree. Before has to run while the
 * taps are still queued, and After once they have run.
 */
#include "platform/core/effect_watch.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/core/component.h"

namespace hl {
namespace {

// The result depends on the order of calls, so the same items drawn in another order give another
// look.
uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

// Copies the exact bit pattern, so the smallest change of a value counts as a change.
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// How much larger than its own units an object's children are drawn, as the layout does.
float CanvasScale(const GameObject& o) {
    float scale = 1;
    for (const GameObject* p = &o; p; p = p->Parent()) scale *= p->scale;
    return scale;
}

// The result points into `layout` and is good only while that vector lives unchanged.
const LayoutItem* ItemOf(const std::vector<LayoutItem>& layout, const GameObject* o) {
    auto it = std::find_if(layout.begin(), layout.end(), [o](const LayoutItem& i) { return i.object == o; });
    return it == layout.end() ? nullptr : &*it;
}

// More than half of it shows in its window.
bool InSight(const std::vector<LayoutItem>& layout, const GameObject* o) {
    const LayoutItem* item = o ? ItemOf(layout, o) : nullptr;
    if (!item || item->rect.Empty()) return false;
    Rect v = item->Visible();
    // An item of 100 by 50 covers 5000, so more than 2500 must show; exactly half is not in sight.
    return !v.Empty() && v.w * v.h > item->rect.w * item->rect.h / 2;
}

bool Shown(const GameObject* o) { return o && o->IsShown(); }

PictureRef PictureOf(const GameObject* o) { return o && o->image ? o->image->picture : nullptr; }

}  // namespace

// Object and picture addresses go into the hash, so two looks can be compared only within one run
// of the program.
uint64_t LookOf(const std::vector<LayoutItem>& layout) {
    uint64_t h = layout.size();
    std::hash<std::string> text;
    for (const LayoutItem& item : layout) {
        const GameObject& o = *item.object;
        h = Mix(h, reinterpret_cast<uintptr_t>(&o));
        for (float f : {item.rect.cx, item.rect.cy, item.rect.w, item.rect.h}) h = Mix(h, Bits(f));
        if (o.image) {
            h = Mix(h, reinterpret_cast<uintptr_t>(o.image->picture));
            for (float f : {o.image->color.r, o.image->color.g, o.image->color.b, o.image->color.a}) h = Mix(h, Bits(f));
        }
        // Of the text's colour only the alpha counts, so a fading text changes the look.
        if (o.text) h = Mix(Mix(h, text(o.text->text)), Bits(o.text->color.a));
    }
    return h;
}

// Collects every problem instead of stopping at the first. An empty name or path means that part
// of the rules is not used and is passed over.
std::vector<std::string> EffectRuleProblems(const EffectRules& rules, World& world) {
    std::vector<std::string> problems;
    auto object = [&](const std::string& what, const std::string& name) {
        if (!name.empty() && !world.Find(name)) problems.push_back("effects: " + what + ": no object \"" + name + "\"");
    };
    auto picture = [&](const std::string& what, const std::string& path) {
        std::string error;
        if (!path.empty() && !world.Pictures().Get(path, &error)) problems.push_back("effects: " + what + ": " + error);
    };
    auto sound = [&](const std::string& what, const std::string& path) {
        std::string error;
        if (!path.empty() && !world.Sounds().Get(path, &error)) problems.push_back("effects: " + what + ": " + error);
    };
    for (const std::string& s : rules.slots) object("slot", s);
    picture("empty slot", rules.emptySlot);
    object("board", rules.board);
    for (const StepRow& r : rules.steps) {
        object("steps of " + r.object, r.object);
        object("steps of " + r.object, r.over);
        for (const std::string& p : r.pictures) picture("steps of " + r.object, p);
        for (const std::string& b : r.backFrom) object("steps of " + r.object, b);
    }
    for (const GlanceRow& r : rules.glances) {
        object("glance of " + r.operation, r.object);
        picture("glance of " + r.operation, r.picture);
    }
    for (const TallyRow& r : rules.tallies) object("tally", r.panel);
    picture("pip", rules.pip);
    sound("nudge", rules.nudgeSound);
    sound("rattle", rules.rattleSound);
    return problems;
}

void EffectWatch::Bind(World& world) {
    if (world_ != &world) {
        // Emptying the lists makes each entry below count as new, so its starting state is read
        // from the new world.
        effects_.Clear();
        lastTap_.reset();
        slots_.clear();
        stepObjects_.clear();
        board_ = nullptr;
    }
    world_ = &world;
    tree_ = world.TreeVersion();
    // What was seen of an object still there is kept: a frame that changed the tree may
    // also have filled a slot or moved the board.
    std::vector<const GameObject*> slots;
    for (const std::string& name : rules_.slots) slots.push_back(world.Find(name));
    slotPictures_.resize(slots.size(), nullptr);
    // A slot that now names another object starts from the picture it shows at present, so it is
    // not taken for one just filled.
    for (size_t i = 0; i < slots.size(); ++i)
        if (i >= slots_.size() || slots_[i] != slots[i]) slotPictures_[i] = PictureOf(slots[i]);
    slots_ = std::move(slots);
    const GameObject* board = rules_.board.empty() ? nullptr : world.Find(rules_.board);
    if (board && board != board_) boardAt_ = board->LocalPosition();
    board_ = board;
    std::vector<const GameObject*> objects;
    stepOver_.clear();
    for (const StepRow& row : rules_.steps) {
        objects.push_back(world.Find(row.object));
        // Without an `over` object the steps are drawn over the watched object itself.
        stepOver_.push_back(row.over.empty() ? objects.back() : world.Find(row.over));
    }
    std::vector<LayoutItem> layout = world.Layout();
    inSight_.resize(objects.size(), false);
    backInSight_.resize(objects.size(), false);
    for (size_t i = 0; i < objects.size(); ++i)
        if (i >= stepObjects_.size() || stepObjects_[i] != objects[i])
            inSight_[i] = rules_.steps[i].over.empty() ? InSight(layout, objects[i]) : Shown(objects[i]);
    // Stored last, because the loop above compares against the old list.
    stepObjects_ = std::move(objects);
}

bool EffectWatch::Enabled(const World& world) const { return !rules_.enabled || rules_.enabled(world); }

void EffectWatch::Before(World& world) {
    taps_.clear();
    if (!Enabled(world)) return;
    if (world_ != &world || tree_ != world.TreeVersion()) Bind(world);
    if (world.QueuedTaps().empty()) return;
    std::vector<LayoutItem> layout = world.Layout();
    // One look serves all taps of the frame, so a change made by one of them counts as a change
    // for the others too.
    const uint64_t look = LookOf(layout);
    for (Vec2 p : world.QueuedTaps()) {
        HitResult hit = world.HitTest(p, layout);
        if (!hit.object) continue;
        const LayoutItem* item = ItemOf(layout, hit.object);
        // The names and the rect are copied now, since the frame may remove the object. A hit
        // object without a layout item gets an empty rect at the finger.
        taps_.push_back({hit.object->weak_from_this(), OperationsOf(*hit.object),
                         item ? item->Visible() : Rect{p.x, p.y, 0, 0}, hit.ranControl, look});
    }
}

void EffectWatch::After(World& world, bool soundPlayed) {
    if (!Enabled(world)) {
        // Off: nothing is drawn, and nothing seen now starts anything once it is on again
        // (it then looks at the world afresh).
        Forget();
        taps_.clear();
        return;
    }
    if (world_ != &world || tree_ != world.TreeVersion()) Bind(world);
    const double now = world.Now();
    effects_.Expire(now);
    // The last tap that ran a control is kept beyond this frame, because a slot may fill some
    // frames after the tap.
    for (const TapSeen& tap : taps_) {
        if (!tap.ranControl) continue;
        lastTap_ = tap;
        lastTapAt_ = now;
    }
    WatchSlots(world);
    const bool boardMoved = board_ && !(board_->LocalPosition() == boardAt_);
    const bool shownSteps = std::any_of(rules_.steps.begin(), rules_.steps.end(), [](const StepRow& r) { return !r.over.empty(); });
    // Rows with an `over` object go by being shown, which can change without a tap or a board
    // move, so they are watched every frame; otherwise the layout need not be built.
    if (!boardMoved && taps_.empty() && !shownSteps) return;
    std::vector<LayoutItem> layout = boardMoved || !taps_.empty() ? world.Layout() : std::vector<LayoutItem>{};
    if (boardMoved) WatchBoard(world, layout);
    WatchSteps(world, layout, boardMoved);
    if (taps_.empty()) return;
    for (const TapSeen& tap : taps_)
        if (tap.ranControl) WatchTap(world, tap, soundPlayed, layout);
    taps_.clear();
}

void EffectWatch::WatchSlots(World& world) {
    // With no empty picture named, a slot is empty when it shows no picture at all.
    PictureRef empty = rules_.emptySlot.empty() ? nullptr : Picture(world, rules_.emptySlot);
    const double now = world.Now();
    for (size_t i = 0; i < slots_.size(); ++i) {
        PictureRef was = slotPictures_[i], is = PictureOf(slots_[i]);
        // Updated before the tests, so each change is judged once, even when it starts nothing.
        slotPictures_[i] = is;
        // Only a change from empty to a real picture on a shown slot goes on; one picture replaced
        // by another does not.
        if (is == was || was != empty || !is || is == empty || !Shown(slots_[i])) continue;
        if (!lastTap_ || now - lastTapAt_ > EffectTimes::kTapMemory) continue;
        Effect e = MakeEffect(EffectKind::Fly, slots_[i], now, EffectTimes::kFly);
        e.from = lastTap_->rect;
        effects_.Start(e);
    }
}

void EffectWatch::WatchBoard(World& world, const std::vector<LayoutItem>& layout) {
    const Vec3 local = board_->LocalPosition();
    const float scale = board_->Parent() ? CanvasScale(*board_->Parent()) : 1;
    // Old place minus new, in canvas units: a board going from x 0 to -1080 under a parent of
    // scale 0.5 gives a shift of 540.
    const Vec2 shift{(boardAt_.x - local.x) * scale, (boardAt_.y - local.y) * scale};
    // Taken over even when no crossfade follows, or the same move would be seen again next frame.
    boardAt_ = local;
    effects_.ClearTallies();
    if (!Shown(board_) || !ItemOf(layout, board_)) return;
    Effect e = MakeEffect(EffectKind::Crossfade, board_, world.Now(), EffectTimes::kCrossfade);
    e.shift = shift;
    effects_.Start(e);
}

void EffectWatch::WatchSteps(World& world, const std::vector<LayoutItem>& layout, bool boardMoved) {
    for (size_t i = 0; i < rules_.steps.size(); ++i) {
        const bool byShowing = !rules_.steps[i].over.empty();
        // A row judged by sight is looked at only when the board has moved; until then its last
        // state stands.
        if (!byShowing && !boardMoved) continue;
        const bool now = byShowing ? Shown(stepObjects_[i]) : InSight(layout, stepObjects_[i]);
        // Starts on the change from out of sight to in sight, unless a `backFrom` object was in
        // sight at the previous look, as when returning from a page opened on top.
        if (now && !inSight_[i] && !backInSight_[i]) StartSteps(world, i);
        inSight_[i] = now;
        const auto& back = rules_.steps[i].backFrom;
        // Set after the test above, which needs the value from the look before.
        backInSight_[i] = std::any_of(back.begin(), back.end(),
                                      [&](const std::string& b) { return InSight(layout, world.Find(b)); });
    }
}

void EffectWatch::StartSteps(World& world, size_t row) {
    const StepRow& r = rules_.steps[row];
    if (!stepOver_[row]) return;
    // The effect lasts for the run plus the hold: 2 seconds and a hold of 1 make 3, while `run`
    // stays 2.
    Effect e = MakeEffect(EffectKind::Steps, stepOver_[row], world.Now(), r.seconds + r.hold);
    e.area = r.area;
    e.run = r.seconds;
    for (const std::string& p : r.pictures) e.pictures.push_back(Picture(world, p));
    effects_.Start(e);
}

void EffectWatch::WatchTap(World& world, const TapSeen& tap, bool soundPlayed, const std::vector<LayoutItem>& layout) {
    const std::vector<std::string>& ops = tap.operations;
    // A sound in the frame means the tap was answered, so it can add to a tally but never shakes.
    // The flag covers the whole frame, not one tap.
    if (soundPlayed) {
        for (const TallyRow& row : rules_.tallies)
            for (const std::string& op : ops)
                if (std::find(row.operations.begin(), row.operations.end(), op) != row.operations.end())
                    effects_.Count(world.Find(row.panel), Picture(world, rules_.pip));
        return;
    }
    // Work still going on or a changed look is an answer in itself; only a tap with neither gets
    // one from here.
    if (world.Working() || LookOf(layout) != tap.lookBefore) return;
    Answer(world, tap, layout);
}

void EffectWatch::Answer(World& world, const TapSeen& tap, const std::vector<LayoutItem>& layout) {
    const double now = world.Now();
    const std::shared_ptr<const GameObject> tapped = tap.object.lock();
    if (!tapped) return;  // gone with the frame: nothing of it to answer
    const std::vector<std::string>& ops = tap.operations;
    auto refused = [&](const std::string& op) { return rules_.refused && rules_.refused(world, op); };
    // One refused operation is enough to make the whole tap locked; without a `refused` rule
    // nothing is.
    const bool locked = std::any_of(ops.begin(), ops.end(), refused);
    for (const GameObject* o : ShakenBy(layout, *tapped, tap.rect))
        effects_.Start(MakeEffect(locked ? EffectKind::Rattle : EffectKind::Shake, o, now,
                                  locked ? EffectTimes::kRattle : EffectTimes::kShake));
    // Outside the loop, so the tap asks for one sound however many objects shake.
    Play(world, locked ? rules_.rattleSound : rules_.nudgeSound);
    if (!locked) return;
    for (const GlanceRow& row : rules_.glances) {
        // Only the refused operations give a glance, not the others bound to the same control.
        if (std::find(ops.begin(), ops.end(), row.operation) == ops.end() || !refused(row.operation)) continue;
        Effect e = MakeEffect(EffectKind::Glance, world.Find(row.object), now, EffectTimes::kGlance);
        e.area = row.area;
        e.pictures = {Picture(world, row.picture)};
        // The world may hold no object of that name, which leaves nothing to draw over.
        if (e.target) effects_.Start(e);
    }
}

std::vector<const GameObject*> ShakenBy(const std::vector<LayoutItem>& layout, const GameObject& tapped, Rect area) {
    if (tapped.image && tapped.image->picture) return {&tapped};
    // A control drawn by the pictures under it: those pictures shake, the ones beside it
    // that lie in its rect; with none, the control (drawn as the picture it lies in).
    std::vector<const GameObject*> shaken;
    for (const LayoutItem& item : layout) {
        const GameObject& o = *item.object;
        if (&o == &tapped || o.Parent() != tapped.Parent() || !o.image || !o.image->picture || item.rect.Empty()) continue;
        // The centre decides: in an area from x 100 to 200, a picture centred at 190 shakes even
        // if it sticks out, and one centred at 210 does not.
        if (area.Contains({item.rect.cx, item.rect.cy})) shaken.push_back(&o);
    }
    if (shaken.empty()) shaken.push_back(&tapped);
    return shaken;
}

// Asks for no error text; EffectRuleProblems is where a bad path is put into words.
PictureRef EffectWatch::Picture(World& world, const std::string& path) { return world.Pictures().Get(path); }

// An empty path means silence, and so does a clip that cannot be had.
void EffectWatch::Play(World& world, const std::string& path) {
    if (path.empty()) return;
    if (SoundRef clip = world.Sounds().Get(path)) world.Sound().Play(clip);
}

}  // namespace hl
