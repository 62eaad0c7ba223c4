// A first start's city list from the computer's zone database: the whole of it (the laws read
// and the rules fitted for every listed zone), the reading of the laws alone over two and over
// ten years, and the fitting alone of laws read before.

#include "core/zone_law.h"
#include "locations/zone_rule_fit.h"
#include "locations/zone_world.h"

#include <benchmark/benchmark.h>

namespace orvant::bench {

namespace {

// A fixed year keeps the work the same whatever day the benchmark runs on.
constexpr int kYear = 2026;

void BM_ZoneWorld(benchmark::State& state) {
    const std::string dir = systemZoneDir();
    const std::vector<ListedZone> zones = listedZones(dir);
    const ZoneLawSource source = databaseLawSource(dir);
    std::size_t cities = 0;
    for (auto _ : state) {
        const std::vector<WorldCity> world = buildZoneWorld(zones, kYear, source);
        cities = world.size();
        benchmark::DoNotOptimize(world.data());
    }
    // Checked after the loop on the last round's list: with 299 cities or fewer the zones count as
    // missing, and the timings are reported as an error instead of a result.
    if (cities < 300) {
        state.SkipWithError("no zone database: install tzdata");
    }
    state.counters["zones"] = double(cities);
}
BENCHMARK(BM_ZoneWorld)->Unit(benchmark::kMillisecond);

void BM_ZoneLaws(benchmark::State& state) {
    const std::string dir = systemZoneDir();
    const std::vector<ListedZone> zones = listedZones(dir);
    const ZoneLawSource source = databaseLawSource(dir);
    // The span starts at kYear: 2 reads the laws from the start of 2026 to the start of 2028, 10
    // to the start of 2036.
    const auto years = static_cast<int>(state.range(0));
    std::size_t changes = 0;
    for (auto _ : state) {
        // Reset in each round, so the counter holds the changes of one pass over the zones and
        // does not grow with the number of rounds.
        changes = 0;
        for (const ListedZone& zone : zones) {
            if (const auto law =
                    source(zone.zone, startOfYearGmt(kYear), startOfYearGmt(kYear + years))) {
                changes += law->transitions.size();
            }
        }
        benchmark::DoNotOptimize(changes);
    }
    if (changes == 0) {
        state.SkipWithError("no zone database: install tzdata");
    }
    state.counters["changes"] = double(changes);
}
BENCHMARK(BM_ZoneLaws)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_FitRules(benchmark::State& state) {
    const std::string dir = systemZoneDir();
    const ZoneLawSource source = databaseLawSource(dir);
    const auto years = static_cast<int>(state.range(0));
    std::vector<ZoneLaw> laws;
    // The laws are read before the timed loop, so file access stays out of the figure. A zone
    // without a law is left out.
    for (const ListedZone& zone : listedZones(dir)) {
        if (auto law = source(zone.zone, startOfYearGmt(kYear), startOfYearGmt(kYear + years))) {
            laws.push_back(std::move(*law));
        }
    }
    int exact = 0;
    for (auto _ : state) {
        exact = 0;
        for (const ZoneLaw& law : laws) {
            // The year fitted is kYear for both spans; only the amount of law handed over differs.
            exact += fitZoneRule(law, kYear, false).exact ? 1 : 0;
        }
        benchmark::DoNotOptimize(exact);
    }
    // Tests the laws and not the exact fits, since zero exact fits would still be a valid
    // measurement.
    if (laws.empty()) {
        state.SkipWithError("no zone database: install tzdata");
    }
    state.counters["exact"] = exact;
}
BENCHMARK(BM_FitRules)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orvant::bench
