#pragma once
// `--stats`: what a play cost, printed on exit so anyone can measure one without tools.
#include <cstdint>
#include <string>
#include <vector>

namespace hl::app {

class PlayStats {
public:
    /// One frame run, drawn and presented in `seconds` (the sleep between frames not counted).
    void Frame(double seconds) { frames_.push_back(seconds); }
    /// The time below which `percent` of the frames took, in seconds; 0 with no frames.
    double Percentile(double percent) const;
    size_t Frames() const { return frames_.size(); }

    struct Totals {
        uint64_t stillFrames = 0, wholeFrames = 0;  ///< from the drawer
        uint64_t saves = 0;
        double peakResidentMegabytes = 0;
        std::string renderer;
    };
    /// The lines printed on exit.
    std::string Report(const Totals& totals) const;

private:
    std::vector<double> frames_;
};

/// The process's peak resident memory so far, in megabytes (0 where unknown).
double PeakResidentMegabytes();

}  // namespace hl::app
