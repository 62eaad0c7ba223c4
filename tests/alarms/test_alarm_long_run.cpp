// Two years of alarms on the fake clock: a few hundred alarms in seven zones, set through the
// alarm list and the setup dialog as a user sets them, then the clock stepped through the tick.
// The computer's clock counts UTC and its zone is the local row's; the user moves to another
// zone on the way. Each alarm must fire once, at its minute, and the file
// must end empty. The moments come from the zone database, so the offsets the dialog works out
// are checked against it as well.
//
// The clock moves a minute at a time from ten minutes before each alarm and for hours around
// each change of the local clock, and a quarter of an hour at a time in between, where every
// watch pass is one that must fire nothing: two years a minute at a time would spend minutes
// drawing the main window's rows.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "alarms/updown_bar.h"
#include "core/date_pattern.h"
#include "list_helpers.h"
#include "mainwin/local_zone.h"
#include "support/c_zone_reference.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <random>
#include <set>

using namespace orvant;
using namespace orvant::test;

namespace {

struct Zone {
    int slot;
    const char* name;
};
// The zones of the fixture's rows 0 to 6.
constexpr Zone kZones[] = {{0, "Europe/Berlin"}, {1, "America/New_York"}, {2, "Asia/Kolkata"},
                           {3, "Europe/London"}, {4, "Australia/Sydney"}, {5, "Asia/Tokyo"},
                           {6, "Europe/Moscow"}};

constexpr std::time_t kMinute = 60;
constexpr std::time_t kHourSeconds = 3600;
constexpr std::time_t kDay = 86400;
constexpr std::time_t kStart = 1798761600;                             // 1 January 2027, 00:00 GMT
constexpr std::time_t kEnd = kStart + 730 * kDay;                      // 31 December 2028
constexpr std::time_t kMove = kStart + 257 * kDay + 12 * kHourSeconds; // 15 Sep 2027, 12:00
constexpr std::time_t kQuarter = 15 * kMinute;
constexpr int kFirstBatch = 200;
constexpr int kSecondBatch = 100;

SerialDate serialOf(const std::tm& tm) {
    return makeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                        tm.tm_sec);
}

SerialDate gmtSerial(std::time_t t) {
    return 25569 + static_cast<double>(t) / kDay;
}

// Whether the zone keeps one offset for four hours either side: far from its summer-time
// changes, where the clock's own rules and the database may differ by the hour of the change,
// and the system clock shows an hour twice.
bool steady(const ScopedZone& tz, std::time_t t) {
    const long offset = tz.localAt(t).tm_gmtoff;
    return tz.localAt(t - 4 * kHourSeconds).tm_gmtoff == offset &&
           tz.localAt(t + 4 * kHourSeconds).tm_gmtoff == offset;
}

struct Planned {
    int id;
    int slot;
    std::time_t moment; // GMT
    std::tm clock;      // on the location's clock
    bool secondBatch;
};

// Alarms at distinct minutes, each far from the summer-time changes of its own zone and of the
// local zone at its moment.
std::vector<Planned> planAlarms() {
    std::mt19937 random(20270101);
    std::set<std::time_t> taken;
    std::vector<Planned> plan;
    auto pick = [&](std::time_t from, std::time_t to) {
        std::uniform_int_distribution<std::time_t> minute(from / kMinute, to / kMinute);
        return minute(random) * kMinute;
    };
    for (int id = 0; id < kFirstBatch + kSecondBatch; ++id) {
        const bool second = id >= kFirstBatch;
        const Zone& zone = kZones[static_cast<std::size_t>(id) % std::size(kZones)];
        for (;;) {
            const std::time_t t =
                second ? pick(kMove + kDay, kEnd - kDay) : pick(kStart + kDay, kEnd - kDay);
            if (taken.count(t) != 0 || (t > kMove - kDay && t < kMove + kDay)) {
                continue;
            }
            const ScopedZone local(t < kMove ? "Europe/Berlin" : "America/New_York");
            if (!steady(local, t)) {
                continue;
            }
            const ScopedZone tz(zone.name);
            if (!steady(tz, t)) {
                continue;
            }
            taken.insert(t);
            plan.push_back({id, zone.slot, t, tz.localAt(t), second});
            break;
        }
    }
    return plan;
}

