#pragma once
// Delayed calls of a component's own operations. Due calls run in due-time order, ties in
// scheduling order; a call scheduled during a frame never runs in that same frame, so a
// chain advances at most one step a frame. A call whose component is gone is dropped.
// An ambient call is decoration that repeats for ever (a blinking light): it keeps frames
// coming, but a world whose only pending calls are ambient has nothing under way.
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

namespace hl {

class Component;

class Scheduler {
public:
    void Schedule(std::weak_ptr<Component> target, int operation, double due, bool ambient = false);
    /// Runs every call due at `now` that was scheduled before this frame began.
    void RunDue(double now);
    /// Marks the start of a frame: calls scheduled from here on wait for the next frame.
    void BeginFrame() { frameLimit_ = nextSeq_; }
    size_t Pending() const { return queue_.size(); }
    /// Pending calls that are not ambient: what is under way.
    size_t PendingWork() const { return queue_.size() - ambient_; }
    /// Due time of the earliest pending call, or a negative number when there is none.
    double NextDue() const { return queue_.empty() ? -1 : queue_.top().due; }
    /// Drops calls whose component no longer exists.
    void DropDead();

    /// A pending call as snapshots see it.
    struct PendingCall {
        std::weak_ptr<Component> target;
        int operation = -1;
        double due = 0;
        bool ambient = false;
    };
    /// Every pending call, in the order they would run (for snapshots, platform/play).
    std::vector<PendingCall> PendingCalls() const;
    /// Replaces every pending call with `calls`, which then run in the order given when
    /// due, as if scheduled before the next frame (restoring a snapshot).
    void ReplaceCalls(const std::vector<PendingCall>& calls);

private:
    struct Call {
        double due;
        uint64_t seq;
        std::weak_ptr<Component> target;
        int operation;
        bool ambient;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    std::priority_queue<Call, std::vector<Call>, Later> queue_;
    uint64_t nextSeq_ = 0;
    uint64_t frameLimit_ = 0;
    size_t ambient_ = 0;  ///< ambient calls in the queue
};

}  // namespace hl
