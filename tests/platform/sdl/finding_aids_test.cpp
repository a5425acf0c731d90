// The finding aids (platform/sdl/finding_aids.h) on the shipped game: the reveal glows on
// exactly the controls a tap can reach in every view of the whole-game playthrough, the
// name label waits for a still pointer, the focus ring follows the keys, a control left
// unfound pulses once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/game_module.h"
#include "platform/core/reach.h"
#include "platform/play/game.h"
#include "platform/play/game_script.h"
#include "platform/sdl/finding_aids.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

using sdl::FindingAids;
using sdl::Mark;

play::GameSetup Shipped() { return {Hearthlight(), SourceDir() + "/assets"}; }

std::vector<Mark> Of(const std::vector<Mark>& marks, Mark::Kind kind) {
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (m.kind == kind) out.push_back(m);
    return out;
}

// Whether any point of a fine grid over `item`'s touch area meets it: a finger could tap it.
bool AnyPointMeets(const World& world, const std::vector<LayoutItem>& layout, const LayoutItem& item) {
    const Rect area = TouchArea(item);
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            Vec2 p{area.Left() + area.w * static_cast<float>(i) / kSteps, area.Bottom() + area.h * static_cast<float>(j) / kSteps};
            if (world.HitTest(p, layout).object == item.object) return true;
        }
    return false;
}

// What the reveal glows on now, checked against what a finger can do.
void CheckReveal(play::Game& game, const std::string& where) {
    FindingAids aids({});
    aids.Reveal(0);
    const std::vector<Mark> glows = Of(aids.Frame(game.world(), 0.5), Mark::Kind::Glow);
    std::set<const void*> glowing;
    for (const Mark& g : glows) glowing.insert(g.owner);
    std::set<const void*> live;
    for (const play::Control& c : game.Controls())
        if (c.object) {
            live.insert(c.object);
            EXPECT_EQ(game.world().HitTest(c.point).object, c.object) << where << ": " << c.id << " glows but a tap misses it";
        }
    ASSERT_EQ(glowing, live) << where << ": the glow is not on the reachable controls";
    // Nothing a finger could tap is left dark: no point of a fine grid over it meets it.
    const auto layout = game.world().Layout();
    for (const LayoutItem& item : layout)
        if (TakesTaps(*item.object) && !glowing.count(item.object) && !TouchArea(item).Empty()) {
            EXPECT_FALSE(AnyPointMeets(game.world(), layout, item)) << where << ": " << item.object->Path() << " is live but dark";
        }
}

// Checks the reveal each time the world settles in a script: after every tap (its press
// keeps the world busy a moment), every view and state the script stops in.
class RevealWatch : public play::GameScriptHost {
public:
    explicit RevealWatch(play::Game& game) : GameScriptHost(game), game_(game) {}
    void Frame() override {
        GameScriptHost::Frame();
        if (game_.world().Busy()) {
            moved_ = true;
            return;
        }
        if (!moved_) return;
        moved_ = false;
        ++checks;
        CheckReveal(game_, "frame " + std::to_string(game_.world().FrameCount()));
    }
    int checks = 0;

private:
    play::Game& game_;
    bool moved_ = true;
};

TEST(FindingAids, TheRevealGlowsOnExactlyTheReachableControlsThroughTheWholeGame) {
    play::Game game(Shipped());
    RevealWatch watch(game);
    std::ifstream in(SourceDir() + "/tests/playthrough/house.script");
    std::stringstream text;
    text << in.rdbuf();
    // To the final screen: its links' log lines are the program's (a browser it opens).
    std::string script = text.str();
    script = script.substr(0, script.find("expect log BROWSER"));
    play::ScriptResult r = play::RunScript(script, "house.script", watch);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_GT(watch.checks, 300);
}

TEST(FindingAids, TheRevealFadesOutAndTheSparksStay) {
    play::Game game(Shipped());
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    FindingAids aids({});
    const size_t controls = game.Controls().size();
    EXPECT_TRUE(aids.Frame(game.world(), 0).empty()) << "nothing shows unasked";
    // A tap on the reveal control is seen by the next frame drawn.
    ASSERT_EQ(game.TapObject(*game.world().Find("RevealButton")), "");
    EXPECT_EQ(Of(aids.Frame(game.world(), 10), Mark::Kind::Glow).size(), controls);
    EXPECT_EQ(Of(aids.Frame(game.world(), 10.5), Mark::Kind::Glow).size(), controls);
    EXPECT_LT(Of(aids.Frame(game.world(), 11.4), Mark::Kind::Glow).front().strength, 0.5f) << "fading out";
    EXPECT_TRUE(aids.Frame(game.world(), 11.6).empty()) << "over after 1.5 s";
    EXPECT_EQ(aids.SecondsToChange(11.6), -1);
    aids.ShowTappable(true);
    EXPECT_EQ(Of(aids.Frame(game.world(), 12), Mark::Kind::Dot).size(), controls);
}

