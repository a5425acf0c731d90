// Scripts: parsing with line numbers, each command against a small scene, and failures
// that name their line and reason.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/play/script.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

/// What the scripts turn: two counters, and a chime a moment after the first turns.
class Turns : public Component {
public:
    // The key that the scene's components map and the scripts use, as in Turns.view; a script that
    // names another type, such as Ghost, fails with "no Ghost component in the scene".
    static constexpr const char* kTypeName = "Turns";
    // Ties the names used in YAML and scripts to the members. A member left out here could not be
    // set by the scene, read by `expect` or run by `call`.
    static void Describe(TypeBuilder<Turns>& b) {
        b.Field("view", &Turns::view);
        b.Field("face", &Turns::face);
        b.Field("chime", &Turns::chime);
        b.Field("chimeDelay", &Turns::chimeDelay);
        b.Op("NextView", &Turns::NextView).Op("NextFace", &Turns::NextFace).Op("CHIME", &Turns::CHIME);
        // CHIME uses its object's sound player without a check, so the need is declared here, and
        // the object Turn in kScene has `sound_player: true`.
        b.NeedsSoundPlayer();
    }
    // The count changes at once, while the chime comes from a later frame. Invoke finds the
    // operation by its text, so "CHIME" must match the name given to b.Op.
    void NextView() {
        ++view;
        Invoke("CHIME", chimeDelay);
    }
    void NextFace() { ++face; }
    void CHIME() { gameObject().GetSoundPlayer().PlayOneShot(chime); }
    int32_t view = 0;
    int32_t face = 0;
    SoundRef chime = nullptr;
    // kScene sets 0.5 instead, which is why the cases that listen for the bell wait 0.6 seconds.
    float chimeDelay = 0.25f;
};

// Positions are centres. Button spans x -100 to 100 and y 250 to 350, so `tap 0 300` hits its
// middle. Cover spans x 100 to 400 and y -250 to 50: it lies over all of Blocked, comes after it
// in the list and takes its taps though it has no binding of its own, yet leaves Button free.
// Moving or resizing either one can change which cases pass.
const char* kScene = R"(
objects:
  - name: Turn
    sound_player: true
    components:
      Turns: {chime: s/bell.wav, chimeDelay: 0.5}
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

// Stands between the script runner and the test world: frames really run, while shots and restarts
// are just recorded for the tests to look at.
class TestHost : public play::ScriptHost {
public:
    explicit TestHost(TestWorld& tw) : tw_(tw) {}
    World& CurrentWorld() override { return *tw_.world; }
    void Frame() override { tw_.world->RunFrame(); }
    bool Shot(const std::string& path, std::string&) override {
        shots.push_back(path);
        return true;
    }
    bool Restart(std::string&) override {
        ++restarts;
        return true;
    }
    // Hands out what was played since the previous call, with taken_ as the bookmark into the
    // sound list. With two sounds taken and a third played, the next call returns the third alone.
    // The list may grow between calls but must not shrink, or the bookmark would point past its
    // end.
    std::vector<std::string> TakeSounds() override {
        std::vector<std::string> out(tw_.sound.played.begin() + static_cast<long>(taken_), tw_.sound.played.end());
        taken_ = tw_.sound.played.size();
        return out;
    }
    // Works like TakeSounds but with a bookmark of its own, so taking sounds uses up no log lines.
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
    // Also becomes the test's name through CaseName, so two rows must still differ once their
    // spaces and signs are underscores.
    const char* what;
    const char* script;
    const char* failure;  ///< empty: the script passes
};

