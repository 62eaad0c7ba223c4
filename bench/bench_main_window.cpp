// The 207 ms tick on a started program: the tick that finds the same second (four of every
// five ticks) and the second work when every row shows seconds.

#include "app/main_tick.h"
#include "bench_slots.h"
#include "mainwin/form1.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvant::bench {

namespace {

// A program started on a configuration with seconds in every row and in the header, its own
// timer stopped so that only the benchmark ticks it.
class SecondsProgram {
public:
    explicit SecondsProgram(benchmark::State& state) {
        SlotTable table = mixedSlotTable();
        Setup setup;
        setup.colorTable = kDefaultColors;
        setup.hourMode = -1;
        setup.mainTimeFormat = 2;
        setup.mainLocalSeconds = 1;
        setup.taskbarTime = 1;
        fixture_.writeDataFile(kConfigFileName, configFileBytes(table, setup));
        fixture_.platform.setNow(benchMoment());
        if (!fixture_.start() || !fixture_.platform.messages().empty()) {
            state.SkipWithError("the program did not start without questions");
            return;
        }
        program().form1->Timer1->stop();
        fixture_.tick();
        started_ = true;
    }

    bool started() const { return started_; }
    Program& program() { return *fixture_.program; }
    test::FakePlatform& platform() { return fixture_.platform; }

private:
    test::ProgramFixture fixture_;
    bool started_ = false;
};

void BM_TickSameSecond(benchmark::State& state) {
    SecondsProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& program = run.program();
    const TickWorkCounts before = program.tickWork;
    for (auto _ : state) {
        runTick(program);
    }
    if (program.tickWork.second != before.second) {
        state.SkipWithError("a tick in the same second did the second work");
    }
}
BENCHMARK(BM_TickSameSecond);

// One second step per tick, as the real clock moves: one tick in sixty also does the minute
// work, which the counters show.
void tickNewSecond(benchmark::State& state, bool paint) {
    SecondsProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& program = run.program();
    const TickWorkCounts before = program.tickWork;
    for (auto _ : state) {
        run.platform().advanceSeconds(1);
        runTick(program);
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    const auto seconds = static_cast<double>(program.tickWork.second - before.second);
    if (seconds != iterations) {
        state.SkipWithError("a tick on a new second skipped the second work");
    }
    state.counters["minute_work"] =
        benchmark::Counter(static_cast<double>(program.tickWork.minute - before.minute),
                           benchmark::Counter::kAvgIterations);
    state.SetLabel(program.form1->zeit[0]->text().toStdString());
}

void BM_TickNewSecondAllRowsSeconds(benchmark::State& state) {
    tickNewSecond(state, false);
}
BENCHMARK(BM_TickNewSecondAllRowsSeconds);

// The same with the window repainted after each tick, as the event loop does it.
void BM_TickNewSecondPainted(benchmark::State& state) {
    tickNewSecond(state, true);
}
BENCHMARK(BM_TickNewSecondPainted);

} // namespace

} // namespace orvant::bench
