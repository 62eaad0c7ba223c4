// "Alarms when closed": the timer handed to the desktop when ORVANT ends (its calendar moment
// held against the zone database), taken back at the next start, none when nothing is to ring,
// and the menu entry without a user systemd.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "app/closed_alarms.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "storage/wake_file.h"
#include "support/c_zone_reference.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace orvant::test;

namespace {

// The alarm's moment in UTC by the zone database, as the scheduler is to get it.
QDateTime utcByDatabase(const char* zoneId, SerialDate onTheLocationsClock) {
    const CivilDateTime t = splitSerial(onTheLocationsClock);
    const QDateTime there(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                          QTimeZone(QByteArray(zoneId)));
    return there.toUTC();
}

std::string wakeBytes(int on, const QString& unit) {
    return "" + std::to_string(on) + "\r\n\"" + unit.toStdString() + "\"\r\n";
}

// The zone world with one alarm, "Call" at 16:30 on 1 February 2027 in Tokyo (07:30 GMT), on
// 10 January; the name a timer for that alarm gets.
QString tokyoAlarmWorld(ProgramFixture& f) {
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(zones::tokyo, makeDateTime(2027, 2, 1, 16, 30, 0), "Call")}));
    f.platform.setNow(2027, 1, 10, 12, 0, 0);
    return timerUnitName(f.dir.path(), QStringLiteral("20270201T073000"));
}

void quit(Program& p) {
    p.windows.main->quitEntry->trigger();
}

} // namespace

Q_DECLARE_METATYPE(orvant::LocationSlot)
Q_DECLARE_METATYPE(orvant::MessageAnswer)

class ClosedAlarmsTest : public QObject {
    Q_OBJECT
private slots:
    void timerForTheNextAlarm_data();
    void timerForTheNextAlarm();
    void choiceIsKeptAtOnce();
    void startUpTakesTheTimerBack_data();
    void startUpTakesTheTimerBack();
    void noAlarmsNoTimer_data();
    void noAlarmsNoTimer();
    void offNoTimer();
    void alarmAlreadyDueWakesHalfAMinuteOn();
    void timerOfThisRunGetsAnotherName();
    void repeatingAlarmHandsOverItsNextTime();
    void refusedTimerIsReported_data();
    void refusedTimerIsReported();
    void withoutUserSystemdTheEntrySaysSo();
};

void ClosedAlarmsTest::timerForTheNextAlarm_data() {
    QTest::addColumn<LocationSlot>("slot");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<SerialDate>("alarmTime");
    QTest::addColumn<QByteArray>("computerZone");
    QTest::newRow("New York in summer time, Berlin not yet")
        << zones::newYork << QByteArray("America/New_York") << makeDateTime(2027, 3, 20, 9, 0, 0)
        << QByteArray("UTC");
    QTest::newRow("New York on New Year's Eve, next day in UTC")
        << zones::newYork << QByteArray("America/New_York") << makeDateTime(2027, 12, 31, 21, 30, 0)
        << QByteArray("Asia/Tokyo");
    QTest::newRow("Tokyo") << zones::tokyo << QByteArray("Asia/Tokyo")
                           << makeDateTime(2027, 7, 1, 8, 15, 0) << QByteArray("UTC");
    QTest::newRow("Kolkata, half an hour")
        << zones::kolkata << QByteArray("Asia/Kolkata") << makeDateTime(2027, 5, 1, 6, 30, 0)
        << QByteArray("America/Los_Angeles");
    QTest::newRow("Berlin in summer time")
        << zones::berlin << QByteArray("Europe/Berlin") << makeDateTime(2027, 8, 1, 7, 0, 0)
        << QByteArray("Europe/Berlin");
    QTest::newRow("London just after summer time")
        << zones::london << QByteArray("Europe/London") << makeDateTime(2027, 10, 31, 9, 0, 0)
        << QByteArray("UTC");
}

void ClosedAlarmsTest::timerForTheNextAlarm() {
    QFETCH(LocationSlot, slot);
    QFETCH(QByteArray, zoneId);
    QFETCH(SerialDate, alarmTime);
    QFETCH(QByteArray, computerZone);
    // The computer's own zone must not move the moment.
    ScopedZone computer(computerZone.toStdString());
    ProgramFixture f;
    writeZoneConfig(f);
    const AlarmRecord next = alarmAtLocation(slot, alarmTime, "Call");
    const AlarmRecord later = alarmAtLocation(zones::berlin, alarmTime + 1, "Later");
    f.writeDataFile(kAlarmFileName, alarmFileFor({later, next}));
    f.writeDataFile(kWakeFileName, wakeBytes(1, {}));
    f.platform.setNow(2027, 1, 10, 12, 0, 0);
    QVERIFY(f.start());
    QVERIFY(f.program->windows.main->alarmsWhenClosedEntry->isChecked());
    quit(*f.program);

    QCOMPARE(f.platform.endRequests(), 1);
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
    const TimedStart& start = f.platform.scheduledStarts().front();
    const QDateTime utc = utcByDatabase(zoneId.constData(), alarmTime);
    QCOMPARE(start.onCalendar,
             utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC"));
    const QString unit =
        timerUnitName(f.dir.path(), utc.toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
    QCOMPARE(start.unit, unit);
    QCOMPARE(start.program, QCoreApplication::applicationFilePath());
    QCOMPARE(start.arguments,
             QStringList({QStringLiteral("--data-dir"), QDir(f.dir.path()).absolutePath()}));
    // The next start takes this timer back.
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, unit));
}

