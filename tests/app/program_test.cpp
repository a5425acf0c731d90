// The built program: headless scripted runs of the demo scene, the asset check, and
// the exit codes a wrapper script relies on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "support/test_world.h"

// Runs the built binary as a child process and judges it from outside, by its exit code and by
// what it prints and writes. Each test has a temporary directory of its own, where the fixture
// puts scripts, preferences, shots and the captured output. Start launches the program and blocks
// until it ends, so a script has to come to an end by itself; Script is the short form for the
// demo scene. Runs within one test share the directory, and so the stored game wherever they name
// the same preferences file. POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace hl::test {
namespace {
namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the program could not be started or was ended by a signal; a real exit status
    // is 0 to 255, so the two cannot be confused.
    int code = -1;
    std::string out;  ///< stdout and stderr together
};

class Program : public ::testing::Test {
protected:
    // The random number in the name keeps tests that run at the same time out of each other's
    // files.
    Program() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("hl-program-" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    // Runs after failed expectations too, so nothing a test wrote outlives it. remove_all deletes
    // a symbolic link itself, not the file it points to.
    ~Program() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The stream is a temporary that closes at the end of its statement, so the text is on file
    // before the path is handed to a child process. Folders within the name must exist already,
    // since ofstream creates none.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    /// Runs the program with `args` (no shell), stdout and stderr into one file; `unset`
    /// names environment variables the program does not get.
    Outcome Start(std::vector<std::string> args, const std::vector<std::string>& unset = {}) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            // The equals sign belongs to the match, and the match must start at position 0:
            // unsetting DISPLAY drops DISPLAY=:0 but leaves WAYLAND_DISPLAY=wayland-0 alone.
            bool dropped = std::any_of(unset.begin(), unset.end(),
                                       [&](const std::string& name) { return entry.rfind(name + "=", 0) == 0; });
            if (!dropped) env.push_back(entry);
        }
        // These pointers lead into the strings of env, which must not change from here until the
        // spawn. The closing null pointer marks the end of the list, as it does for argv below.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // The program's name goes in before the pointers are collected, because inserting moves
        // the strings. The list was passed by value, so the caller's copy stays as it was.
        args.insert(args.begin(), HL_GAME_BINARY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string outFile = Path("out.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating makes the file hold the latest run only. Stdout is opened first and then
        // duplicated onto stderr, in that order, so both share one file position and neither
        // overwrites the other.
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid;
        Outcome r;
        // posix_spawn returns an error number rather than -1, so 0 alone means that a child exists
        // and pid is set.
        if (posix_spawn(&pid, HL_GAME_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            // The wait comes before the file is read; otherwise the output could still be
            // incomplete.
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
    // The file names are the same on each call, so a second call in one test replaces the script
    // but meets the preferences the first one stored.
    Outcome Script(const std::string& text) const {
        return Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--script", Write("demo.script", text)});
    }

    fs::path dir_;
};

TEST_F(Program, PlaysTheDemoScriptToItsEnd) {
    // The tap takes the view from 0 to 1. After the restart the view is 0 again while KEY_DEMO
    // still reads 3: the scene starts afresh, the store is kept.
    Outcome r = Script("tap TurnButton\nwait 0.5\nexpect DemoSwitch.view 1\nexpect sound bell\n"
                   "tap @DemoSwitch.NextView\nexpect shown Dial\nshot " + Path("shot.png") + "\n"
                   "store KEY_DEMO 3\nrestart\nexpect store KEY_DEMO 3\nexpect DemoSwitch.view 0\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::file_size(Path("shot.png")) > 1000);
}

TEST_F(Program, StopsAtTheFailingLineWithItsReason) {
    // The comment in the script counts as a line, so the failing expectation is reported at 3. The
    // tap has already made the view 1, which is the value the message gives.
    Outcome r = Script("tap TurnButton\n# a check that does not hold\nexpect DemoSwitch.view 0\ntap TurnButton\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(Path("demo.script") + ":3: expect DemoSwitch.view 0: is 1"), std::string::npos) << r.out;
}

// The shipped game end to end: a new game from the title, the menu's music switch, then
// closing and reopening the app and continuing the stored game, the music still off.
TEST_F(Program, ANewGameIsStoredAndContinuedAfterARestart) {
    std::string assets = SourceDir() + "/assets";
    // The same assets are checked first, so that a broken picture or scene shows up as a failure
    // of its own beside that of the script.
    EXPECT_EQ(Start({"--check", "--assets", assets}).code, 0);
    std::string script =
        "wait 3\n"
        "tap NewGameButton\nexpect sound game_start\n"
        "wait 5.2\nexpect MoveManager.wallNo MAE\nexpect store KEY_DATE2 1\nexpect store KEY_T1OPEN 0\n"
        "tap MenuButton\nexpect shown Menu\ntap SettingsEntry\nexpect shown SettingsPage\ntap @MoveManager.AAAABGM_ONOFF\nexpect MoveManager.BGMOFF_In 1\n"
        "expect hidden BGM\nrestart\n"
        "wait 3\ntap NewGameButton\nexpect shown NewGameCheck\ntap NewGameNo\n"
        "tap ContinueButton\nwait 5.2\nexpect MoveManager.wallNo MAE\nexpect MoveManager.BGMOFF_In 1\n"
        "expect hidden BGM\nexpect store KEY_DATE2 1\n";
    Outcome r = Start({"--headless", "--ads", "off", "--assets", assets, "--prefs", Path("game.prefs"), "--script",
                       Write("game.script", script)});
    EXPECT_EQ(r.code, 0) << r.out;
}

// --reduced-motion reaches the world the program plays: the front wall's fire stands still.
TEST_F(Program, ReducedMotionHoldsTheFireStill) {
    const std::string assets = SourceDir() + "/assets";
    // Plays the scene once, takes two shots 0.4 seconds apart and returns whether they are
    // identical byte for byte. The tag keeps the two runs apart, preferences included, so the
    // second cannot continue from what the first stored.
    auto shots = [&](const std::string& tag, std::vector<std::string> extra) {
        const std::string script = "wait 1\nshot " + Path(tag + "0.png") + "\nwait 0.4\nshot " + Path(tag + "1.png") + "\n";
        std::vector<std::string> args = {"--headless", "--ads", "off", "--scene", "GameScene", "--window", "360x640",
                                         "--assets", assets, "--prefs", Path(tag + ".prefs"), "--script",
                                         Write(tag + ".script", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome r = Start(args);
        EXPECT_EQ(r.code, 0) << r.out;
        auto bytes = [&](const std::string& f) {
            std::ifstream in(Path(f), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        // Files that cannot be read would give two empty strings and count as equal; it is the
        // exit code checked above that tells whether the shots were taken.
        return bytes(tag + "0.png") == bytes(tag + "1.png");
    };
    EXPECT_TRUE(shots("calm", {"--reduced-motion"}));
    // The counterpart of the line before: had the scene no movement in view, the calm run would
    // pass whether or not the option worked.
    EXPECT_FALSE(shots("moving", {})) << "without it the fire flickers";
}

// Escape closes what is open, topmost first (the title's ad, the offer, a walkthrough
// page, the menu, the close-up, the title's question) and only then goes back; it never
// turns a page.
TEST_F(Program, TheBackKeyClosesWhatIsOpenBeforeItGoesBack) {
    // KouryakuPage_In counts from 0, so page 8 reads 7 and two taps on PageNext give 9; it must
    // still read 9 once the back key has closed the page. With nothing open, the same key leads
    // from the wall MAE to USIRO. The last line shows that dismissing the title's question leaves
    // the stored item in place.
    std::string script =
        "wait 3\n"
        "tap NewGameButton\n"
        "wait 5.2\n"
        "expect MoveManager.wallNo MAE\n"
        "key back\n"
        "wait 0.1\n"
        "tap MenuButton\n"
        "tap WalkthroughEntry\n"
        "expect shown WalkthroughOffer\n"
        "key back\n"
        "expect hidden WalkthroughOffer\n"
        "expect shown Menu\n"
        "tap WalkthroughEntry\n"
        "tap OfferWatch\n"
        "tap WalkthroughEntry\n"
        "expect shown WalkthroughPage\n"
        // A new game's next step, the present box's lock, is on page 8.
        "expect MoveManager.KouryakuPage_In 7\n"
        "tap PageNext\n"
        "tap PageNext\n"
        "expect MoveManager.KouryakuPage_In 9\n"
        "key back\n"
        "expect hidden WalkthroughPage\n"
        "expect MoveManager.KouryakuPage_In 9\n"
        "expect shown Menu\n"
        "key back\n"
        "expect hidden Menu\n"
        "expect MoveManager.wallNo MAE\n"
        "key back\n"
        "wait 1\n"
        "expect MoveManager.wallNo USIRO\n"
        "call ItemManager.Push_Item16Get\n"
        "wait 2\n"
        "tap Item6_Icon\n"
        "tap Item_Flame\n"
        "expect shown About_Item_Modori\n"
        "key back\n"
        "expect hidden About_Item_Modori\n"
        "expect MoveManager.wallNo USIRO\n"
        "restart\n"
        "wait 3\n"
        "tap NewGameButton\n"
        "expect shown NewGameCheck\n"
        "key back\n"
        "expect hidden NewGameCheck\n"
        "expect store KEY_HAVEITEM16 1\n";
    // Ads are not turned off here, unlike in the other scripted runs of the shipped assets,
    // because an ad is one of the things the back key has to close.
    Outcome r = Start({"--headless", "--assets", SourceDir() + "/assets", "--prefs", Path("game.prefs"), "--script",
                       Write("back.script", script)});
    EXPECT_EQ(r.code, 0) << r.out;
}

// A scripted run opens no browser: it logs the address, which the script can check.
TEST_F(Program, AScriptedRunLogsTheAddressInsteadOfOpeningABrowser) {
    std::string script = "wait 3\ntap PrivacyLink\nexpect log BROWSER: would open https://hearthlight.example/blog-entry-115.html\n";
    Outcome r = Start({"--headless", "--ads", "off", "--assets", SourceDir() + "/assets", "--prefs", Path("game.prefs"),
                       "--script", Write("privacy.script", script)});
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(Program, AScriptMustBeAFileOfModestSize) {
    fs::create_directories(dir_ / "folder.script");
    // /dev/zero has no end, so the refusal must come without reading the file through; otherwise
    // Start would wait for ever.
    for (const std::string& script : {Path("folder.script"), std::string("/dev/zero")}) {
        Outcome r = Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--script", script});
        EXPECT_EQ(r.code, 1) << script;
        EXPECT_NE(r.out.find(script + ": not a script file"), std::string::npos) << r.out;
    }
    // 1048577 characters, one more than 1 MiB. They form a single comment line, so size is the
    // only ground for refusing the script.
    Outcome big = Script(std::string((1 << 20) + 1, '#'));
    EXPECT_EQ(big.code, 1);
    EXPECT_NE(big.out.find("larger than 1 MiB"), std::string::npos) << big.out;
}

// A shot replaces a file of its own, but never writes through a link someone left there.
TEST_F(Program, AShotNeverWritesThroughALink) {
    std::string target = Write("precious.txt", "keep me");
    fs::create_symlink(target, Path("link.png"));
    Outcome r = Script("shot " + Path("link.png") + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("it is not a regular file"), std::string::npos) << r.out;
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The exit code alone would not show that the target was left untouched, so its content is
    // compared as well.
    EXPECT_EQ(kept, "keep me");
    Write("old.png", "an old shot");
    EXPECT_EQ(Script("shot " + Path("old.png") + "\n").code, 0);
    // The old text is 11 bytes long, so a size above 1000 proves that the file was replaced.
    EXPECT_GT(fs::file_size(Path("old.png")), 1000u);
    // A finished shot ends in .png; a name with a further dot after it, such as old.png.tmp, would
    // be a temporary file that was not cleared away.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".png."), std::string::npos) << "left behind: " << e.path();
}

TEST_F(Program, StatsArePrintedOnExit) {
    Outcome r = Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--stats", "--script",
                       Write("s.script", "store KEY_DEMO 3\nwait 1\n")});
    EXPECT_EQ(r.code, 0) << r.out;
    // One second of waiting makes exactly 60 frames and the one store makes one save, so those
    // figures are fixed. Times and memory differ from run to run, so only their labels are looked
    // for.
    for (const char* line : {"frames drawn: 60 (", "frame time ms: p50 ", "saves written: 1\n", "peak resident memory: "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in:\n" << r.out;
}

TEST_F(Program, WrongOptionsPrintTheUsageAndExit2) {
    // Exit code 2 stands for a wrong command line, apart from the 1 of a run that failed; asking
    // for help is no error and gives 0.
    Outcome r = Start({"--window", "huge"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("usage: hearthlight"), std::string::npos);
    for (const char* help : {"--help", "-h"}) {
        Outcome h = Start({help});
        EXPECT_EQ(h.code, 0) << help;
        EXPECT_NE(h.out.find("Escape or the back key"), std::string::npos) << help << ": " << h.out;
    }
    // Only the files at the top of scenes/ are scenes; those below are parts of them.
    Outcome part = Start({"--headless", "--scene", "game/house"});
    EXPECT_EQ(part.code, 2);
    EXPECT_NE(part.out.find("--scene wants the name of a scene file at the top of scenes/"), std::string::npos) << part.out;
}

// Without a display SDL would fall back to drawing offscreen: an invisible game that
// runs for ever. The program says so and stops, unless it was asked to run headless.
TEST_F(Program, WithoutADisplayItSaysSoInOneLineAndExits1) {
    std::string quit = Write("quit.script", "quit\n");  // should a real display be found after all
    // SDL_VIDEODRIVER goes too, since it could select a driver that needs no display and so hide
    // the case under test.
    const std::vector<std::string> noDisplay = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    Outcome r = Start({"--scene", "Demo", "--prefs", Path("p.prefs"), "--script", quit}, noDisplay);
    EXPECT_EQ(r.code, 1) << r.out;
    // (The system's display libraries may say something of their own before it.)
    const std::string line = "hearthlight: no display found: run it under a desktop or X server, or use --headless\n";
    // The message must be the end of the output. The length is compared first because the
    // subtraction is unsigned and would wrap round on shorter output.
    EXPECT_TRUE(r.out.size() >= line.size() && r.out.compare(r.out.size() - line.size(), line.size(), line) == 0) << r.out;
    // The first mention of the program's name is the one in that last line, so the program has
    // said nothing else under its name.
    EXPECT_EQ(r.out.find("hearthlight"), r.out.size() - line.size()) << r.out;
    // The same environment with --headless succeeds, which pins the refusal on the missing
    // display.
    Outcome headless = Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--script", quit}, noDisplay);
    EXPECT_EQ(headless.code, 0) << headless.out;
}

TEST_F(Program, AFolderWithoutTheGameIsNamedWithWhatWasLookedFor) {
    // The scenes folder exists but is empty, so the message has to come from the search for the
    // scene files themselves.
    fs::create_directories(dir_ / "empty/scenes");
    std::string assets = Path("empty");
    Outcome r = Start({"--headless", "--assets", assets});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(assets + " holds no game: found neither " + assets + "/scenes/TitleScene.yaml nor " + assets +
                         "/scenes/Demo.yaml"),
              std::string::npos)
        << r.out;
    // With a scene named, the message speaks of that one file and not of the two default ones.
    Outcome named = Start({"--headless", "--assets", assets, "--scene", "Attic"});
    EXPECT_EQ(named.code, 1);
    EXPECT_NE(named.out.find(assets + " has no scene Attic (looked for " + assets + "/scenes/Attic.yaml)"),
              std::string::npos)
        << named.out;
}

TEST_F(Program, ALogFileThatCannotBeWrittenIsToldOnce) {
    // The folder is not there, so the log cannot be opened; the run still has to finish with 0.
    std::string log = Path("no-such-folder/game.log");
    Outcome r = Start({"--headless", "--scene", "Demo", "--prefs", Path("p.prefs"), "--log", log, "--script",
                       Write("s.script", "tap TurnButton\nwait 1\n")});
    EXPECT_EQ(r.code, 0) << r.out;
    std::string told = "LOG: cannot write to " + log;
    auto first = r.out.find(told);
    EXPECT_NE(first, std::string::npos) << r.out;
    // Searches on from just past the first hit, so a second report would be found. Had there been
    // no first hit, first + 1 would wrap to 0 and this would search the whole output.
    EXPECT_EQ(r.out.find(told, first + 1), std::string::npos) << r.out;
}

TEST_F(Program, CheckNamesEachProblemAndExits1) {
    fs::create_directories(dir_ / "assets/scenes");
    fs::create_directories(dir_ / "assets/pictures");
    Write("assets/pictures/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>");
    // A PNG header that names a size, then no image data.
    Write("assets/pictures/broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24));
    Write("assets/scenes/Good.yaml", "scene: Good\nobjects:\n  - name: A\n    image: pictures/good.svg\n");
    // broken.png is already in the folder, yet the check passes, because no scene names it so far.
    Outcome good = Start({"--check", "--assets", Path("assets")});
    EXPECT_EQ(good.code, 0) << good.out;
    Write("assets/scenes/Bad.yaml", "scene: Bad\nobjects:\n  - name: A\n    image: pictures/broken.png\n"
                                    "  - name: B\n    image: pictures/missing.svg\n");
    Outcome bad = Start({"--check", "--assets", Path("assets")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("Bad.yaml:6"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("pictures/broken.png: does not rasterise"), std::string::npos) << bad.out;
}

// A hint table that names a control the game scene does not have is refused at its line.
TEST_F(Program, CheckRefusesAHintTableThatDoesNotMatchTheScenes) {
    // Works on a copy, since the table is changed below and the shipped assets must stay as they
    // are.
    fs::copy(SourceDir() + "/assets", dir_ / "assets", fs::copy_options::recursive);
    const fs::path table = dir_ / "assets/hints/house.hints";
    std::ifstream in(table);
    std::ostringstream text;
    text << in.rdbuf();
    std::string hints = text.str();
    // The leading newline ties the match to the start of a line; adding 1 steps over it to the c
    // of control.
    const size_t control = hints.find("\ncontrol 0 ") + 1;
    const int line = 1 + static_cast<int>(std::count(hints.begin(), hints.begin() + static_cast<long>(control), '\n'));
    // The text before the insertion is 10 characters long, so Gone/ starts at column 11, the
    // column expected in the message below.
    hints.insert(control + std::string("control 0 ").size(), "Gone/");
    std::ofstream(table, std::ios::trunc) << hints;
    Outcome r = Start({"--check", "--assets", Path("assets")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(table.string() + ":" + std::to_string(line) + ":11: control Gone/"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace hl::test