// The minutes the clock must not skip: around each alarm, and for five hours either side of
// each change of the local clock's offset and of the move.
std::set<std::time_t> minuteByMinute(const std::vector<Planned>& plan) {
    std::set<std::time_t> fine;
    auto window = [&](std::time_t from, std::time_t to) {
        for (std::time_t t = from - from % kMinute; t <= to; t += kMinute) {
            fine.insert(t);
        }
    };
    for (const Planned& a : plan) {
        window(a.moment - 10 * kMinute, a.moment + 2 * kMinute);
    }
    window(kMove - 5 * kHourSeconds, kMove + 5 * kHourSeconds);
    for (const char* name : {"Europe/Berlin", "America/New_York"}) {
        const ScopedZone tz(name);
        for (std::time_t t = kStart; t < kEnd; t += kHourSeconds) {
            if (tz.localAt(t).tm_gmtoff != tz.localAt(t + kHourSeconds).tm_gmtoff) {
                window(t - 5 * kHourSeconds, t + 5 * kHourSeconds);
            }
        }
    }
    return fine;
}

// Sets the alarms of one batch through the list of row 0 and the setup dialog.
void setAlarms(Program& p, const std::vector<Planned>& plan, bool secondBatch) {
    AlarmListDialog* list = openListFromRow(p, 0);
    QVERIFY(list != nullptr);
    for (const Planned& a : plan) {
        if (a.secondBatch != secondBatch) {
            continue;
        }
        AlarmSetupDialog* setup = openSetupAt(p, kListRows); // the last row of the page is free
        QVERIFY(setup != nullptr);
        chooseEntry(setup, a.slot);
        setAlarmControls(*setup, a.clock.tm_mday, a.clock.tm_mon + 1, a.clock.tm_year + 1900,
                         a.clock.tm_hour, a.clock.tm_min);
        control<QPlainTextEdit>(*setup, "alarmmessage")
            ->setPlainText(QStringLiteral("Alarm %1").arg(a.id));
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
        QVERIFY2(p.windows.alarms.alarmSetup == nullptr, "Set Alarm refused an alarm");
    }
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
}

int idOf(const std::string& message) {
    return std::stoi(message.substr(6));
}

// Every alarm of the file is stored with the moment the database gives.
void checkStoredMoments(const ProgramFixture& f, const std::map<int, const Planned*>& byId,
                        int expectedCount) {
    const AlarmState file = readAlarms(f);
    QCOMPARE(int(file.alarmCount), expectedCount);
    for (int i = 1; i <= file.alarmCount; ++i) {
        const AlarmRecord& r = file.table[static_cast<std::size_t>(i)];
        const Planned& planned = *byId.at(idOf(r.message));
        const auto stored = std::llround(r.gmtTime * kDay);
        const auto expected = std::llround(gmtSerial(planned.moment) * kDay);
        QVERIFY2(
            stored == expected,
            qPrintable(QStringLiteral("%1 in %2: stored %3 GMT, the database says %4")
                           .arg(QString::fromStdString(r.message),
                                QString::fromStdString(r.locationName),
                                QString::fromStdString(formatSerial(r.gmtTime, "dd mmm yy hh:mm")),
                                QString::fromStdString(
                                    formatSerial(gmtSerial(planned.moment), "dd mmm yy hh:mm")))));
    }
}

} // namespace

class TestAlarmLongRun : public QObject {
    Q_OBJECT
private slots:
    void everyAlarmFiresOnceAtItsMoment();
};

