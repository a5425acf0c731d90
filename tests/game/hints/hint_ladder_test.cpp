// The ladder of a store's hint: the three tiers from the writer's words, and never a view
// the player has not seen: a milestone beyond it points at the door to it instead.
#include "game/hints/hint_ladder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

const char* kFireplace = "ViewWindow/ViewBoard/View_MAE/MAE_Fireplace";
const char* kPoker = "ViewWindow/ViewBoard/View_DANRO/Item2_Ari";
const char* kBack = "NavAnchor/LeftRightBack/BackButton";
const char* kCloseUp = "CloseupAnchor/Item_Panel/About_Item";

// Two milestones: one in the view DANRO, which starts unseen, and one that belongs to no view. The
// members are open so that a test can change what is seen, worded or on the way before it asks for
// a ladder.
struct Fixture {
    hints::HintTable table;
    hints::HintWords words;
    std::set<std::string, std::less<>> seen{"MAE"};
    std::map<std::string, std::string, std::less<>> names{{"MAE", "the front wall"},
                                                          {"USIRO", "the rear wall"},
                                                          {"DANRO", "the fireplace"},
                                                          {kFireplace, "the fireplace"},
                                                          {kBack, "the back arrow"}};

    Fixture() {
        table.AddMilestone({"DANRO", kPoker, 0, {{1, true}}, false});
        table.AddMilestone({"", kCloseUp, 0, {{2, true}}, false});
        table.AddWay({{kBack}, {kFireplace}, {kPoker}});
        words.areas = {{"the living room", "Something in the living room still needs you"}};
        words.carried = "Something you carry still needs you";
        words.milestones[hints::MilestoneKey(table.Milestones()[0])] = {2, "There is something to take by the fire",
                                                                        "Take the poker.", 1};
        words.milestones[hints::MilestoneKey(table.Milestones()[1])] = {49, "Two things belong together", "Join them.", 2};
    }
    // The callbacks read the fixture through `this`, so they follow later changes to `seen` and
    // `names` and must not outlive it. A key without a name gives an empty string. The closing MAE
    // is the view the way starts from.
    hints::LadderNames Names() {
        auto name = [this](std::string_view k) {
            auto it = names.find(k);
            return it == names.end() ? std::string() : it->second;
        };
        return {name, [](std::string_view) { return std::string("the living room"); }, name,
                [this](std::string_view v) { return seen.count(v) > 0; }, "MAE"};
    }
    // A negative index makes a lookup without a milestone. The lookup points into the table, so
    // the table must not change until the ladder is made.
    hints::Ladder Of(int milestone) {
        hints::Lookup hint{milestone < 0 ? nullptr : &table.Milestones()[static_cast<size_t>(milestone)],
                           &table.Ways()[0], true, ""};
        return hints::MakeLadder(hint, table, words, Names());
    }
};

void ExpectLadder(const hints::Ladder& got, const hints::Ladder& want) {
    EXPECT_EQ(got.where, want.where);
    EXPECT_EQ(got.what, want.what);
    EXPECT_EQ(got.how, want.how);
    EXPECT_EQ(got.step, want.step);
    EXPECT_EQ(got.milestone, want.milestone);
}

TEST(HintLadder, ASeenMilestoneGetsItsOwnWords) {
    Fixture f;
    f.seen.insert("DANRO");
    ExpectLadder(f.Of(0), {"Something in the living room still needs you", "There is something to take by the fire",
                           "Take the poker.", 2, 0});
    // Milestone 1 has no view that could be unseen, so it gets its own words although "" is not in
    // `seen`, and its first tier is the carried line, not an area's.
    ExpectLadder(f.Of(1), {"Something you carry still needs you", "Two things belong together", "Join them.", 49, 1});
}

// The way is back arrow, fireplace, poker. The poker lies in the unseen DANRO, so the tap before
// it, the fireplace in the seen MAE, is the door; step and milestone stay those of the poker.
TEST(HintLadder, AnUnseenViewIsNeverNamedButItsDoorIs) {
    Fixture f;
    ExpectLadder(f.Of(0), {"Something in the living room still needs you", "Look beyond the fireplace",
                           "Go to the front wall and tap the fireplace.", 2, 0});
}

TEST(HintLadder, AFrameControlIntoAnUnseenViewIsTriedWhereItIsTapped) {
    Fixture f;
    // Here the second control already lies in an unseen view, USIRO, so the door is the back
    // arrow. Its path names no view, so the place to tap it is the starting view, MAE.
    f.table.AddWay({{kBack}, {"ViewWindow/ViewBoard/View_USIRO/Hotspot_UsiroWallShelf"}, {kPoker}});
    hints::Lookup hint{&f.table.Milestones()[0], &f.table.Ways()[1], true, ""};
    ExpectLadder(hints::MakeLadder(hint, f.table, f.words, f.Names()),
                 {"Something in the living room still needs you", "Try the back arrow on the front wall",
                  "Go to the front wall and tap the back arrow.", 2, 0});
}

TEST(HintLadder, WithoutAHintTheWalkthroughIsOffered) {
    const hints::Ladder none{std::string(hints::kNoHint), "", "", 0, -1};
    Fixture noRow;
    ExpectLadder(noRow.Of(-1), none);
    Fixture noWords;
    // With DANRO seen, the missing words alone are the reason for no hint.
    noWords.seen.insert("DANRO");
    noWords.words.milestones.clear();
    ExpectLadder(noWords.Of(0), none);
    Fixture noDoor;  // nothing seen on the way: not even the door can be named
    noDoor.seen.clear();
    ExpectLadder(noDoor.Of(0), none);
}

TEST(HintLadder, AControlLiesInTheViewItsPathNames) {
    EXPECT_EQ(hints::ViewOfControl(kFireplace), "MAE");
    // The name runs from after "View_" to the next slash, however deep the control lies below it.
    // ViewWindow and ViewBoard have no underscore and do not count.
    EXPECT_EQ(hints::ViewOfControl("ViewWindow/ViewBoard/View_BOOK/Tama_Go/Spot_BookClasp"), "BOOK");
    EXPECT_EQ(hints::ViewOfControl(kBack), "");
    EXPECT_EQ(hints::ViewOfControl(kCloseUp), "");
}

}  // namespace
