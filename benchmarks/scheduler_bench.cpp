// Delayed calls with 1,000 pending: the cost a frame pays to find nothing due, and the
// cost of scheduling and running 1,000 calls, against calling the operations directly.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/component.h"
#include "platform/core/scheduler.h"

namespace {

class Counter : public hl::Component {
public:
    static constexpr const char* kTypeName = "Counter";
    static void Describe(hl::TypeBuilder<Counter>& b) { b.Op("Step", &Counter::Step); }
    void Step() { ++steps; }
    int steps = 0;
};

struct Fixture {
    Fixture() {
        registry.Add<Counter>();
        counter = std::static_pointer_cast<Counter>(hl::MakeComponent(*registry.Find("Counter")));
    }
    hl::ComponentRegistry registry;
    std::shared_ptr<Counter> counter;
};

void BM_FrameWith1000PendingNoneDue(benchmark::State& state) {
    Fixture f;
    hl::Scheduler s;
    for (int i = 0; i < 1000; ++i) s.Schedule(f.counter, 0, 100.0 + i);
    double now = 0;
    for (auto _ : state) {
        s.BeginFrame();
        s.RunDue(now += 1.0 / 60.0);
        benchmark::DoNotOptimize(s.Pending());
    }
}
BENCHMARK(BM_FrameWith1000PendingNoneDue);

void BM_Schedule1000ThenRunThemAll(benchmark::State& state) {
    Fixture f;
    hl::Scheduler s;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) s.Schedule(f.counter, 0, 1.0 + i * 1e-3);
        s.BeginFrame();
        s.RunDue(10.0);
    }
    benchmark::DoNotOptimize(f.counter->steps);
}
BENCHMARK(BM_Schedule1000ThenRunThemAll);

// Baseline: the same 1,000 operations run straight through the registry.
void BM_Run1000OperationsDirectly(benchmark::State& state) {
    Fixture f;
    const auto& op = f.counter->Type().operations[0];
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) op.run(*f.counter);
    benchmark::DoNotOptimize(f.counter->steps);
}
BENCHMARK(BM_Run1000OperationsDirectly);

}  // namespace