void TestAlarmLongRun::everyAlarmFiresOnceAtItsMoment() {
    for (const Zone& zone : kZones) {
        if (!zoneDatabaseHas(zone.name)) {
            QSKIP("the zone database is not installed");
        }
    }
    const std::vector<Planned> plan = planAlarms();
    const std::set<std::time_t> fine = minuteByMinute(plan);
    std::map<int, const Planned*> byId;
    for (const Planned& a : plan) {
        byId[a.id] = &a;
    }

    ProgramFixture f;
    writeZoneConfig(f, 0);
    std::optional<ScopedZone> local;
    local.emplace("Europe/Berlin");
    f.platform.setNow(serialOf(local->localAt(kStart)));
    QVERIFY(f.start());
    Program& p = *f.program;
    f.tick();
    setAlarms(p, plan, false);
    checkStoredMoments(f, byId, kFirstBatch);

    std::set<int> fired;
    int lastCount = p.alarms.alarmCount;
    QString lastShown;
    std::time_t previous = kStart;
    long steps = 0;
    for (std::time_t t = kStart + kMinute; t <= kEnd;) {
        if (t == kMove) {
            // The user moves to New York, sets the computer's zone and tells the program.
            local.emplace("America/New_York");
            f.platform.followZone("America/New_York");
            f.platform.setGmt(gmtSerial(t));
            f.platform.expectMessage(QStringLiteral("Changing current Local Time Base"),
                                     MessageAnswer::Ok);
            p.windows.main->localEntry(1)->trigger();
            QCOMPARE(p.world.slotTable.localSlot, 1);
            setAlarms(p, plan, true);
            lastCount = p.alarms.alarmCount;
            checkStoredMoments(f, byId, lastCount);
        }
        f.platform.setGmt(gmtSerial(t));
        f.tick();
        // A tick in the next second does the second's work only, so that the following step
        // finds a new second, as the timer's ticks in between would.
        f.platform.setGmt(gmtSerial(t + 1));
        f.tick();
        previous = t;
        // Now and then what the event loop does between ticks, so that posted events do not
        // pile up.
        if (++steps % 256 == 0) {
            QCoreApplication::sendPostedEvents();
        }
        if (t == kEnd) {
            ++t; // the last step is taken
        } else if (fine.count(t + kMinute) != 0) {
            t += kMinute;
        } else {
            const auto next = fine.upper_bound(t);
            t = std::min(next == fine.end() ? kEnd : *next, t - t % kQuarter + kQuarter);
        }
        const int count = p.alarms.alarmCount;
        if (count == lastCount) {
            continue;
        }
        AlarmWindow* window = p.windows.alarms.alarmWindow;
        QVERIFY(window != nullptr);
        const QString shown = alarmMessages(*window);
        const QString when =
            QString::fromStdString(formatSerial(gmtSerial(previous), "dd mmm yy hh:mm"));
        QVERIFY2(count == lastCount - 1 && shown != lastShown,
                 qPrintable(
                     QStringLiteral("%1 alarms fired at %2 GMT").arg(lastCount - count).arg(when)));
        const int id = idOf(shown.toStdString());
        QVERIFY2(fired.insert(id).second, qPrintable(shown + " fired twice"));
        QVERIFY2(byId.at(id)->moment == previous,
                 qPrintable(QStringLiteral("%1 fired at %2 GMT, due at %3 GMT")
                                .arg(shown, when,
                                     QString::fromStdString(formatSerial(
                                         gmtSerial(byId.at(id)->moment), "dd mmm yy hh:mm")))));
        lastCount = count;
        lastShown = shown;
    }
    QCOMPARE(int(fired.size()), kFirstBatch + kSecondBatch);
    QCOMPARE(p.alarms.alarmCount, 0);
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
    QVERIFY(f.platform.allExpectedShown());
}

QTEST_MAIN(TestAlarmLongRun)
#include "test_alarm_long_run.moc"
