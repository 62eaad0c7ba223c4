// What waits on the clocks elsewhere: the location setup and the alarm list opened from a
// clock, the local zone's choice reaching the local clock, and the times the clocks show,
// held against the headless print and the zone database, written out for a clock made after
// the tick and for a German start.

#include "alarms/alarm_list_dialog.h"
#include "app/headless_print.h"
#include "app/translation.h"
#include "clock_fixture.h"
#include "core/system_clock.h"
#include "locations/city_list.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/controls.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeZone>
#include <QTranslator>
#include <sstream>

using namespace orvant;
using namespace orvant::test;

namespace {

// Zones on clocks 1 to 7 whose rules the engine knows, as the zone database names them.
struct ClockZone {
    // Clock n reads slot 11 + n of the table, so clock 2 takes slot 13 and clock 7 slot 18.
    int clock;
    LocationSlot slot;
    const char* zone;
};

// The first two numbers of a slot are its winter and summer offsets from UTC in hours. They are
// equal where no summer time is kept, and Kolkata and Kathmandu bring in offsets that are not
// whole hours.
const ClockZone kClockZones[] = {
    {1, {"New York", -5, -4, 0, 0, 0, 2}, "America/New_York"},
    {2, {"Tokyo", 9, 9, 0, 0, 0, 0}, "Asia/Tokyo"},
    {3, {"Kolkata", 5.5, 5.5, 0, 0, 0, 0}, "Asia/Kolkata"},
    {4, {"London", 0, 1, 0, 0, 0, 4}, "Europe/London"},
    {5, {"Paris", 1, 2, 0, 0, 0, 1}, "Europe/Paris"},
    {6, {"Chicago", -6, -5, 0, 0, 0, 2}, "America/Chicago"},
    {7, {"Kathmandu", 5.75, 5.75, 0, 0, 0, 0}, "Asia/Kathmandu"},
};

// Fills slots 12 to 18 and fixes both formats, so that clock, print and expected string share one
// shape, such as "15 Jul  21:59:58".
void clockZones(SlotTable& table, Setup& setup) {
    for (const ClockZone& z : kClockZones) {
        table.slot[static_cast<std::size_t>(11 + z.clock)] = z.slot;
    }
    setup.clockTimeFormat = 2; // seconds
    setup.clockDateFormat = 0;
}

// The print's line for clock n: its name and its time.
QStringList printedClock(const ProgramFixture& f, SerialDate gmt, int clock) {
    // The print gets a fixed clock set to the given instant, so it works out the same second the
    // windows have drawn. If it fails, the empty list makes the caller's comparison fail.
    std::ostringstream out, err;
    if (runHeadlessPrint(f.dir.path().toStdString(), FixedClock(gmt), {}, out, err) != 0) {
        return {};
    }
    for (const QString& line : QString::fromStdString(out.str()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A clock's line has exactly three fields between tabs: "clock2", the name and the time.
        // Other lines are passed over, and a clock with no line gives an empty list.
        if (fields.size() == 3 && fields[0] == QStringLiteral("clock%1").arg(clock)) {
            return fields.mid(1);
        }
    }
    return {};
}

// Must run before the program starts. Oslo stands first because nameDoubleClickSetsClockLocation
// presses OK without choosing a city and expects Oslo.
void writeCities(ProgramFixture& f) {
    f.writeDataFile(kCityListFileName, cityListFileBytes({{"Oslo, Norway", 1, 2, 0, 0, 1},
                                                          {"Lima (Peru)", -5, -5, 0, 0, 0}}));
}

} // namespace

// Each test starts a program of its own in its own ProgramFixture, so no setup or layout carries
// over from one test or row to the next.
class ClockCallersTest : public QObject {
    Q_OBJECT
private slots:
    void clockTimesMatchPrintAndZones_data();
    void clockTimesMatchPrintAndZones();
    void tickDrawsClockSeconds_data();
    void tickDrawsClockSeconds();
    void nameDoubleClickSetsClockLocation();
    void cancelledLocationChangesNothing();
    void timeDoubleClickOpensAlarmList();
    void localClockAlarmsButton();
    void localChangeReachesLocalClock();
    void localChangeInGmtModeForcesTheTick();
    void clockMadeLaterShowsTheTimeAtOnce_data();
    void clockMadeLaterShowsTheTimeAtOnce();
    void germanStartDatesInClocks_data();
    void germanStartDatesInClocks();
};

void ClockCallersTest::clockTimesMatchPrintAndZones_data() {
    QTest::addColumn<QDateTime>("berlin");
    // The computer's clock in Berlin, around the year's changes of either side.
    const QTimeZone berlin("Europe/Berlin");
    // 08:05:07 UTC. The one-digit hour, minute and second also show whether leading zeros are
    // kept, since London must read 08:05:07.
    QTest::newRow("winter") << QDateTime(QDate(2026, 1, 15), QTime(9, 5, 7), berlin);
    QTest::newRow("European summer, US summer")
        << QDateTime(QDate(2026, 7, 15), QTime(23, 59, 58), berlin);
    // 11:00 UTC. New York is already four hours behind UTC and shows 07:00:00, while Paris is
    // still one hour ahead.
    QTest::newRow("US summer, Europe not yet")
        << QDateTime(QDate(2026, 3, 20), QTime(12, 0, 0), berlin);
    // 23:30 UTC on 26 October, so the date differs between clocks as well: New York shows 19:30 on
    // the 26th, Tokyo 08:30 on the 27th.
    QTest::newRow("Europe back, US not yet")
        << QDateTime(QDate(2026, 10, 27), QTime(0, 30, 0), berlin);
}

// Holds each clock against two independent sources: the zone database through QTimeZone, which
// checks the rules themselves, and the headless print, which must agree with the windows to the
// character.
void ClockCallersTest::clockTimesMatchPrintAndZones() {
    QFETCH(QDateTime, berlin);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({1, 2, 3, 4, 5, 6, 7}), clockZones));
    Program& p = *f.program;
    const QDate d = berlin.date();
    const QTime t = berlin.time();
    // The platform is set by the computer's wall time, so the Berlin date and time go in
    // unconverted.
    f.platform.setNow(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    // The time has just jumped, perhaps by months. Forcing all four marks makes the single tick
    // below do the work of a second, a minute, an hour and a day, whatever was drawn before.
    p.tick = {kForceSecond, kForceMinute, kForceHour, kForceDay};
    f.tick();
    for (const ClockZone& z : kClockZones) {
        const QString shown = control<TimeLabel>(separateClock(p, z.clock), "time1")->text();
        const QDateTime there = berlin.toTimeZone(QTimeZone(z.zone));
        // Two blanks stand between date and time, and the clocks and the print must have them too.
        QCOMPARE(shown, there.toString(QStringLiteral("dd MMM  HH:mm:ss")));
        // Nothing moves the platform's time between the tick and this call, so both sides describe
        // the same second.
        const QStringList printed = printedClock(f, f.platform.utcNow(), z.clock);
        QCOMPARE(printed, QStringList({QString::fromStdString(z.slot.name), shown}));
        QCOMPARE(control<ClickLabel>(separateClock(p, z.clock), "c_label")->text(),
                 QString::fromStdString(z.slot.name));
    }
}

