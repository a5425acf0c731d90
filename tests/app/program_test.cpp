// The built program: headless scripted runs of the demo scene, the asset check, and
// the exit codes a wrapper script relies on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/test_world.h"

extern char** environ;

namespace hl::test {
namespace {
namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;  ///< stdout and stderr together
};

class Program : public ::testing::Test {
protected:
    Program() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("hl-program-" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    ~Program() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    /// Runs the program with `args` (no shell), stdout and stderr into one file.
    Outcome Start(std::vector<std::string> args) const {
        args.insert(args.begin(), HL_GAME_BINARY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string outFile = Path("out.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid;
        Outcome r;
        if (posix_spawn(&pid, HL_GAME_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(outFile);
        std::ostringstream text;
        text << in.rdbuf();
        r.out = text.str();
        return r;
    }
    Outcome Script(const std::string& text) const {
        return Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--script", Write("demo.script", text)});
    }

    fs::path dir_;
};

TEST_F(Program, PlaysTheDemoScriptToItsEnd) {
    Outcome r = Script("tap TurnButton\nwait 0.5\nexpect DemoSwitch.view 1\nexpect sound bell\n"
                   "tap @DemoSwitch.NextView\nexpect shown Dial\nshot " + Path("shot.png") + "\n"
                   "store KEY_DEMO 3\nrestart\nexpect store KEY_DEMO 3\nexpect DemoSwitch.view 0\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::file_size(Path("shot.png")) > 1000);
}

TEST_F(Program, StopsAtTheFailingLineWithItsReason) {
    Outcome r = Script("tap TurnButton\n# a check that does not hold\nexpect DemoSwitch.view 0\ntap TurnButton\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(Path("demo.script") + ":3: expect DemoSwitch.view 0: is 1"), std::string::npos) << r.out;
}

// The shipped game end to end: a new game from the title, the menu's music switch, then
// closing and reopening the app and continuing the stored game.
TEST_F(Program, ANewGameIsStoredAndContinuedAfterARestart) {
    std::string assets = SourceDir() + "/assets";
    EXPECT_EQ(Start({"--check", "--assets", assets}).code, 0);
    std::string script =
        "wait 3\n"
        "tap NewGameButton\nexpect sound game_start\n"
        "wait 5.2\nexpect MoveManager.wallNo MAE\nexpect store KEY_DATE2 1\nexpect store KEY_T1OPEN 0\n"
        "tap MenuButton\nexpect shown Menu\ntap @MoveManager.AAAABGM_ONOFF\nexpect MoveManager.BGMOFF_In 1\n"
        "expect hidden BGM\nrestart\n"
        "wait 3\ntap NewGameButton\nexpect shown NewGameCheck\ntap NewGameNo\n"
        "tap ContinueButton\nwait 5.2\nexpect MoveManager.wallNo MAE\nexpect MoveManager.BGMOFF_In 0\n"
        "expect shown BGM\nexpect store KEY_DATE2 1\n";
    Outcome r = Start({"--headless", "--ads", "off", "--assets", assets, "--prefs", Path("game.prefs"), "--script",
                       Write("game.script", script)});
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(Program, StatsArePrintedOnExit) {
    Outcome r = Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--stats", "--script",
                       Write("s.script", "store KEY_DEMO 3\nwait 1\n")});
    EXPECT_EQ(r.code, 0) << r.out;
    for (const char* line : {"frames drawn: 60 (", "frame time ms: p50 ", "saves written: 1\n", "peak resident memory: "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in:\n" << r.out;
}

TEST_F(Program, WrongOptionsPrintTheUsageAndExit2) {
    Outcome r = Start({"--window", "huge"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("usage: hearthlight"), std::string::npos);
    EXPECT_EQ(Start({"--help"}).code, 0);
}

TEST_F(Program, CheckNamesEachProblemAndExits1) {
    fs::create_directories(dir_ / "assets/scenes");
    fs::create_directories(dir_ / "assets/pictures");
    Write("assets/pictures/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>");
    // A PNG header that names a size, then no image data.
    Write("assets/pictures/broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24));
    Write("assets/scenes/Good.yaml", "scene: Good\nobjects:\n  - name: A\n    image: pictures/good.svg\n");
    Outcome good = Start({"--check", "--assets", Path("assets")});
    EXPECT_EQ(good.code, 0) << good.out;
    Write("assets/scenes/Bad.yaml", "scene: Bad\nobjects:\n  - name: A\n    image: pictures/broken.png\n"
                                    "  - name: B\n    image: pictures/missing.svg\n");
    Outcome bad = Start({"--check", "--assets", Path("assets")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("Bad.yaml:6"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("pictures/broken.png: does not rasterise"), std::string::npos) << bad.out;
}

}  // namespace
}  // namespace hl::test
