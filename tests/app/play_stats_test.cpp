// --stats: nearest-rank percentiles of the frame times and the lines printed on exit.
#include <gtest/gtest.h>

#include "app/play_stats.h"

namespace hl::app {
namespace {

// Feeds frame times in seconds to PlayStats and checks its percentiles, also in seconds, and the
// report, which prints milliseconds.
TEST(PlayStats, PercentilesAreNearestRankOfTheFrameTimes) {
    PlayStats s;
    EXPECT_EQ(s.Percentile(50), 0.0) << "no frames";
    for (int ms = 100; ms >= 1; --ms) s.Frame(ms / 1000.0);  // 1 to 100 ms, in any order
    // Over 100 samples, 50 percent is rank 50, so 50 ms; 0.5 percent gives rank 0.5, rounded up to
    // 1; 0 percent also gives the smallest.
    const struct {
        double percent, ms;
    } cases[] = {{50, 50}, {95, 95}, {99, 99}, {100, 100}, {0, 1}, {0.5, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(s.Percentile(c.percent) * 1000, c.ms) << c.percent;
}

TEST(PlayStats, TheReportGivesEveryFigure) {
    PlayStats s;
    // With two frames p50 is rank 1, so 2 ms; p95 is rank 1.9, rounded up to 2, so 4 ms.
    s.Frame(0.002);
    s.Frame(0.004);
    PlayStats::Totals t;
    t.stillFrames = 1;
    t.wholeFrames = 1;
    t.saves = 3;
    // 70.25 lies exactly halfway between two printed values and comes out as 70.2.
    t.peakResidentMegabytes = 70.25;
    t.renderer = "software";
    EXPECT_EQ(s.Report(t),
              "frames drawn: 2 (1 still, 1 whole) on the software renderer\n"
              "frame time ms: p50 2.00  p95 4.00  p99 4.00  max 4.00\n"
              "saves written: 3\n"
              "peak resident memory: 70.2 MB\n");
    EXPECT_GT(PeakResidentMegabytes(), 1.0);
}

}  // namespace
}  // namespace hl::app