// Only formats 2 and 3 show seconds, so only these need drawing at a tick that brings no new
// minute.
void ClockCallersTest::tickDrawsClockSeconds_data() {
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<bool>("everySecond");
    QTest::newRow("hh:mm") << 0 << false;
    QTest::newRow("h:mm") << 1 << false;
    QTest::newRow("hh:mm:ss") << 2 << true;
    QTest::newRow("h:mm:ss") << 3 << true;
}

// Tells whether a tick wrote to the label by planting a text no clock shows and looking whether it
// is still there afterwards.
void ClockCallersTest::tickDrawsClockSeconds() {
    QFETCH(int, timeFormat);
    QFETCH(bool, everySecond);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({2}), [&](SlotTable&, Setup& s) {
        s.clockTimeFormat = static_cast<std::int16_t>(timeFormat);
    }));
    QLabel* time = control<TimeLabel>(separateClock(*f.program, 2), "time1");
    // The first work of the run is a day's, which has the minute work run once more.
    for (int i = 0; i < 2; ++i) {
        f.platform.advanceSeconds(1);
        f.tick();
    }
    // Planted only after the two ticks above. Before them, the extra minute work would overwrite
    // it in the formats without seconds too.
    time->setText(QStringLiteral("stale"));
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(time->text() != QStringLiteral("stale"), everySecond);
    f.platform.advanceSeconds(61); // a new minute, and a new second
    f.tick();
    QVERIFY(time->text() != QStringLiteral("stale"));
    // Clock 2 is Tokyo, seven hours ahead of Berlin in July: a little after 14:30 there is a
    // little after 21:30 here, so the date is still the 15th.
    QVERIFY(time->text().startsWith(QStringLiteral("15 Jul  ")));
}

