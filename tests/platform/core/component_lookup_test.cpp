// Finding components by type: the first in tree order (an object's children before the
// next root), hidden ones too, by C++ type or by registered name, and an answer that
// follows the tree as it changes.
#include <gtest/gtest.h>

#include "platform/core/back_key.h"
#include "platform/core/component_lookup.h"
#include "platform/core/probe_component.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

class ComponentLookup : public ::testing::Test {
protected:
    void SetUp() override {
        t.registry.Add<Probe>();
        t.registry.Add<PassThrough>();
        ASSERT_TRUE(t.Load(R"(
objects:
  - name: First
    components: {PassThrough: {}}
    children:
      - name: Hidden
        active: false
        components: {Probe: {label: hidden}}
  - name: Later
    components: {Probe: {label: later}}
)"));
    }
    std::string FirstLabel() {
        Probe* p = FindComponent<Probe>(*t.world);
        return p ? p->label : "none";
    }
    TestWorld t;
};

TEST_F(ComponentLookup, TheFirstInTreeOrderIsFoundShownOrHidden) {
    EXPECT_EQ(FirstLabel(), "hidden");
    Component* byName = FindComponent(*t.world, "Probe");
    EXPECT_EQ(byName, FindComponent<Probe>(*t.world));
    EXPECT_EQ(FindComponent(*t.world, "PassThrough"), FindComponent<PassThrough>(*t.world));
    EXPECT_EQ(FindComponent(*t.world, "NoSuchType"), nullptr);
    EXPECT_EQ(FindComponent<BackKey>(*t.world), nullptr);
}

TEST_F(ComponentLookup, EveryOneIsListedInTreeOrder) {
    std::vector<std::string> labels;
    for (Probe* p : FindComponents<Probe>(*t.world)) labels.push_back(p->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"hidden", "later"}));
}

// The answer is remembered while the tree stays as it was: a component that joins before
// the one found, or the found one leaving, must change it.
TEST_F(ComponentLookup, TheAnswerFollowsComponentsJoiningAndLeaving) {
    ASSERT_EQ(FirstLabel(), "hidden");
    t.world->Destroy(&t.Object("Hidden"));
    t.Frames(1);
    EXPECT_EQ(FirstLabel(), "later");
    auto early = MakeComponent(*t.registry.Find("Probe"));
    static_cast<Probe&>(*early).label = "early";
    t.Object("First").AddComponent(early);
    EXPECT_EQ(FirstLabel(), "early");
    t.world->Destroy(&t.Object("First"));
    t.world->Destroy(&t.Object("Later"));
    t.Frames(1);
    EXPECT_EQ(FirstLabel(), "none");
}

// A world with the same shape is another tree: what was found in one is never handed
// out for the other.
TEST_F(ComponentLookup, AnotherWorldGetsItsOwnComponents) {
    Probe* here = FindComponent<Probe>(*t.world);
    TestWorld other;
    other.registry.Add<Probe>();
    other.registry.Add<PassThrough>();
    ASSERT_TRUE(other.Load("objects: [{name: P, components: {Probe: {label: other}}}]"));
    Probe* there = FindComponent<Probe>(*other.world);
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->label, "other");
    EXPECT_EQ(FindComponent<Probe>(*t.world), here);
}

}  // namespace
}  // namespace hl::test
