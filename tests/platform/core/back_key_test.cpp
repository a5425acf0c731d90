// The back key closes the topmost open thing, else goes back; it taps only what a finger
// could reach on screen.
#include "platform/core/back_key.h"

#include <gtest/gtest.h>

#include "platform/core/probe_component.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Presses the back key in a scene of panels, covers and an overlay, and checks which control was
// tapped. Each control reports to a Probe with its own label, and all labels go into one shared
// log. The key is offered to the overlay first, then to the close controls listed in BackKey, and
// reaches the scene's back control only when no listed panel is open. Press empties the log before
// the key, so its result belongs to that press alone.
const char* kScene = R"(
back_control: Back
objects:
  - {name: BackP, components: {Probe: {label: back}}}
  - {name: MenuP, components: {Probe: {label: menu}}}
  - {name: PageP, components: {Probe: {label: page}}}
  - name: Back
    position: [-300, -500]
    size: [100, 100]
    tap: BackP.Hit
  - name: Menu
    active: false
    children:
      - {name: MenuVeil, size: [720, 1280], image: {color: "#00000080"}}
      - {name: MenuClose, position: [200, 300], size: [100, 100], tap: MenuP.Hit}
  - name: Page
    active: false
    children:
      - {name: PageClose, position: [250, 250], size: [100, 100], tap: PageP.Hit}
  # A listed close parked off screen is no open panel.
  - name: Parked
    position: [2000, 0]
    children:
      - {name: ParkedClose, size: [100, 100], tap: PageP.Hit}
  - name: Cover
    active: false
    size: [720, 1280]
    image: {color: "#00000080"}
  - name: Keys
    components: {BackKey: {closes: [MenuClose, ParkedClose, PageClose]}}
)";

/// An overlay that covers the screen while `up`, with a close control once `closable`.
struct FakeAd : Overlay {
    void Advance(double) override {}
    bool Covers(Vec2) const override { return up; }
    void Tap(Vec2) override {}
    std::vector<OverlayShape> Shapes() const override { return {}; }
    bool IsAnimating() const override { return false; }
    // When the press closes the ad, up is already false at the return, and closable keeps the
    // answer true. The closing press is therefore not passed on to the scene.
    bool TakeBackKey() override {
        if (up && closable) up = false;
        return up || closable;
    }
    // With both false the key goes through to the scene, as the panel tests need.
    bool up = false, closable = false;
};

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::sharedLog.clear();
        // The scene uses Probe components, so the type is registered before the load.
        t.registry.Add<Probe>();
        ASSERT_TRUE(t.Load(kScene));
        t.world->AddOverlay(&ad);
        t.Frames(1);
        // Cleared again, because loading and the first frame may have logged entries of their own.
        Probe::sharedLog.clear();
    }
    /// What one press of the key ran.
    std::vector<std::string> Press() {
        Probe::sharedLog.clear();
        PressBackKey(*t.world);
        t.Frames(1);
        return Probe::sharedLog;
    }
    void Show(const char* name, bool shown = true) { t.Object(name).SetActive(shown); }
    using Ran = std::vector<std::string>;
    // Declared before the world, which holds a pointer to it, and so destroyed after it.
    FakeAd ad;
    TestWorld t;
};

TEST_F(BackKeyTest, WithNothingOpenItTapsTheBackControl) { EXPECT_EQ(Press(), Ran{"back:Hit"}); }

TEST_F(BackKeyTest, ItClosesTheTopmostOpenPanelAndNothingBelow) {
    Show("Menu");
    EXPECT_EQ(Press(), Ran{"menu:Hit"});
    // The menu stays open, so two listed closes are on screen and only the upper one may be
    // tapped.
    Show("Page");  // lies over the menu
    EXPECT_EQ(Press(), Ran{"page:Hit"});
}

TEST_F(BackKeyTest, ItNeverTapsWhatAFingerCouldNotReach) {
    Show("Cover");
    EXPECT_EQ(Press(), Ran{}) << "the back control is covered";
    // Cover comes after both panels in the scene and lies over their close controls too.
    Show("Menu");
    Show("Page");
    EXPECT_EQ(Press(), Ran{}) << "an open page whose close is covered: not the menu, not back";
}

TEST_F(BackKeyTest, AnAdUpTakesTheKeyAndClosesOnlyWhenItCan) {
    ad.up = true;
    EXPECT_EQ(Press(), Ran{});
    EXPECT_TRUE(ad.up) << "no close control yet";
    ad.closable = true;
    EXPECT_EQ(Press(), Ran{});
    EXPECT_FALSE(ad.up);
}

}  // namespace
}  // namespace hl::test