// Follows a new location from the dialog into the slot and on to each place that shows its name,
// with no tick in between.
void ClockCallersTest::nameDoubleClickSetsClockLocation() {
    ProgramFixture f;
    writeCities(f);
    QVERIFY(startWithLayout(f, enable({0, 3})));
    Program& p = *f.program;
    SeparateClock* clock = separateClock(p, 3);
    clock->move(clock->pos() + QPoint(10, 10)); // dragged before: the place is kept
    QTest::mouseDClick(control<ClickLabel>(clock, "c_label"), Qt::LeftButton);
    // The dialog is a child of the clock it was opened from, so it is looked for there and not in
    // p.windows.
    auto* dialog = clock->findChild<LocationSetupDialog*>();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(clock->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(p.editWindowOpen, true);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    // Clock 3 reads slot 11 + 3. The name is the city file's "Oslo, Norway" cut before the comma.
    const LocationSlot& slot = p.world.slotTable.slot[14];
    QCOMPARE(slot.name, "Oslo");
    QCOMPARE(slot.dstRule, 1);
    QCOMPARE(slot.currentOffset, 2.0); // summer time in July
    QVERIFY(setupDiffersFromSaved(p));
    // The name stands in three windows: the Clocks menu of the main window, the local clock's
    // panel and the clock itself. All three must follow the slot.
    QCOMPARE(p.windows.main->clockEntry(3)->text(), "Oslo");
    QCOMPARE(control<ClickLabel>(localClock(p), "sclocks3")->text(), "Oslo");
    QCOMPARE(control<ClickLabel>(clock, "c_label")->text(), "Oslo");
    QCOMPARE(control<TimeLabel>(clock, "time1")->text(),
             "15 Jul  14:30"); // Oslo keeps Berlin's time
    // The start place of (467, 200) plus the drag of 10 pixels each way.
    QCOMPARE(clock->pos(), QPoint(467 + 10, 200 + 10));
    QCOMPARE(clock->cursor().shape(), Qt::ArrowCursor);
    // Only slot 14 changed.
    QCOMPARE(p.world.slotTable.slot[13].name, "Tokyo");
    QCOMPARE(p.world.slotTable.slot[15].name, "Greenwich");
}

void ClockCallersTest::cancelledLocationChangesNothing() {
    ProgramFixture f;
    writeCities(f);
    QVERIFY(startWithLayout(f, enable({2})));
    Program& p = *f.program;
    SeparateClock* clock = separateClock(p, 2);
    // A copy, taken before the dialog opens, so that later changes to the table cannot reach it.
    const SlotTable before = p.world.slotTable;
    QTest::mouseDClick(control<ClickLabel>(clock, "c_label"), Qt::LeftButton);
    auto* dialog = clock->findChild<LocationSetupDialog*>();
    QVERIFY(dialog != nullptr);
    QTest::mouseClick(button(*dialog, "cancel"), Qt::LeftButton);
    QCOMPARE(p.world.slotTable.slot[13].name, before.slot[13].name);
    QCOMPARE(p.world.slotTable.slot[13].standardOffset, 9.0);
    QVERIFY(!setupDiffersFromSaved(p));
    QCOMPARE(p.windows.main->clockEntry(2)->text(), "Tokyo");
    QCOMPARE(clock->cursor().shape(), Qt::ArrowCursor);
    // Cancelling must also give back the open mark and the cursor that
    // nameDoubleClickSetsClockLocation finds set while the dialog is up.
    QCOMPARE(p.editWindowOpen, false);
}

void ClockCallersTest::timeDoubleClickOpensAlarmList() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({3})));
    Program& p = *f.program;
    SeparateClock* clock = separateClock(p, 3);
    QTest::mouseDClick(control<TimeLabel>(clock, "time1"), Qt::LeftButton);
    // The alarm list is kept in p.windows.alarms and not found through the clock that opened it.
    AlarmListDialog* list = p.windows.alarms.alarmList;
    QVERIFY(list != nullptr && list->isVisible());
    // The list is opened for the clock's slot, 11 + 3, and not for the clock's number.
    QCOMPARE(p.alarms.alarmSlot, 14);
    QCOMPARE(clock->cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    // The closed list is destroyed only once pending deletions are run, so the checks on the
    // cursor and the pointer come after this.
    deleteHidden();
    QCOMPARE(clock->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(p.windows.alarms.alarmList == nullptr);
}

// The local clock has no slot of its own in the 11 + n scheme: its alarms belong to the table's
// local slot, here 2.
void ClockCallersTest::localClockAlarmsButton() {
    ProgramFixture f;
    writeWorldConfig(f, 2);
    QVERIFY(startWithLayout(f, enable({0}), [](SlotTable& t, Setup&) { t.localSlot = 2; }));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    // Measured while the double click holds the panel open, to be compared with the height after
    // the button.
    const int panelOut = local->height();
    QTest::mouseClick(control<QPushButton>(local, "bn_alarm"), Qt::LeftButton);
    QVERIFY(local->height() < panelOut); // the panel folded in first
    QVERIFY(p.windows.alarms.alarmList != nullptr);
    QCOMPARE(p.alarms.alarmSlot, 2);
}

void ClockCallersTest::localChangeReachesLocalClock() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, [](LayoutState& l) {
        l.clockShown[0] = 1;
        l.clockShown[2] = 1;
        l.localClockCity = 1;
    }));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QCOMPARE(control<ClickLabel>(local, "c_label")->text(), "Berlin");
    QCOMPARE(control<TimeLabel>(separateClock(p, 2), "time1")->text(), "15 Jul  21:30");
    // No tick follows, so the change itself must redraw the local clock's title.
    p.windows.main->localEntry(1)->trigger(); // New York is local from now on
    QCOMPARE(control<ClickLabel>(local, "c_label")->text(), "New York");
    // Every time comes from the UTC clock: Tokyo's stays as it was.
    QCOMPARE(control<TimeLabel>(separateClock(p, 2), "time1")->text(), "15 Jul  21:30");
}

