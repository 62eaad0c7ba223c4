// orvant_bench_alarms: 10 000 alarms in "orvant.alm": loading and saving the file, Set Alarm in
// the setup dialog, the insert in order on the table alone, and a watch pass, with nothing due,
// with one alarm firing (which loads, compacts and saves the file) and with every alarm due.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_form.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_watch.h"
#include "alarms/list_helpers.h"
#include "alarms/updown_bar.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace orvant::bench {

namespace {

constexpr int kAlarms = 10000;
const LocationSlot kBerlin{"Berlin", 1, 2, 0, 0, 1, kDstEuropean};
const SerialDate kFirst = makeDateTime(2027, 1, 20, 10, 0, 0);

// A started program whose file holds 10 000 alarms in Berlin, one a minute from kFirst on.
class AlarmProgram {
public:
    explicit AlarmProgram(benchmark::State& state) {
        test::writeZoneConfig(fixture_);
        std::vector<AlarmRecord> alarms;
        alarms.reserve(kAlarms);
        for (int i = 0; i < kAlarms; ++i) {
            alarms.push_back(test::alarmAtLocation(
                kBerlin, kFirst + i / 1440.0, "Alarm " + std::to_string(i) + "\nwith two lines"));
        }
        fixture_.writeDataFile(kAlarmFileName, test::alarmFileFor(alarms));
        fixture_.platform.setNow(kFirst - 1.0 / 24);
        if (!fixture_.start() || !fixture_.platform.messages().empty()) {
            state.SkipWithError("the program did not start without questions");
            return;
        }
        state.counters["file bytes"] =
            static_cast<double>(fixture_.readDataFile(kAlarmFileName).size());
        started_ = true;
    }
    bool started() const { return started_; }
    Program& program() { return *fixture_.program; }
    test::ProgramFixture& fixture() { return fixture_; }

private:
    test::ProgramFixture fixture_;
    bool started_ = false;
};

void BM_LoadAlarmFile(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    for (auto _ : state) {
        loadAlarmFile(run.program());
        benchmark::DoNotOptimize(run.program().alarms.table.data());
    }
}
BENCHMARK(BM_LoadAlarmFile)->Unit(benchmark::kMillisecond);

void BM_SaveAlarmFile(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    loadAlarmFile(run.program());
    for (auto _ : state) {
        benchmark::DoNotOptimize(saveAlarmFile(run.program()));
    }
}
BENCHMARK(BM_SaveAlarmFile)->Unit(benchmark::kMillisecond);

// The file's bytes alone, without writing them.
void BM_AlarmFileBytes(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    loadAlarmFile(run.program());
    for (auto _ : state) {
        benchmark::DoNotOptimize(alarmFileBytes(run.program().alarms));
    }
}
BENCHMARK(BM_AlarmFileBytes)->Unit(benchmark::kMillisecond);

// Set Alarm clicked in the setup dialog opened from the list. The list reaches the first 250
// alarms, so with 10 000 this is the 250th, given a new time in the middle of the table: it is
// moved to the end, inserted in order and the list's rows are drawn again.
void BM_SetAlarmInTheDialog(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& p = run.program();
    XAlarm* list = test::openListFromRow(p, 0);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetAlarm* setup = test::openSetupAt(p, kListRows);
        setup->dayscroll->setUpDownValue(23);
        setup->monthscroll->setUpDownValue(1);
        setup->yearscroll->setUpDownValue(127);
        setup->hourscroll->setUpDownValue(added % 24);
        setup->minscroll->setUpDownValue(added % 60);
        state.ResumeTiming();
        QTest::mouseClick(setup->alarmyes, Qt::LeftButton);
        ++added;
        state.PauseTiming();
        if (p.alarmWindows.setalarm != nullptr) {
            state.SkipWithError("Set Alarm was refused");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (p.alarms.alarmCount != kAlarms || added == 0) {
        state.SkipWithError("Set Alarm did not store the alarm");
    }
    list->hide();
}
BENCHMARK(BM_SetAlarmInTheDialog)->Unit(benchmark::kMicrosecond)->Iterations(500);

// insertLastInOrder on the table alone, with a new alarm in the middle; moving it to the end
// and dropping it again is part of each round.
void BM_InsertLastInOrder(benchmark::State& state) {
    AlarmState a;
    a.alarmCount = kAlarms;
    makeAlarmRoom(a, kAlarms);
    for (int i = 1; i <= kAlarms; ++i) {
        a.table[static_cast<std::size_t>(i)] =
            test::alarmAtLocation(kBerlin, kFirst + i / 1440.0, "Alarm " + std::to_string(i));
    }
    const AlarmRecord fresh = test::alarmAtLocation(kBerlin, kFirst + kAlarms / 2880.0, "Middle");
    for (auto _ : state) {
        ++a.alarmCount;
        alarmAt(a, a.alarmCount) = fresh;
        insertLastInOrder(a);
        a.selectedAlarm = static_cast<std::int16_t>(kAlarms / 2);
        moveSelectedToEnd(a);
        --a.alarmCount;
    }
}
BENCHMARK(BM_InsertLastInOrder)->Unit(benchmark::kMicrosecond);

// The minute's pass with nothing due: the six pending copies are all it reads.
void BM_WatchPassNothingDue(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    for (auto _ : state) {
        checkAlarms(run.program());
    }
    if (run.program().alarmWindows.alarmform != nullptr) {
        state.SkipWithError("an alarm fired");
    }
}
BENCHMARK(BM_WatchPassNothingDue);

// The minute's pass when the next alarm is due: the window, then the file loaded, compacted and
// saved without it. One alarm a round, the clock a minute on each time.
void BM_WatchPassOneFires(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& p = run.program();
    SerialDate now = kFirst;
    for (auto _ : state) {
        run.fixture().platform.setNow(now);
        checkAlarms(p);
        now += 1.0 / 1440;
    }
    state.counters["alarms left"] = p.alarms.alarmCount;
    if (p.alarms.alarmCount != kAlarms - static_cast<int>(state.iterations())) {
        state.SkipWithError("not one alarm a pass");
    }
}
BENCHMARK(BM_WatchPassOneFires)->Unit(benchmark::kMillisecond)->Iterations(200);

// A watch pass when every alarm of the file is due at once (the computer was asleep, or the
// program not running): all ring in the one window, the file read and written once. Each round
// starts from the full file, with the window closed.
void BM_WatchPassAllDue(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    test::ProgramFixture f;
    test::writeZoneConfig(f);
    std::vector<AlarmRecord> alarms;
    alarms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        alarms.push_back(test::alarmAtLocation(kBerlin, kFirst + i * kSecond,
                                               "Alarm " + std::to_string(i) + "\nwith two lines"));
    }
    const std::string full = test::alarmFileFor(alarms);
    f.writeDataFile(kAlarmFileName, full);
    f.platform.setNow(kFirst - 1.0 / 24);
    if (!f.start() || !f.platform.messages().empty()) {
        state.SkipWithError("the program did not start without questions");
        return;
    }
    Program& p = *f.program;
    for (auto _ : state) {
        state.PauseTiming();
        if (AlarmForm* form = p.alarmWindows.alarmform) {
            form->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        f.writeDataFile(kAlarmFileName, full);
        f.platform.setNow(kFirst - 1.0 / 24);
        loadAlarmsAtStartUp(p);
        p.alarmsHeld = 0;
        f.platform.setNow(kFirst + 1);
        state.ResumeTiming();
        checkAlarms(p);
        state.PauseTiming();
        if (p.alarms.alarmCount != 0 ||
            p.alarms.shownAlarmRecords.size() != static_cast<std::size_t>(count)) {
            state.SkipWithError("not every alarm rang in the pass");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WatchPassAllDue)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orvant::bench
