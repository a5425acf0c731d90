// The command line: every option, and wrong ones refused with a reason.
#include <gtest/gtest.h>

#include "app/options.h"

namespace hl::app {
namespace {

// Hands argument lists straight to ParseOptions, without starting the program, and checks both of
// its results: the parsed options on success, the exact text left in error on refusal. The lists
// leave out the program's own name, and an option that takes a value has it as the next element.
TEST(Options, ReadsEveryOption) {
    std::string error;
    auto o = ParseOptions({"--window", "540x960", "--fullscreen", "--mute", "--prefs", "p.prefs", "--assets", "a",
                           "--fonts", "f", "--scene", "Demo", "--headless", "--script", "s.txt", "--show-hotspots",
                           "--log", "l.txt", "--ads", "fail-show", "--check", "--software", "--reduced-motion"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 540);
    EXPECT_EQ(o->height, 960);
    EXPECT_TRUE(o->fullscreen && o->mute && o->headless && o->showHotspots && o->check && o->software && o->reducedMotion);
    EXPECT_EQ(o->prefsFile, "p.prefs");
    EXPECT_EQ(o->assetDir, "a");
    EXPECT_EQ(o->fontDir, "f");
    EXPECT_EQ(o->scene, "Demo");
    EXPECT_EQ(o->scriptFile, "s.txt");
    EXPECT_EQ(o->logFile, "l.txt");
    EXPECT_EQ(o->adsMode, "fail-show");
}

TEST(Options, RefusesWrongOnes) {
    // Messages are compared whole, so rewording one means changing it here too. 10x10 has the
    // right form but lies below the minimum of 64; big has no such form, and both get the same
    // message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"--scene"}, "--scene needs a value"},
        {{"--window", "big"}, "--window wants WIDTHxHEIGHT in pixels (64 to 16384), not big"},
        {{"--window", "10x10"}, "--window wants WIDTHxHEIGHT in pixels (64 to 16384), not 10x10"},
        {{"--ads", "always"}, "--ads wants fill, fail-load, fail-show or off, not always"},
    };
    for (const auto& [args, message] : cases) {
        // A fresh string for each case, so that a message left by the one before cannot satisfy
        // the comparison.
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error)) << message;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace hl::app