// In GMT mode a new local zone leaves title and time alone, but the tick's marks must still be set
// back so that the next tick draws everything afresh.
void ClockCallersTest::localChangeInGmtModeForcesTheTick() {
    ProgramFixture f;
    QVERIFY(startWithLayout(
        f,
        [](LayoutState& l) {
            l.clockShown[0] = 1;
            l.localClockCity = 1;
        },
        [](SlotTable&, Setup& s) { s.localClockTime = LocalClockTime::Gmt; }));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    f.tick();
    // Ordinary values, none of them a force mark, so that the marks found below can only come from
    // the change of zone.
    p.tick = {10, 20, 3, 46000};
    p.windows.main->localEntry(1)->trigger();
    QVERIFY(control<QRadioButton>(local, "gmt_opt")->isChecked());
    QCOMPARE(control<ClickLabel>(local, "c_label")->text(), "Greenwich Mean Time   ");
    QCOMPARE(p.tick.lastSecond, kForceSecond);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    QCOMPARE(p.tick.lastDay, kForceDay);
    // The next tick draws GMT, which the local row does not move: 14:30 in Berlin is 12:30 GMT.
    f.platform.advanceSeconds(1);
    f.tick();
    // The local clock writes a blank before its time, and the three blanks after its GMT title are
    // part of that text too.
    QCOMPARE(control<TimeLabel>(local, "time1")->text(), " 12:30");
}