void ClosedAlarmsTest::choiceIsKeptAtOnce() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.platform.setNow(2027, 1, 10, 12, 0, 0);
    QVERIFY(f.start());
    Program& p = *f.program;
    QVERIFY(p.windows.main->alarmsWhenClosedEntry->isEnabled());
    QVERIFY(!p.windows.main->alarmsWhenClosedEntry->isChecked());
    QVERIFY(!f.dataFileExists(kWakeFileName));
    p.windows.main->alarmsWhenClosedEntry->trigger();
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, {}));
    QVERIFY(!setupDiffersFromSaved(p)); // nothing for the setup's question
    p.windows.main->alarmsWhenClosedEntry->trigger();
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(0, {}));

    // A file that cannot be written leaves the choice as it was, and says so.
    QFile::setPermissions(f.dir.filePath(QString::fromLatin1(kWakeFileName)),
                          QFileDevice::ReadOwner);
    f.platform.expectMessage(QStringLiteral("orvant.tmr"), MessageAnswer::Ok);
    p.windows.main->alarmsWhenClosedEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(!p.windows.main->alarmsWhenClosedEntry->isChecked());
    QCOMPARE(p.wake.alarmsWhenClosed, false);
}

void ClosedAlarmsTest::startUpTakesTheTimerBack_data() {
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << true;
    QTest::newRow("systemctl fails") << false;
}

void ClosedAlarmsTest::startUpTakesTheTimerBack() {
    QFETCH(bool, removed);
    ProgramFixture f;
    const QString unit = tokyoAlarmWorld(f);
    f.writeDataFile(kWakeFileName, wakeBytes(1, unit));
    if (!removed) {
        f.platform.setCancelResult({false, QStringLiteral("Access denied")});
        f.platform.expectMessage(QStringLiteral("Access denied"), MessageAnswer::Ok);
    }
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.cancelledStarts(), std::vector<QString>{unit});
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, {}));
    QVERIFY(f.platform.scheduledStarts().empty()); // ORVANT runs: no timer until it ends
}

void ClosedAlarmsTest::noAlarmsNoTimer_data() {
    QTest::addColumn<bool>("fileGone");
    QTest::newRow("the alarm deleted") << false;
    QTest::newRow("the alarm file removed") << true;
}

void ClosedAlarmsTest::noAlarmsNoTimer() {
    // The timer's alarm is gone: the start took the timer back, the end sets none and asks
    // nothing.
    ProgramFixture f;
    const QString unit = tokyoAlarmWorld(f);
    f.writeDataFile(kWakeFileName, wakeBytes(1, unit));
    QVERIFY(f.start());
    QFETCH(bool, fileGone);
    if (fileGone) {
        QFile::remove(f.dir.filePath(QString::fromLatin1(kAlarmFileName)));
    } else {
        f.writeDataFile(kAlarmFileName, "0\r\n");
    }
    quit(*f.program);
    QCOMPARE(f.platform.endRequests(), 1);
    QCOMPARE(f.platform.cancelledStarts(), std::vector<QString>{unit});
    QVERIFY(f.platform.scheduledStarts().empty());
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, {}));
}

void ClosedAlarmsTest::offNoTimer() {
    ProgramFixture f;
    tokyoAlarmWorld(f);
    QVERIFY(f.start());
    quit(*f.program);
    QCOMPARE(f.platform.endRequests(), 1);
    QVERIFY(f.platform.scheduledStarts().empty());
    QVERIFY(f.platform.cancelledStarts().empty());
    QVERIFY(!f.dataFileExists(kWakeFileName));
}

void ClosedAlarmsTest::alarmAlreadyDueWakesHalfAMinuteOn() {
    // Ended within the alarm's minute before the watch saw it: the desktop starts ORVANT half a
    // minute on, and that start fires the alarm as a missed one.
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(zones::berlin, makeDateTime(2027, 1, 10, 11, 0, 0))}));
    f.writeDataFile(kWakeFileName, wakeBytes(1, {}));
    f.platform.setNow(2027, 1, 10, 12, 0, 20); // Berlin, 11:00:20 GMT
    QVERIFY(f.start());
    quit(*f.program); // before the first tick
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
    QCOMPARE(f.platform.scheduledStarts().front().onCalendar,
             QStringLiteral("2027-01-10 11:00:50 UTC"));
}

