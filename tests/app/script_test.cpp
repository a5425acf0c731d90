// Scripts: parsing with line numbers, each command against a small scene, and failures
// that name their line and reason.
#include <gtest/gtest.h>

#include "app/demo_switch.h"
#include "platform/play/script.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Runs script texts through play::RunScript against one small scene and compares the result
// message word for word. RunScript reaches the world only through the ScriptHost interface;
// TestHost implements it on a TestWorld, running real frames but only recording shots and
// restarts. A table of cases covers the commands and their failures, each in a fresh world, and
// separate tests cover frame counts, the scene start and parsing. Loading needs DemoSwitch
// registered and its pictures and sound made beforehand.
const char* kScene = R"(
objects:
  - name: Turn
    sound_player: true
    components:
      DemoSwitch: {board: Board, views: [A, B], dial: Dial, faces: "p/f{0..2}.svg", chime: s/bell.wav, chimeDelay: 0.5}
  - name: Board
    children:
      - {name: A}
      - {name: B, position: [700, 0]}
  - name: Dial
    position: [0, -400]
    image: p/f0.svg
    tap: Turn.NextFace
  - name: Button
    position: [0, 300]
    size: [200, 100]
    tap: Turn.NextView
  - name: Blocked
    position: [250, -100]
    size: [100, 100]
    tap: Turn.NextFace
  - name: Cover
    position: [250, -100]
    size: [300, 300]
    image: {color: "#000000"}
  - name: Spare
    active: false
    size: [10, 10]
    image: {color: "#000000"}
)";

class TestHost : public play::ScriptHost {
public:
    // Keeps a reference, so the TestWorld must outlive the host; the tests declare it first.
    explicit TestHost(TestWorld& tw) : tw_(tw) {}
    World& CurrentWorld() override { return *tw_.world; }
    void Frame() override { tw_.world->RunFrame(); }
    // Writes no file: a test sees from shots which paths the script asked for.
    bool Shot(const std::string& path, std::string&) override {
        shots.push_back(path);
        return true;
    }
    // Only counts; the world stays as it is, so a script here goes on in the same scene after
    // restart.
    bool Restart(std::string&) override {
        ++restarts;
        return true;
    }
    // Hands out the sounds played since the previous call and moves taken_ to the end of the list.
    // With three sounds played and taken_ at 2, only the third is returned. The list must not be
    // cleared in between, or taken_ would point past its end.
    std::vector<std::string> TakeSounds() override {
        std::vector<std::string> out(tw_.sound.played.begin() + static_cast<long>(taken_), tw_.sound.played.end());
        taken_ = tw_.sound.played.size();
        return out;
    }
    // Works like TakeSounds, with its own position in the log.
    std::vector<std::string> TakeLogLines() override {
        std::vector<std::string> out(tw_.log.lines.begin() + static_cast<long>(logTaken_), tw_.log.lines.end());
        logTaken_ = tw_.log.lines.size();
        return out;
    }
    std::vector<std::string> shots;
    int restarts = 0;

private:
    TestWorld& tw_;
    size_t taken_ = 0, logTaken_ = 0;
};

struct Case {
    const char* what;
    const char* script;
    const char* failure;  ///< empty: the script passes
};

const Case kCases[] = {
    {"taps and fields", "tap Button\nexpect DemoSwitch.view 1\nexpect DemoSwitch.face 0\n", ""},
    {"a tap by operation", "tap @DemoSwitch.NextFace\nexpect DemoSwitch.face 1\n", ""},
    {"a tap at a point", "tap 0 300\nexpect DemoSwitch.view 1\n", ""},
    {"a covered control", "# the cover\nset DemoSwitch.view 0\ncall DemoSwitch.NextFace\n\ntap Button\ntap Blocked\n",
     "s.script:6: tap Blocked: taken by Cover"},
    {"the delayed chime is heard while waiting", "tap Button\nwait 0.6\nexpect sound bell\n", ""},
    {"a sound not played now", "tap Button\nwait 0.6\ntap Dial\nexpect sound bell\n",
     "s.script:4: expect sound bell: not played"},
    {"the store", "store KEY_A 7\nexpect store KEY_A 7\nexpect store KEY_B 1\n",
     "s.script:3: expect store KEY_B 1: KEY_B is not in the store"},
    {"a wrong field value", "expect DemoSwitch.view 3\n", "s.script:1: expect DemoSwitch.view 3: is 0"},
    {"shown and hidden", "expect shown Button\nexpect hidden Spare\nexpect shown Spare\n",
     "s.script:3: expect shown Spare: it is hidden"},
    {"an unknown object", "tap Nobody\n", "s.script:1: tap Nobody: no object named Nobody"},
    {"an unknown operation", "call DemoSwitch.Fly\n", "s.script:1: call DemoSwitch.Fly: DemoSwitch has no operation Fly"},
    {"an unknown component", "expect Ghost.x 1\n", "s.script:1: expect Ghost.x 1: no Ghost component in the scene"},
    {"no bound control", "tap @DemoSwitch.CHIME\n", "s.script:1: tap @DemoSwitch.CHIME: no shown control is bound to DemoSwitch.CHIME"},
    {"quit ends the run", "quit\nexpect DemoSwitch.view 9\n", ""},
    {"a bad command", "tap Button\njump 3\n", "s.script:2: unknown command \"jump\""},
    {"too many values", "wait 1 2\n", "s.script:1: wait 1 2: wrong number of values"},
    {"a negative wait", "wait -1\n", "s.script:1: wait -1: wants seconds from 0 to 3600"},
    {"a wait without bound", "wait 1e9\n", "s.script:1: wait 1e9: wants seconds from 0 to 3600"},
    {"a wait that would round to nothing", "wait 1e300\n", "s.script:1: wait 1e300: wants seconds from 0 to 3600"},
    {"a wait of no number", "wait nan\n", "s.script:1: wait nan: wants seconds from 0 to 3600"},
    {"an include file as a scene", "scene game/house\n",
     "s.script:1: scene game/house: wants the name of a scene file at the top of scenes/"},
    {"a log line not written", "tap Button\nexpect log BROWSER: would open\n",
     "s.script:2: expect log BROWSER: would open: not logged"},
    {"the back key with nothing to close", "key back\nkey home\n", "s.script:2: key home: the only key is back"},
};

