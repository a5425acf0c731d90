#include "platform/core/scheduler.h"

#include "platform/core/component.h"

namespace hl {

void Scheduler::Schedule(std::weak_ptr<Component> target, int operation, double due, bool ambient) {
    queue_.push({due, nextSeq_++, std::move(target), operation, ambient});
    if (ambient) ++ambient_;
}

void Scheduler::RunDue(double now) {
    // Every call from before this frame precedes, in queue order, any call made during it
    // (its due time is no later and its sequence number smaller), so stop at the first new one.
    while (!queue_.empty() && queue_.top().due <= now && queue_.top().seq < frameLimit_) {
        Call call = queue_.top();
        queue_.pop();
        if (call.ambient) --ambient_;
        if (auto target = call.target.lock())
            target->Type().operations[static_cast<size_t>(call.operation)].run(*target);
    }
}

void Scheduler::DropDead() {
    std::vector<Call> alive;
    while (!queue_.empty()) {
        if (!queue_.top().target.expired()) alive.push_back(queue_.top());
        queue_.pop();
    }
    ambient_ = 0;
    for (auto& c : alive) {
        if (c.ambient) ++ambient_;
        queue_.push(std::move(c));
    }
}

std::vector<Scheduler::PendingCall> Scheduler::PendingCalls() const {
    auto copy = queue_;
    std::vector<PendingCall> out;
    for (; !copy.empty(); copy.pop()) out.push_back({copy.top().target, copy.top().operation, copy.top().due, copy.top().ambient});
    return out;
}

void Scheduler::ReplaceCalls(const std::vector<PendingCall>& calls) {
    queue_ = {};
    ambient_ = 0;
    for (const auto& c : calls) Schedule(c.target, c.operation, c.due, c.ambient);
}

}  // namespace hl