const Case kCases[] = {
    {"taps and fields", "tap Button\nexpect Turns.view 1\nexpect Turns.face 0\n", ""},
    {"a tap by operation", "tap @Turns.NextFace\nexpect Turns.face 1\n", ""},
    {"a tap at a point", "tap 0 300\nexpect Turns.view 1\n", ""},
    {"a covered control", "# the cover\nset Turns.view 0\ncall Turns.NextFace\n\ntap Button\ntap Blocked\n",
     "s.script:6: tap Blocked: taken by Cover"},
    {"the delayed chime is heard while waiting", "tap Button\nwait 0.6\nexpect sound bell\n", ""},
    {"a sound not played now", "tap Button\nwait 0.6\ntap Dial\nexpect sound bell\n",
     "s.script:4: expect sound bell: not played"},
    {"the store", "store KEY_A 7\nexpect store KEY_A 7\nexpect store KEY_B 1\n",
     "s.script:3: expect store KEY_B 1: KEY_B is not in the store"},
    {"a wrong field value", "expect Turns.view 3\n", "s.script:1: expect Turns.view 3: is 0"},
    {"shown and hidden", "expect shown Button\nexpect hidden Spare\nexpect shown Spare\n",
     "s.script:3: expect shown Spare: it is hidden"},
    {"an unknown object", "tap Nobody\n", "s.script:1: tap Nobody: no object named Nobody"},
    {"an unknown operation", "call Turns.Fly\n", "s.script:1: call Turns.Fly: Turns has no operation Fly"},
    {"an unknown component", "expect Ghost.x 1\n", "s.script:1: expect Ghost.x 1: no Ghost component in the scene"},
    {"no bound control", "tap @Turns.CHIME\n", "s.script:1: tap @Turns.CHIME: no shown control is bound to Turns.CHIME"},
    {"quit ends the run", "quit\nexpect Turns.view 9\n", ""},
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
    {"the back key with nothing to close", "key back\nkey home\n", "s.script:2: key home: no key home here (only back)"},
};

/// The scene above, loaded and not yet run, driven by a TestHost.
class Script : public ::testing::Test {
protected:
    // The component type and the assets must exist before Load, since the scene refers to them. No
    // frame runs here, so each test decides when the scene starts.
    void SetUp() override {
        tw.registry.Add<Turns>();
        tw.MakePicture("p/f0.svg");
        tw.MakeSound("s/bell.wav");
        ASSERT_TRUE(tw.Load(kScene));
    }
    // "s.script" is just the name that failure messages begin with; no such file is read.
    play::ScriptResult Run(const char* script) { return play::RunScript(script, "s.script", host); }
    // Must stay declared before host, which keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    TestWorld tw;
    TestHost host{tw};
};

class ScriptCase : public Script, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptCase, RunsOrFailsAtTheRightLine) {
    const Case& c = GetParam();
    // Gets the scene start out of the way before the script;
    // ACallBeforeTheFirstFrameRunsTheSceneStartFirst covers a scene that has not started.
    tw.Frames(1);
    auto r = Run(c.script);
    EXPECT_EQ(r.ok, std::string(c.failure).empty()) << c.what << ": " << r.message;
    // For a row that passes, this also demands an empty message.
    EXPECT_EQ(r.message, c.failure) << c.what;
}

/// "a covered control" as "a_covered_control".
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    // GoogleTest accepts only letters, digits and underscores in these names. The cast matters
    // because isalnum is undefined for a negative char.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Script, ScriptCase, ::testing::ValuesIn(kCases), CaseName);

TEST_F(Script, WaitRunsSixtyFramesASecondAndShotsAndRestartsReachTheHost) {
    uint64_t before = tw.world->FrameCount();
    auto r = Run("wait 1.5\nshot a.png\nrestart\n");
    ASSERT_TRUE(r.ok) << r.message;
    // 1.5 seconds at 60 frames each make 90. The count spans the whole script, so it also shows
    // that `shot` and `restart` run no frames of their own.
    EXPECT_EQ(tw.world->FrameCount() - before, 90u);
    EXPECT_EQ(host.shots, std::vector<std::string>{"a.png"});
    EXPECT_EQ(host.restarts, 1);
}

// Operations rely on their scene start (links found there): a call into a scene that has
// run no frame yet runs one first instead of following links that are not there.
TEST_F(Script, ACallBeforeTheFirstFrameRunsTheSceneStartFirst) {
    const Component& turns = tw.Get<Turns>("Turn");
    // Guards the premise: had the scene already started, the checks below would prove nothing.
    ASSERT_FALSE(turns.Started());
    auto r = Run("call Turns.NextView\nexpect Turns.view 1\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(turns.Started());
    // One frame in all: the call adds the starting frame, and the `expect` after it adds none.
    EXPECT_EQ(tw.world->FrameCount(), 1u);
}

TEST(ParseScript, ValuesRunToTheEndOfTheLineAndCommentsAreDropped) {
    std::vector<std::string> problems;
    auto cmds = play::ParseScript("set Sign.text  two words  # why\n   \n# only a comment\n", "x", problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].line, 1);
    // Words count from the command itself: 0 is `set`, 1 is `Sign.text`, and the value starts at
    // 2. The doubled spaces before the value and before the comment are gone.
    EXPECT_EQ(cmds[0].Rest(2), "two words");
}

}  // namespace
}  // namespace hl::test
