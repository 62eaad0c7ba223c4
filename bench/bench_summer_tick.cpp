// The tick with every one of the twenty slots on a rule with summer time, the fake clock a second
// on at each iteration, and updateOffsets alone on the same table: what the offsets' upkeep
// costs the tick.

#include "app/main_tick.h"
#include "core/rule_dates.h"
#include "started_program.h"
#include "storage/config_file.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace orvant::bench {

namespace {

struct SummerCity {
    const char* name;
    double standardOffset;
    int dstRule;
};

// Week codes: month index 0..4 is Feb, March, April, Sept., Oct.; week 5 is the last Sunday.
constexpr SummerCity kSummerCities[kSlotCount] = {
    {"London", 0, kDstUk},
    {"Dublin", 0, kDstUk},
    {"Lisbon", 0, kDstEuropean},
    {"Paris", 1, kDstEuropean},
    {"Berlin", 1, kDstEuropean},
    {"Rome", 1, kDstEuropean},
    {"Athens", 2, kDstEuropean},
    {"Helsinki", 2, kDstEuropean},
    {"New York", -5, kDstUs},
    {"Chicago", -6, kDstUs},
    {"Denver", -7, kDstUs},
    {"Los Angeles", -8, kDstUs},
    {"Halifax", -4, kDstUs},
    {"Anchorage", -9, kDstUs},
    {"Sydney", 10, weekRuleCode(4, 1, 2, 1)},
    {"Adelaide", 9.5, weekRuleCode(4, 1, 2, 1)},
    {"Hobart", 10, weekRuleCode(4, 1, 2, 1)},
    {"Auckland", 12, weekRuleCode(3, 5, 2, 1)},
    {"Santiago", -4, weekRuleCode(3, 1, 2, 1)},
    {"Lord Howe", 10.5, weekRuleCode(4, 1, 2, 1)},
};

// A summer afternoon in the north, winter in the south.
SerialDate summerMoment() {
    return makeDateTime(2024, 7, 15, 14, 20, 30);
}

SlotTable summerSlotTable() {
    SlotTable table;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        LocationSlot& s = table.slot[i];
        s.name = kSummerCities[i].name;
        s.standardOffset = kSummerCities[i].standardOffset;
        s.summerOffset = s.standardOffset + (s.name == "Lord Howe" ? 0.5 : 1);
        s.dstRule = static_cast<std::int16_t>(kSummerCities[i].dstRule);
    }
    table.localSlot = 0;
    return table;
}

// Started on the summer table. With `seconds`, every row, the header and the clocks show
// seconds, so that each tick draws them.
StartedProgram summerProgram(benchmark::State& state, bool seconds) {
    Setup setup;
    setup.colorTable = kDefaultColors;
    setup.hourMode = HourClock::TwentyFour;
    setup.localDstNow = 1; // London is on summer time
    if (seconds) {
        setup.mainTimeFormat = 2;
        setup.mainLocalSeconds = 1;
        setup.clockTimeFormat = 2;
    }
    return StartedProgram(state, summerSlotTable(), setup, summerMoment());
}

// A week of seconds: no slot changes its offset in it.
constexpr benchmark::IterationCount kWeekOfSeconds = 7 * 86400;
// Posted events (deferred deletes, layout requests) go out every so many ticks, as the event
// loop would send them, so that Qt's queue does not grow.
constexpr int kTicksBetweenEvents = 100;

void BM_TickSummerSlots(benchmark::State& state) {
    StartedProgram run = summerProgram(state, state.range(0) != 0);
    if (!run.started()) {
        return;
    }
    Program& program = run.program();
    const TickWorkCounts before = program.tickWork;
    int sinceEvents = 0;
    for (auto _ : state) {
        run.platform().advanceSeconds(1);
        runTick(program);
        if (++sinceEvents == kTicksBetweenEvents) {
            sinceEvents = 0;
            QCoreApplication::sendPostedEvents();
        }
    }
    if (program.tickWork.second - before.second != state.iterations()) {
        state.SkipWithError("a tick on a new second skipped the second work");
    }
    int inSummer = 0;
    for (const LocationSlot& s : program.world.slotTable.slot) {
        inSummer += s.currentOffset != s.standardOffset ? 1 : 0;
    }
    state.counters["slots_in_summer"] = inSummer;
    state.counters["minute_work"] =
        benchmark::Counter(static_cast<double>(program.tickWork.minute - before.minute),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickSummerSlots)->ArgName("seconds")->Arg(0)->Arg(1)->Iterations(kWeekOfSeconds);

void BM_UpdateOffsetsSummerSlots(benchmark::State& state) {
    SlotTable table = summerSlotTable();
    RuleDates dates;
    const SerialDate gmt = summerMoment();
    refreshSlotRuleDates(table, dates, gmt);
    for (auto _ : state) {
        updateOffsets(table, gmt, {});
        benchmark::DoNotOptimize(table.localOffset);
        benchmark::ClobberMemory();
    }
    int inSummer = 0;
    for (const LocationSlot& s : table.slot) {
        inSummer += s.currentOffset != s.standardOffset ? 1 : 0;
    }
    if (inSummer != 14) {
        state.SkipWithError("the northern slots are not all on summer time");
    }
    state.counters["slots_in_summer"] = inSummer;
}
BENCHMARK(BM_UpdateOffsetsSummerSlots);

// The same when every slot's offsets are worked out anew: after a change to the table, and once
// a year.
void BM_UpdateOffsetsSummerSlotsRebuilt(benchmark::State& state) {
    SlotTable table = summerSlotTable();
    RuleDates dates;
    const SerialDate gmt = summerMoment();
    refreshSlotRuleDates(table, dates, gmt);
    for (auto _ : state) {
        for (SlotTimeline& t : table.timelines) {
            t.built = false;
        }
        updateOffsets(table, gmt, {});
        benchmark::DoNotOptimize(table.localOffset);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateOffsetsSummerSlotsRebuilt);

} // namespace

} // namespace orvant::bench
