#pragma once
// Frame time. The world asks the clock for the duration of each frame; game time is the
// sum of those durations, so a fake clock makes every timed sequence reproducible.
#include <chrono>

namespace hl {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the previous call (the first call returns one nominal frame).
    virtual double NextFrameSeconds() = 0;
};

/// Wall-clock frames, clamped so a suspended app does not fire a minute of calls at once.
class RealClock : public Clock {
public:
    explicit RealClock(double maxFrame = 0.1) : maxFrame_(maxFrame) {}
    double NextFrameSeconds() override;

private:
    double maxFrame_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

/// Fixed frames, 60 a second unless told otherwise.
class FakeClock : public Clock {
public:
    explicit FakeClock(double frameSeconds = 1.0 / 60.0) : frame(frameSeconds) {}
    double NextFrameSeconds() override { return frame; }
    double frame;
};

}  // namespace hl
