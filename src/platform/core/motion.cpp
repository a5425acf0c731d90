/*
 * Turns a world time into the way an object is drawn, keeping nothing between calls. LoopShare
 * reduces the time to a share of the loop, PoseAt derives every track from that one share, and
 * Apply moves and sizes the drawn rect by the result. SecondsToMotionStep counts on the same step
 * grid, so a wake-up lands where the pose can next change.
 */
#include "platform/core/motion.h"

#include <cmath>
#include <numbers>

namespace hl {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The share of its loop a motion has gone through at `seconds`, 0 up to 1.
double LoopShare(double seconds, float period, float phase) {
    // Time is rounded down to a whole step. The 1e-9 keeps a boundary from slipping back: 0.15 /
    // 0.05 comes out just under 3 in doubles and would otherwise count as step 2.
    double stepped = std::floor(seconds / kMotionStep + 1e-9) * kMotionStep;
    double share = stepped / period + phase;
    return share - std::floor(share);
}

}  // namespace

Rect MotionPose::Apply(const Rect& rect, float parentScale) const {
    Rect r{rect.cx + offset.x * parentScale, rect.cy + offset.y * parentScale, rect.w * scale, rect.h * scale};
    // Raising the centre by half the growth keeps the bottom edge in place: a height of 100 at
    // scale 1.1 becomes 110, so the centre rises by 5.
    if (fromBottom) r.cy += (r.h - rect.h) / 2;
    return r;
}

void Motion::Describe(TypeBuilder<Motion>& b) {
    b.Field("period", &Motion::period).Required().Within(2, 4);
    b.Field("phase", &Motion::phase).Within(0, 1);
    b.Field("frames", &Motion::frames);
    b.Field("dx", &Motion::dx).Within(-24, 24);
    b.Field("dy", &Motion::dy).Within(-24, 24);
    b.Field("fall", &Motion::fall).Within(0, 2560);
    b.Field("scale", &Motion::scale).Within(0, 0.25);
    b.Field("fade", &Motion::fade).Within(0, 1);
    b.Field("pivot", &Motion::pivot).OneOf({"centre", "bottom"});
    b.NeedsImage();
    b.DrawingOnly();
    b.Check([](const Motion& m) { return m.Problem(); });
}

std::string Motion::Problem() const {
    if (frames.size() == 1) return "Motion's frames need at least 2 pictures to cycle";
    if (frames.empty() && dx == 0 && dy == 0 && fall == 0 && scale == 0 && fade == 0)
        return "Motion moves nothing: give it frames, dx, dy, fall, scale or fade";
    if (fall != 0 && (dx != 0 || dy != 0)) return "Motion's fall and sway (dx, dy) cannot go together";
    return "";
}

MotionPose Motion::PoseAt(double seconds) const {
    const double share = LoopShare(seconds, period, phase);
    const auto wave = static_cast<float>(std::sin(kTau * share));
    const auto swell = static_cast<float>(0.5 - 0.5 * std::cos(kTau * share));  // 0, up to 1, back to 0
    MotionPose pose;
    // With 4 frames a share of 0.6 gives 2.4, so index 2; the remainder keeps the index inside the
    // list.
    if (!frames.empty()) pose.picture = frames[static_cast<size_t>(share * static_cast<double>(frames.size())) % frames.size()];
    pose.offset = {dx * wave, dy * wave - fall * static_cast<float>(share)};
    pose.scale = 1 + scale * swell;
    pose.fromBottom = pivot == "bottom";
    pose.opacity = 1 - fade * swell;
    return pose;
}

double SecondsToMotionStep(double now) {
    // On a step boundary the wait is a whole step, not 0; from 0.12 it is 0.15 - 0.12 = 0.03.
    double next = (std::floor(now / kMotionStep + 1e-9) + 1) * kMotionStep;
    return next - now;
}

}  // namespace hl