TEST(Script, RunsEachCommandAndFailsAtTheRightLine) {
    for (const auto& c : kCases) {
        TestWorld tw;
        tw.registry.Add<DemoSwitch>();
        tw.MakePictures("p/f{0..2}.svg");
        tw.MakeSound("s/bell.wav");
        ASSERT_TRUE(tw.Load(kScene));
        // Runs the scene start before the script, so a case does not depend on its first command
        // doing so.
        tw.Frames(1);
        TestHost host(tw);
        auto r = play::RunScript(c.script, "s.script", host);
        EXPECT_EQ(r.ok, std::string(c.failure).empty()) << c.what << ": " << r.message;
        // Also compared when the script passes: the message must then be empty.
        EXPECT_EQ(r.message, c.failure) << c.what;
    }
}

TEST(Script, WaitRunsSixtyFramesASecondAndShotsAndRestartsReachTheHost) {
    TestWorld tw;
    tw.registry.Add<DemoSwitch>();
    tw.MakePictures("p/f{0..2}.svg");
    tw.MakeSound("s/bell.wav");
    ASSERT_TRUE(tw.Load(kScene));
    TestHost host(tw);
    // The count is taken as a difference, so frames run while loading would not matter.
    uint64_t before = tw.world->FrameCount();
    auto r = play::RunScript("wait 1.5\nshot a.png\nrestart\n", "s.script", host);
    ASSERT_TRUE(r.ok) << r.message;
    // 1.5 s at 60 frames a second is 90. The count is read after the whole script, so shot and
    // restart ran no frame of their own.
    EXPECT_EQ(tw.world->FrameCount() - before, 90u);
    EXPECT_EQ(host.shots, std::vector<std::string>{"a.png"});
    EXPECT_EQ(host.restarts, 1);
}

// Operations rely on their scene start (links found there): a call into a scene that has
// run no frame yet runs one first instead of following links that are not there.
TEST(Script, ACallBeforeTheFirstFrameRunsTheSceneStartFirst) {
    TestWorld tw;
    tw.registry.Add<DemoSwitch>();
    tw.MakePictures("p/f{0..2}.svg");
    tw.MakeSound("s/bell.wav");
    ASSERT_TRUE(tw.Load(kScene));
    TestHost host(tw);
    const Component& demo = tw.Get<DemoSwitch>("Turn");
    // Makes sure the case is the intended one: unlike the table test, no frame has been run since
    // loading.
    ASSERT_FALSE(demo.Started());
    auto r = play::RunScript("call DemoSwitch.NextView\nexpect DemoSwitch.view 1\n", "s.script", host);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(demo.Started());
    // Exactly one frame: the call ran it for the scene start, and the expect after it added none.
    EXPECT_EQ(tw.world->FrameCount(), 1u);
}

TEST(Script, ValuesRunToTheEndOfTheLineAndCommentsAreDropped) {
    std::vector<std::string> problems;
    auto cmds = play::ParseScript("set Sign.text  two words  # why\n   \n# only a comment\n", "x", problems);
    // The line of spaces and the line with only a comment leave neither a command nor a problem.
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].line, 1);
    // Words count from 0, so Rest(2) starts after set and Sign.text. The spaces around the value
    // and the comment behind it are gone; the one between the words stays.
    EXPECT_EQ(cmds[0].Rest(2), "two words");
}

}  // namespace
}  // namespace hl::test
