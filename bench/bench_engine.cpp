// The time engine's hot paths: offsets every hour, rule dates every day, patterns every draw.

#include "bench_slots.h"
#include "core/date_pattern.h"
#include "core/rule_dates.h"
#include "core/system_clock.h"

#include <benchmark/benchmark.h>
#include <string>

namespace orvant::bench {

namespace {

// The rule dates are filled in once, before timing, because the offsets are worked out from them.
// The moment stays the same and the timelines are not reset, so later rounds measure a repeated
// call on a table already brought up to date.
void BM_UpdateOffsets(benchmark::State& state) {
    SlotTable table = mixedSlotTable();
    RuleDates dates;
    const SerialDate gmt = benchMoment();
    refreshSlotRuleDates(table, dates, gmt);
    for (auto _ : state) {
        updateOffsets(table, gmt, {});
        benchmark::DoNotOptimize(table.localOffset);
        // Makes the compiler treat the table's memory as read here, so the stores to the slots
        // cannot be dropped.
        benchmark::ClobberMemory();
    }
    // A table with no slot in summer time would measure only the short paths.
    int inSummer = 0;
    for (const LocationSlot& s : table.slot) {
        inSummer += s.currentOffset != s.standardOffset ? 1 : 0;
    }
    if (inSummer == 0) {
        state.SkipWithError("no slot is in summer time at the benchmark moment");
    }
    state.counters["slots_in_summer"] = inSummer;
}
BENCHMARK(BM_UpdateOffsets);

// The table is not reset between rounds: only the first starts from the 2021 dates, the others
// from dates already moved.
void BM_RefreshSlotRuleDates(benchmark::State& state) {
    SlotTable table = mixedSlotTable();
    RuleDates dates;
    const SerialDate now = benchMoment();
    for (auto _ : state) {
        refreshSlotRuleDates(table, dates, now);
        benchmark::DoNotOptimize(table.slot.data());
        benchmark::ClobberMemory();
    }
    // Slot 1 (Paris) has a rule and starts without dates; slot 11 (Tehran) starts with dates in
    // 2021 that must come to 2024.
    if (table.slot[1].dstStart == 0 || yearOf(table.slot[11].dstStart) != yearOf(now)) {
        state.SkipWithError("the rule dates were not moved into the year");
    }
}
BENCHMARK(BM_RefreshSlotRuleDates);

void BM_FormatSerial(benchmark::State& state) {
    const SerialDate moment = benchMoment();
    std::string text;
    for (auto _ : state) {
        text = formatSerial(moment, "dd mmm  hh:mm:ss a/p");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_FormatSerial);

} // namespace

} // namespace orvant::bench
