/*
 * Turns the recorded frame times into the exit report. Report asks Percentile for four values,
 * each worked out on its own copy of the times, and converts seconds to milliseconds; the other
 * figures come in through Totals.
 */
#include "app/play_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hl::app {

double PlayStats::Percentile(double percent) const {
    if (frames_.empty()) return 0;
    std::vector<double> sorted = frames_;
    // Nearest rank: the smallest time that at least `percent` of the frames do not exceed.
    size_t rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    // With 10 frames, 95 percent gives ceil(9.5) = 10, so index 9, the slowest. The lower clamp
    // keeps 0 percent from wrapping the unsigned index.
    size_t i = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end());
    return sorted[i];
}

std::string PlayStats::Report(const Totals& t) const {
    char text[512];
    // Percentile(100) has the whole count as its rank, which makes it the maximum.
    std::snprintf(text, sizeof text,
                  "frames drawn: %zu (%llu still, %llu whole) on the %s renderer\n"
                  "frame time ms: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f\n"
                  "saves written: %llu\n"
                  "peak resident memory: %.1f MB\n",
                  frames_.size(), static_cast<unsigned long long>(t.stillFrames),
                  static_cast<unsigned long long>(t.wholeFrames), t.renderer.c_str(), Percentile(50) * 1000,
                  Percentile(95) * 1000, Percentile(99) * 1000, Percentile(100) * 1000,
                  static_cast<unsigned long long>(t.saves), t.peakResidentMegabytes);
    return text;
}

double PeakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

}  // namespace hl::app
