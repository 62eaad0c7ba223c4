// The 207 ms tick on a started program: the tick that finds the same second (four of every
// five ticks) and the second work when every row shows seconds.

#include "app/main_tick.h"
#include "bench_slots.h"
#include "mainwin/main_window.h"
#include "started_program.h"
#include "storage/config_file.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvant::bench {

namespace {

// A program with seconds in every row and in the header.
StartedProgram secondsProgram(benchmark::State& state) {
    Setup setup;
    setup.colorTable = kDefaultColors;
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 2;
    setup.mainLocalSeconds = 1;
    setup.taskbarTime = 1;
    return StartedProgram(state, mixedSlotTable(), setup, benchMoment());
}

void BM_TickSameSecond(benchmark::State& state) {
    StartedProgram run = secondsProgram(state);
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
    StartedProgram run = secondsProgram(state);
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
    state.SetLabel(program.windows.main->rowTimes[0]->text().toStdString());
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