void ClosedAlarmsTest::timerOfThisRunGetsAnotherName() {
    // Started by the timer before its alarm rang and ended at once: that timer's service is
    // still this process, so the new timer cannot take its name.
    ProgramFixture f;
    const QString unit = tokyoAlarmWorld(f);
    f.writeDataFile(kWakeFileName, wakeBytes(1, unit));
    f.platform.setNow(2027, 2, 1, 8, 29, 0);
    QVERIFY(f.start());
    quit(*f.program);
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
    QCOMPARE(f.platform.scheduledStarts().front().unit, unit + QStringLiteral("-2"));
    QCOMPARE(f.platform.scheduledStarts().front().onCalendar,
             QStringLiteral("2027-02-01 07:30:00 UTC"));
}

// A daily alarm that has rung: the timer is for its next time, the first after New York's change
// to summer time, as the zone database places 09:00 there.
void ClosedAlarmsTest::repeatingAlarmHandsOverItsNextTime() {
    ProgramFixture f;
    writeZoneConfig(f);
    const SerialDate nineOClock = makeDateTime(2027, 3, 13, 9, 0, 0);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(zones::newYork, nineOClock, "Stand-up")}));
    f.writeDataFile("orvant.alm.options",
                    "1\r\n46459.375,\"New York\",\"Stand-up\",1,0,13,3,0,\"\",100\r\n");
    f.writeDataFile(kWakeFileName, wakeBytes(1, {}));
    f.platform.setGmt(utcByDatabase("America/New_York", nineOClock).toSecsSinceEpoch() / 86400.0 +
                      25569 - 30 * kSecond);
    QVERIFY(f.start());
    f.tick();
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    f.platform.advanceSeconds(30);
    f.tick();
    QVERIFY(f.program->windows.alarms.alarmWindow != nullptr);
    QTest::mouseClick(button(*f.program->windows.alarms.alarmWindow, "endalarm"), Qt::LeftButton);
    quit(*f.program);
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
    const QDateTime next = utcByDatabase("America/New_York", nineOClock + 1);
    QCOMPARE(next.time(), QTime(13, 0));
    QCOMPARE(f.platform.scheduledStarts().front().onCalendar,
             next.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC"));
}

void ClosedAlarmsTest::refusedTimerIsReported_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("ends");
    QTest::newRow("OK ends") << MessageAnswer::Ok << 1;
    QTest::newRow("Cancel keeps ORVANT running") << MessageAnswer::Cancel << 0;
}

void ClosedAlarmsTest::refusedTimerIsReported() {
    QFETCH(MessageAnswer, answer);
    QFETCH(int, ends);
    ProgramFixture f;
    tokyoAlarmWorld(f);
    f.writeDataFile(kWakeFileName, wakeBytes(1, {}));
    QVERIFY(f.start());
    f.platform.setScheduleResult({false, QStringLiteral("Failed to connect to bus")});
    f.platform.expectMessage(QStringLiteral("\"01 Feb 27  16:30 Tokyo\" could not be handed to "
                                            "the desktop:\r\nFailed to connect to bus"),
                             answer);
    quit(*f.program);
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.endRequests(), ends);
    QCOMPARE(f.program->windows.main->isVisible(), ends == 0);
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, {})); // no timer is noted
}

void ClosedAlarmsTest::withoutUserSystemdTheEntrySaysSo() {
    ProgramFixture f;
    const QString unit = tokyoAlarmWorld(f);
    f.writeDataFile(kWakeFileName, wakeBytes(1, unit));
    f.platform.setSchedulerCheck({false, QStringLiteral("no user systemd is running")});
    QVERIFY(f.start());
    QAction* entry = f.program->windows.main->alarmsWhenClosedEntry;
    QVERIFY(!entry->isEnabled());
    QVERIFY(!entry->isChecked());
    QCOMPARE(entry->text(), QStringLiteral("Alarms &when closed (no user systemd is running)"));
    quit(*f.program);
    QCOMPARE(f.platform.endRequests(), 1);
    QVERIFY(f.platform.scheduledStarts().empty());
    QVERIFY(f.platform.cancelledStarts().empty());
    // The choice and the timer stay noted for a start where systemd is there.
    QCOMPARE(f.readDataFile(kWakeFileName), wakeBytes(1, unit));
}

QTEST_MAIN(ClosedAlarmsTest)
#include "test_closed_alarms.moc"
