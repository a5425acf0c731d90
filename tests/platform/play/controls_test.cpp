// What Controls lists, on a small world: ids that name the same control in any world of
// the scene, in drawing order, with the operations each runs.
#include <gtest/gtest.h>

#include "platform/play/tiny_game.h"

namespace hl::test {
namespace {

// Four controls by two paths; the panel's lie between the two at the top in drawing order.
const char* kScene = R"(
objects:
  - name: P
    components: {Probe: {}, Repeater: {}}
  - {name: Button, position: [-200, 400], size: [100, 100], tap: [P.Second, P.Hit]}
  - name: Panel
    children:
      - {name: Button, position: [-200, 0], size: [100, 100], tap: P.Again}
      - {name: Button, position: [200, 0], size: [100, 100], tap: [P.Hit, P.Again]}
  - {name: Button, position: [200, 400], size: [100, 100], tap: P.Hit}
)";

struct Listed {
    std::string id;
    std::vector<std::string> operations;
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& l) {
    out << l.id << " [";
    for (const auto& op : l.operations) out << " " << op;
    return out << " ]";
}

std::vector<Listed> Listing(play::Game& game) {
    std::vector<Listed> out;
    for (const play::Control& c : game.Controls()) out.push_back({c.id, c.operations});
    return out;
}

const std::vector<Listed> kListing = {
    {"Button", {"Probe.Second", "Probe.Hit"}},
    {"Panel/Button", {"Repeater.Again"}},
    {"Panel/Button#2", {"Probe.Hit", "Repeater.Again"}},
    {"Button#2", {"Probe.Hit"}},
};

TEST(Controls, ListedInDrawingOrderByPathWithTheirOperations) {
    TinyGame g(kScene);
    EXPECT_EQ(Listing(g.game), kListing);
    const auto controls = g.game.Controls();
    ASSERT_EQ(controls.size(), kListing.size());
    const auto& panel = g.Object("Panel").Children();
    EXPECT_EQ(controls[1].object, panel[0].get());
    EXPECT_EQ(controls[2].object, panel[1].get());
}

// A search keeps ids and taps them in other worlds of the scene: the same ids there, and
// an id taps its own object.
TEST(Controls, IdsAreTheSameInEveryWorldOfTheScene) {
    TinyGame g(kScene), other(kScene);
    EXPECT_EQ(Listing(g.game), Listing(g.game)) << "asked twice";
    EXPECT_EQ(Listing(other.game), kListing);
    other.game.Restart();
    EXPECT_EQ(Listing(other.game), kListing) << "after a restart";

    Probe::sharedLog.clear();
    ASSERT_TRUE(other.game.Tap("Button#2"));
    EXPECT_EQ(Probe::sharedLog, std::vector<std::string>{"probe:Hit"}) << "the second top Button, not the first";
    Probe::sharedLog.clear();
    EXPECT_FALSE(other.game.Tap("Button#5"));
    EXPECT_TRUE(Probe::sharedLog.empty()) << "no such control: nothing tapped";
}

}  // namespace
}  // namespace hl::test
