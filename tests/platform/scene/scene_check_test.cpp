// What a player can reach: size, place and the hit test decide, and a touch-through cover
// does not block.
#include <gtest/gtest.h>

#include "platform/core/probe_component.h"
#include "platform/scene/scene_check.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

TEST(ReachOfControls, SizePlaceAndTheHitTestDecide) {
    TestWorld t;
    t.registry.Add<Probe>();
    t.registry.Add<PassThrough>();
    t.MakePicture("pics/cover.svg", 100, 100);
    // The view passed below is 600 by 1000 around the origin, so x runs from -300 to 300. Poking
    // spans -330 to -230 and sticks out on the left; Small is one unit short of the 80 required.
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: P
    components: {Probe: {}}
  - name: Area
    position: [0, 0]
    children:
      - {name: Good, position: [0, 0], size: [100, 100], tap: P.Hit}
      - {name: Small, position: [200, 0], size: [79, 120], tap: P.Hit}
      - {name: Poking, position: [-280, 0], size: [100, 100], tap: P.Hit}
      - {name: Covered, position: [0, 200], size: [100, 100], tap: P.Hit}
      - {name: Cover, position: [0, 200], image: pics/cover.svg}
      - {name: Glassed, position: [0, -200], size: [100, 100], tap: P.Hit}
      - {name: Glass, position: [0, -200], image: pics/cover.svg, components: {PassThrough: {}}}
      - {name: Off, position: [0, 400], size: [100, 100], tap: P.Hit, enabled: false}
      - {name: Unbound, position: [0, 400], size: [100, 100], tap: []}
  - {name: Elsewhere, position: [0, -500], size: [100, 100], tap: P.Hit}
)"));
    t.Frames(1);
    // Keyed by name, so the controls need distinct names: a repeated one would overwrite its twin
    // and lower the count below.
    std::map<std::string, ControlReach> reach;
    for (const auto& r : ReachOfControls(*t.world, &t.Object("Area"), Rect{0, 0, 600, 1000}))
        reach[r.object->Name()] = r;
    // Good, Small, Poking, Covered and Glassed remain. Off is disabled, Unbound has an empty tap
    // list, and Elsewhere is a root beside Area.
    EXPECT_EQ(reach.size(), 5u) << "disabled, unbound and outside controls are not judged";
    EXPECT_TRUE(reach["Good"].Reachable());
    EXPECT_TRUE(reach["Glassed"].Reachable()) << "a touch-through cover lets the tap reach it";
    EXPECT_EQ(reach["Small"].Problem(), "is 79 x 120 units, less than 80 across");
    EXPECT_EQ(reach["Poking"].Problem(), "lies partly outside its view");
    EXPECT_EQ(reach["Covered"].Problem(), "no tap reaches it: taken by Cover");

    // The result is a set, so the many controls bound to P.Hit give one entry, named by component
    // type and not by object.
    auto bound = BoundOperations(t.world->Roots());
    EXPECT_EQ(bound, (std::set<std::string>{"Probe.Hit"}));
    // Comes from the registered types, so it includes an operation that no control in this scene
    // uses.
    EXPECT_TRUE(AllOperations(t.registry).count("Probe.ScheduleBoth"));
}

}  // namespace
}  // namespace hl::test
