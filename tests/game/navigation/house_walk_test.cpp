// The whole house through the real hit test: every view placed by `view:` on a masked
// board, each hotspot in the view it is tapped in, and back tapped up to the front view.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/navigation/hotspot_cases.h"
#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

constexpr float kScreenY = 200;  // the window's centre on the canvas
constexpr int kPerRow = 7;

Vec2 SlotInView(int k) { return {-300.0f + 85.0f * static_cast<float>(k % kPerRow), 250.0f - 85.0f * static_cast<float>(k / kPerRow)}; }

std::string ControlName(const HotspotCase& c) { return "Hot_" + c.handler + "_" + c.from; }

// The hotspots that lead somewhere, one control each in the view they are tapped in.
std::string HouseScene() {
    std::map<std::string, std::vector<const HotspotCase*>> byView;
    std::set<std::string> placed;
    for (const HotspotCase& c : HotspotCases())
        if (c.from != c.to && placed.insert(ControlName(c)).second) byView[c.from].push_back(&c);
    std::string views;
    for (auto view : AllViews()) {
        views += "          - name: V_" + std::string(view) + "\n            view: " + std::string(view) + "\n";
        auto& controls = byView[std::string(view)];
        if (controls.empty()) continue;
        views += "            children:\n";
        for (size_t k = 0; k < controls.size(); ++k) {
            Vec2 at = SlotInView(static_cast<int>(k));
            views += "              - {name: " + ControlName(*controls[k]) + ", position: [" + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + "], size: [70, 70], tap: [MoveManager." + controls[k]->handler + "]}\n";
        }
    }
    return NavigationScene(", move: Screen/Board, LeftRightBack: Nav/LeftRightBack, No_Back: Cover", R"(
  - name: Screen
    position: [0, 200]
    size: [700, 600]
    mask: true
    children:
      - name: Board
        children:
)" + views + R"(
  - name: Nav
    position: [500, -300]
    children:
      - name: LeftRightBack
        children:
          - {name: BackButton, size: [100, 100], tap: [MoveManager.PushButtonBack]}
  - {name: Cover, position: [0, -470], size: [120, 120], image: {color: "#000000"}, active: false}
)");
}

// The views no hotspot leads into: back leads from each to the other, and a new game
// starts on "MAE".
const std::set<std::string_view> kOnlyBackLeadsIn = {"MAE", "USIRO"};

// Where one step out of `view` leads: the back map, or the strip out of the veranda and
// the tower top; from "UE" the climbing hotspot goes down. Nothing for a view with no
// way back.
std::optional<std::string> StepOut(const std::string& view) {
    if (view == "BERANDA") return "MAE";
    if (view == "TOUUE") return "TOU";
    if (view == "UE") return "DANRO";
    if (auto parent = BackParent(view)) return std::string(*parent);
    return std::nullopt;
}

const HotspotCase* WayIn(std::string_view view) {
    for (const HotspotCase& c : HotspotCases())
        if (c.to == view && c.from != c.to) return &c;
    return nullptr;
}

// Shows `view` by tapping its way in (or, for a view only back leads into, by placing the
// board there); false when that fails. Every fault names the view.
bool Enter(TestWorld& t, std::string_view view) {
    const HotspotCase* in = WayIn(view);
    const bool onlyBack = kOnlyBackLeadsIn.count(view);
    if (in && onlyBack) ADD_FAILURE() << view << ": " << ControlName(*in) << " leads into it: take it off kOnlyBackLeadsIn";
    if (!in && !onlyBack) ADD_FAILURE() << view << ": no hotspot case leads into it (hotspot_cases.h)";
    if (in) {
        Assign(t, in->setup);
        GoTo(t, in->from);
        t.Frames(1);
        if (!t.Tap(ControlName(*in))) {
            ADD_FAILURE() << view << ": its way in cannot be tapped in " << in->from;
            return false;
        }
        t.Advance(1);
    } else {
        GoTo(t, view);
        t.Frames(1);
    }
    if (Mover(t).wallNo == view) return true;
    ADD_FAILURE() << view << ": " << (in ? ControlName(*in) + " in " + in->from : std::string("placing the board"))
                  << " shows " << Mover(t).wallNo;
    return false;
}

// Taps back (or down from "UE") out of `view` up to the front view, checking each step.
void WalkOut(TestWorld& t, std::string_view view) {
    auto& m = Mover(t);
    for (int steps = 0; m.wallNo != "MAE"; ++steps) {
        const std::string from = m.wallNo;
        if (steps == 12) {
            ADD_FAILURE() << view << ": back reaches no front view in 12 steps, at " << from;
            return;
        }
        const std::optional<std::string> next = StepOut(from);
        if (!next) {
            ADD_FAILURE() << from << " (on the way out of " << view << "): no way back";
            return;
        }
        if (!t.Tap(from == "UE" ? "Hot_AAUe_UE" : "BackButton")) {
            ADD_FAILURE() << view << ": back cannot be tapped in " << from;
            return;
        }
        t.Advance(1);
        if (m.wallNo != *next) {
            ADD_FAILURE() << view << ": out of " << from << " leads to " << m.wallNo << ", not " << *next;
            return;
        }
        EXPECT_EQ(BoardNow(t), BoardFor(m.wallNo)) << view << ": the board out of " << from;
    }
}

TEST(HouseWalk, EveryViewIsReachedAndLeftByTapsUpToTheFrontView) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(HouseScene()));
    t.Frames(1);
    size_t reachedByTap = 0;
    for (auto view : AllViews()) {
        t.Call("MoveManager.All");
        Assign(t, {"ItemManager.key_In=0", "ItemManager.haveItem20=0", "ItemManager.tama10_In=0"});
        if (!Enter(t, view)) continue;
        reachedByTap += WayIn(view) != nullptr;
        EXPECT_EQ(BoardNow(t), BoardFor(view)) << view << ": the board";
        // The view below on the board lies under the window: the mask keeps its controls untappable.
        for (int k = 0; k < 2 * kPerRow; ++k) {
            Vec2 slot = SlotInView(k);
            auto hit = t.world->HitTest({slot.x, kScreenY - 600 + slot.y});
            EXPECT_FALSE(hit.object && hit.object->Name().rfind("Hot_", 0) == 0)
                << view << ": " << hit.object->Name() << " of the view below can be tapped";
        }
        WalkOut(t, view);
    }
    EXPECT_EQ(reachedByTap, AllViews().size() - kOnlyBackLeadsIn.size())
        << "every view of the board but those of kOnlyBackLeadsIn is reached by a tap";
}

// While a strip runs the cover lies over the back control.
TEST(HouseWalk, BackCannotBeTappedWhileAStripRuns) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(HouseScene()));
    t.Frames(1);
    GoTo(t, "TOBIRA1");
    ASSERT_TRUE(t.Tap("Hot_AAABeranda_TOBIRA1"));
    auto hit = t.world->HitTest({0, -470});
    ASSERT_TRUE(hit.object);
    EXPECT_EQ(hit.object->Name(), "Cover");
    t.Advance(1);
    hit = t.world->HitTest({0, -470});
    ASSERT_TRUE(hit.object);
    EXPECT_EQ(hit.object->Name(), "BackButton");
}

}  // namespace
}  // namespace hl::test
