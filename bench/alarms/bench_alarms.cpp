// orvant_bench_alarms: 1 000, 10 000 and 30 000 alarms in "orvant.alm": loading and saving the
// file, opening and closing the alarm list, Set Alarm in the setup dialog, the insert in order on
// the table alone, and a watch pass, with nothing due, with one alarm firing (which loads,
// compacts and saves the file) and with every alarm due.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_watch.h"
#include "alarms/alarm_window.h"
#include "alarms/list_helpers.h"
#include "alarms/updown_bar.h"
#include "measured.h"

#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

namespace orvant::bench {

using test::button;
using test::control;

namespace {

// The sizes every benchmark here runs at: costs should grow no faster than the table.
void tableSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(30000);
}

int sizeOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// The process's resident memory in kB, from /proc/self/statm.
double residentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

const LocationSlot kBerlin{"Berlin", 1, 2, 0, 0, 1, kDstEuropean};
const SerialDate kFirst = makeDateTime(2027, 1, 20, 10, 0, 0);

// A started program whose file holds the benchmark's number of alarms in Berlin, one a minute
// from kFirst on.
class AlarmProgram {
public:
    explicit AlarmProgram(benchmark::State& state) : count_(sizeOf(state)) {
        test::writeZoneConfig(fixture_);
        std::vector<AlarmRecord> alarms;
        alarms.reserve(static_cast<std::size_t>(count_));
        for (int i = 0; i < count_; ++i) {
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
    int count() const { return count_; }
    Program& program() { return *fixture_.program; }
    test::ProgramFixture& fixture() { return fixture_; }

private:
    int count_;
    test::ProgramFixture fixture_;
    bool started_ = false;
};

void BM_LoadAlarmFile(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    for (auto _ : state) {
        measured([&] { loadAlarmFile(run.program()); });
        benchmark::DoNotOptimize(run.program().alarms.table.data());
    }
}
BENCHMARK(BM_LoadAlarmFile)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

void BM_SaveAlarmFile(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    loadAlarmFile(run.program());
    for (auto _ : state) {
        measured([&] { benchmark::DoNotOptimize(saveAlarmFile(run.program())); });
    }
}
BENCHMARK(BM_SaveAlarmFile)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// The file's bytes alone, without writing them.
void BM_AlarmFileBytes(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    loadAlarmFile(run.program());
    for (auto _ : state) {
        measured([&] { benchmark::DoNotOptimize(alarmFileBytes(run.program().alarms)); });
    }
}
BENCHMARK(BM_AlarmFileBytes)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// The list opened from a row's time as the user does (the file read into the table, the first
// free page shown) and closed with Done without a change (the table released), with the events
// both post delivered. "kB kept" is the resident memory the rounds left behind.
void BM_OpenAlarmList(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& p = run.program();
    const double residentBefore = residentKb();
    int held = 0;
    for (auto _ : state) {
        measured([&] {
            AlarmListDialog* list = test::openListFromRow(p, 0);
            QCoreApplication::processEvents();
            held = p.alarms.alarmCount;
            button(*list, "bn_done")->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        });
    }
    state.counters["kB kept"] = residentKb() - residentBefore;
    if (held != run.count() || p.windows.alarms.alarmList != nullptr || !p.alarms.table.empty()) {
        state.SkipWithError("the list did not open on the whole table and close again");
    }
}
BENCHMARK(BM_OpenAlarmList)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// Set Alarm clicked in the setup dialog opened from the list. The list reaches the first 250
// alarms, so this is the 250th, given a new time in the middle of the table: it is moved to the
// end, inserted in order and the list's rows are drawn again. The events each round posts are
// delivered between rounds, as the event loop would.
void BM_SetAlarmInTheDialog(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    Program& p = run.program();
    AlarmListDialog* list = test::openListFromRow(p, 0);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AlarmSetupDialog* setup = test::openSetupAt(p, kListRows);
        test::setAlarmControls(*setup, 23, 1, 2027, added % 24, added % 60);
        state.ResumeTiming();
        measured([&] { QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton); });
        ++added;
        state.PauseTiming();
        if (p.windows.alarms.alarmSetup != nullptr) {
            state.SkipWithError("Set Alarm was refused");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (p.alarms.alarmCount != run.count() || added == 0) {
        state.SkipWithError("Set Alarm did not store the alarm");
    }
    list->hide();
}
BENCHMARK(BM_SetAlarmInTheDialog)
    ->Apply(tableSizes)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500);

// insertLastInOrder on the table alone, with a new alarm in the middle; moving it to the end
// and dropping it again is part of each round.
void BM_InsertLastInOrder(benchmark::State& state) {
    const int count = sizeOf(state);
    AlarmState a;
    a.alarmCount = static_cast<std::int16_t>(count);
    makeAlarmRoom(a, count);
    for (int i = 1; i <= count; ++i) {
        a.table[static_cast<std::size_t>(i)] =
            test::alarmAtLocation(kBerlin, kFirst + i / 1440.0, "Alarm " + std::to_string(i));
    }
    const AlarmRecord fresh = test::alarmAtLocation(kBerlin, kFirst + count / 2880.0, "Middle");
    for (auto _ : state) {
        measured([&] {
            ++a.alarmCount;
            alarmAt(a, a.alarmCount) = fresh;
            insertLastInOrder(a);
            a.editedAlarm = count / 2;
            moveEditedToEnd(a);
            --a.alarmCount;
        });
    }
}
BENCHMARK(BM_InsertLastInOrder)->Apply(tableSizes)->Unit(benchmark::kMicrosecond);

// The minute's pass with nothing due: the six pending copies are all it reads.
void BM_WatchPassNothingDue(benchmark::State& state) {
    AlarmProgram run(state);
    if (!run.started()) {
        return;
    }
    for (auto _ : state) {
        measured([&] { checkAlarms(run.program()); });
    }
    if (run.program().windows.alarms.alarmWindow != nullptr) {
        state.SkipWithError("an alarm fired");
    }
}
BENCHMARK(BM_WatchPassNothingDue)->Apply(tableSizes);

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
        measured([&] { checkAlarms(p); });
        now += 1.0 / 1440;
    }
    state.counters["alarms left"] = p.alarms.alarmCount;
    if (p.alarms.alarmCount != run.count() - static_cast<int>(state.iterations())) {
        state.SkipWithError("not one alarm a pass");
    }
}
BENCHMARK(BM_WatchPassOneFires)->Apply(tableSizes)->Unit(benchmark::kMillisecond)->Iterations(200);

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
        if (AlarmWindow* form = p.windows.alarms.alarmWindow) {
            form->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        f.writeDataFile(kAlarmFileName, full);
        f.platform.setNow(kFirst - 1.0 / 24);
        loadAlarmsAtStartUp(p);
        f.platform.setNow(kFirst + 1);
        state.ResumeTiming();
        measured([&] { checkAlarms(p); });
        state.PauseTiming();
        if (p.alarms.alarmCount != 0 ||
            p.alarms.shownAlarmRecords.size() != static_cast<std::size_t>(count)) {
            state.SkipWithError("not every alarm rang in the pass");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WatchPassAllDue)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orvant::bench