void ClockCallersTest::clockMadeLaterShowsTheTimeAtOnce_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    // Ten hours after the start at 14:30 on Wednesday 15 July in Berlin: 00:30 on Thursday there,
    // 07:30 in Tokyo (clock 2).
    QTest::newRow("a separate clock's time") << 2 << "time1"
                                             << "16 Jul  07:30";
    QTest::newRow("the local clock's date") << 0 << "date1"
                                            << " Thu  16 Jul";
    QTest::newRow("the local clock's time") << 0 << "time1"
                                            << " 00:30";
}

// A clock opened between two ticks must draw itself when it is made. Otherwise it would stay
// without the right time until the next minute's or day's work.
void ClockCallersTest::clockMadeLaterShowsTheTimeAtOnce() {
    QFETCH(int, clock);
    QFETCH(QString, line);
    QFETCH(QString, text);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, {}));
    Program& p = *f.program;
    // The new day's and minute's work done while no clock window exists.
    f.platform.advanceSeconds(10 * 3600);
    f.tick();
    QVERIFY(p.windows.clocks[static_cast<std::size_t>(clock)] == nullptr);
    // The local clock is opened from the main window's time, the others from their entries in the
    // Clocks menu.
    if (clock == 0) {
        QTest::mouseDClick(p.windows.main->localTimeHeader, Qt::LeftButton);
    } else {
        p.windows.main->clockEntry(clock)->trigger();
    }
    QWidget* window = p.windows.clocks[static_cast<std::size_t>(clock)];
    QVERIFY(window != nullptr && window->isVisible());
    // There is no tick between opening and this check, so the text can only come from the making
    // of the window.
    QCOMPARE(control<QLabel>(window, line)->text(), text);
}

void ClockCallersTest::germanStartDatesInClocks_data() {
    QTest::addColumn<bool>("gmt");
    QTest::addColumn<bool>("city");
    QTest::addColumn<QString>("julyDate");
    QTest::addColumn<QString>("octoberDate");
    // "Mi" and "Okt" are the German names; the English ones are "Wed" and "Oct".
    QTest::newRow("local") << false << false << " Mi  15 Jul"
                           << " Mi  14 Okt";
    QTest::newRow("GMT with title") << true << true << " Mi  15 Jul"
                                    << " Mi  14 Okt";
    // Without the title nothing else says that the time is GMT, so "GMT:" takes the place of the
    // weekday.
    QTest::newRow("GMT") << true << false << "GMT: 15 Jul"
                         << "GMT: 14 Okt";
}

void ClockCallersTest::germanStartDatesInClocks() {
    QFETCH(bool, gmt);
    QFETCH(bool, city);
    QFETCH(QString, julyDate);
    QFETCH(QString, octoberDate);
    // The translation goes when the test ends, whatever its outcome.
    const struct German {
        // The object is made before the fixture and so destroyed after it: the program is gone
        // before its translators are. A deleted QTranslator takes itself out of the application,
        // which keeps German out of the tests that follow.
        ~German() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
    } german;
    // Installed before the program starts, so that texts made at the start are German as well.
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    ProgramFixture f;
    QVERIFY(startWithLayout(
        f,
        [city](LayoutState& l) {
            l.clockShown[0] = 1;
            l.clockShown[2] = 1;
            l.localClockCity = city ? 1 : 0;
        },
        [gmt](SlotTable&, Setup& s) {
            s.localClockTime = gmt ? LocalClockTime::Gmt : LocalClockTime::Local;
        }));
    Program& p = *f.program;
    // Asks for a plain QLabel, the common base of the labels, so one helper reads both "date1" and
    // "time1".
    const auto shown = [&p](int clock, const char* line) {
        return control<QLabel>(p.windows.clocks[static_cast<std::size_t>(clock)],
                               QString::fromLatin1(line))
            ->text();
    };
    QCOMPARE(shown(0, "date1"), julyDate);
    QCOMPARE(shown(2, "time1"), QStringLiteral("15 Jul  21:30"));
    // Thirteen weeks on, Berlin still in summer time: Wednesday 14 October.
    f.platform.advanceSeconds(91 * 24 * 3600);
    f.tick();
    QCOMPARE(shown(0, "date1"), octoberDate);
    QCOMPARE(shown(2, "time1"), QStringLiteral("14 Okt  21:30"));
}

QTEST_MAIN(ClockCallersTest)
#include "test_clock_callers.moc"