TEST(FindingAids, TheNameShowsByAStillPointerAndByTheFocus) {
    play::Game game(Shipped());
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    FindingAids aids({[](const GameObject& o) { return "name of " + o.Name(); }, Hearthlight().numberKeys, false});
    const GameObject* sofa = game.world().Find("MAE_Sofa1");
    Vec2 at;
    ASSERT_EQ(play::AimAt(game.world(), *sofa, at), "");
    aids.PointerMoved(at, 1);
    EXPECT_TRUE(Of(aids.Frame(game.world(), 1.2), Mark::Kind::Label).empty()) << "not before 0.3 s still";
    EXPECT_NEAR(aids.SecondsToChange(1.2), 0.1, 1e-6);
    EXPECT_EQ(aids.SecondsToChange(1.31), 0) << "the label is due: a frame must draw it";
    auto labels = Of(aids.Frame(game.world(), 1.31), Mark::Kind::Label);
    EXPECT_EQ(aids.SecondsToChange(1.32), -1) << "drawn: nothing more to wait for";
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "name of MAE_Sofa1");
    aids.PointerMoved(Vec2{at.x + 1, at.y}, 1.4);
    EXPECT_TRUE(Of(aids.Frame(game.world(), 1.5), Mark::Kind::Label).empty()) << "a move starts the wait again";
    aids.PointerMoved(Vec2{0, 600}, 2);  // the banner strip: nothing to tap
    EXPECT_TRUE(Of(aids.Frame(game.world(), 3), Mark::Kind::Label).empty());
    // The keys: the ring on the first control in reading order, and its name beside it.
    aids.Key(game.world(), play::PlayKey::Next);
    auto marks = aids.Frame(game.world(), 3);
    ASSERT_EQ(Of(marks, Mark::Kind::Ring).size(), 1u);
    const play::Control first = play::InReadingOrder(game.Controls()).front();
    EXPECT_EQ(Of(marks, Mark::Kind::Ring)[0].owner, first.object);
    ASSERT_EQ(Of(marks, Mark::Kind::Label).size(), 1u);
    EXPECT_EQ(Of(marks, Mark::Kind::Label)[0].text, "name of " + first.object->Name());
}

TEST(FindingAids, AControlLeftUnfoundPulsesOnceAndAFoundOneNever) {
    play::Game game(Shipped());
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    const GameObject* back = Hearthlight().toFind(game.world());
    ASSERT_TRUE(back) << "the front wall nudges to turn";
    EXPECT_EQ(back->Name(), "BackButton");
    FindingAids aids({});
    for (double t = 0; t < FindingAids::kNudgeSeconds - 1; t += 1) aids.Nudge(game.world(), back, t);
    EXPECT_TRUE(aids.Frame(game.world(), 29).empty());
    aids.Nudge(game.world(), nullptr, 29);   // elsewhere a while: that time does not count
    aids.Nudge(game.world(), back, 100);
    aids.Nudge(game.world(), back, 101.5);  // 29.5 s in all
    EXPECT_TRUE(aids.Frame(game.world(), 101.5).empty());
    aids.Nudge(game.world(), back, 102.5);
    auto glows = Of(aids.Frame(game.world(), 102.5 + FindingAids::kPulseSeconds / 2), Mark::Kind::Glow);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0].owner, back);
    EXPECT_TRUE(aids.Frame(game.world(), 104).empty()) << "one pulse";
    for (double t = 104; t < 200; t += 1) aids.Nudge(game.world(), back, t);
    EXPECT_TRUE(aids.Frame(game.world(), 200).empty()) << "only once";

    FindingAids found({});
    found.Nudge(game.world(), back, 0);
    ASSERT_EQ(game.TapObject(*back), "");  // the player turns
    found.Nudge(game.world(), back, 1);
    for (double t = 1; t < 100; t += 1) found.Nudge(game.world(), back, t);
    EXPECT_TRUE(found.Frame(game.world(), 100).empty());
}

}  // namespace
}  // namespace hl::test
