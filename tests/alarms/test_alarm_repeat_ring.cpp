// Repeating alarms and alarms with a sound of their own, set in "Alarm Setup" and rung by the
// tick on the fake clock of a computer in Berlin. The times are held against the zone database
// (QTimeZone), the stored next time against what "orvant.alm" alone says, and the sounds against
// what the fake platform was asked to play.

#include "alarm_fixture.h"
#include "alarms/alarm_choices.h"
#include "alarms/alarm_notice.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_window.h"
#include "alarms/all_alarms.h"
#include "alarms/updown_bar.h"
#include "core/rule_dates.h"
#include "list_helpers.h"
#include "support/printable_bytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>
#include <functional>

using namespace orvant;
using namespace orvant::test;

namespace {

constexpr int kNewYorkRow = 1;

SerialDate serialOf(const QDateTime& t) {
    return 25569 + static_cast<double>(t.toSecsSinceEpoch()) / 86400;
}

QDateTime utcOf(SerialDate gmt) {
    return QDateTime::fromSecsSinceEpoch(std::llround((gmt - 25569) * 86400), QTimeZone::utc());
}

// The first moment at which the zone's clock shows `time` on `day` or later.
QDateTime firstShowing(const QTimeZone& tz, const QDate& day, const QTime& time) {
    const qint64 wall = QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
    for (qint64 t = wall - 15 * 3600;; t += 60) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc());
        if (t + tz.offsetFromUtc(at) >= wall) {
            return at;
        }
    }
}

QDateTime newYorkAt(const QDate& day, const QTime& time) {
    return firstShowing(QTimeZone("America/New_York"), day, time);
}

// Started at `utc` on the zones of writeZoneConfig, the computer in Berlin, New York following
// its zone, and shipped sounds of its own.
bool startAt(ProgramFixture& f, const QDateTime& utc, const QDir& shipped) {
    writeZoneConfig(f);
    f.platform.setGmt(serialOf(utc));
    if (!f.start()) {
        return false;
    }
    Program& p = *f.program;
    p.world.slotTable.slot[kNewYorkRow].zone = "America/New_York";
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, p.systemTime());
    p.updateOffsetsNow();
    p.files.shippedSounds = QStringList{shipped.path()};
    f.tick();
    return true;
}

void makeShippedSounds(const QDir& dir) {
    for (const char* name : {"alarm.wav", "hour.wav", "quarter.wav"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
}

void selectEntry(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

using Choose = std::function<void(AlarmSetupDialog*)>;

// A new alarm on `row`'s clock, as a user sets it, with the repeat and sound `choose` picks.
void setAlarm(Program& p, int row, const QDate& day, const QTime& time, const QString& message,
              const Choose& choose) {
    AlarmListDialog* list = openListFromRow(p, row);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, p.alarms.alarmCount + 1);
    QVERIFY(setup != nullptr);
    setAlarmControls(*setup, day.day(), day.month(), day.year(), time.hour(), time.minute());
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(message);
    choose(setup);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY2(p.windows.alarms.alarmSetup == nullptr, "Set Alarm refused the alarm");
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
}

AlarmWindow* alarmWindow(ProgramFixture& f) {
    return f.program->windows.alarms.alarmWindow.data();
}

// Ticks in the last second before the watch's look ahead reaches `at`, and in `at`: the alarm
// window, when it opened at `at` and not before.
AlarmWindow* ringAt(ProgramFixture& f, const QDateTime& at) {
    f.platform.setGmt(serialOf(at.addSecs(-6)));
    f.tick();
    if (alarmWindow(f) != nullptr) {
        return nullptr;
    }
    f.platform.setGmt(serialOf(at));
    f.tick();
    return alarmWindow(f);
}

void closeAlarmWindow(ProgramFixture& f) {
    QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The alarms "orvant.alm" alone holds: their GMT moments, in file order.
QList<QDateTime> storedMoments(const ProgramFixture& f) {
    const AlarmState state = readAlarms(f);
    QList<QDateTime> moments;
    for (int i = 1; i <= state.alarmCount; ++i) {
        moments << utcOf(state.table[static_cast<std::size_t>(i)].gmtTime);
    }
    return moments;
}

std::vector<AlarmOptions> storedOptions(const ProgramFixture& f) {
    return readAlarmOptionsBytes(f.readDataFile(kAlarmOptionsFileName));
}

Choose repeating(const QString& repeat) {
    return
        [repeat](AlarmSetupDialog* s) { selectEntry(control<QComboBox>(*s, "cb_repeat"), repeat); };
}

} // namespace

class TestAlarmRepeatRing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void weekdaysInNewYorkThroughAYear();
    void nextTimeStoredOnSnooze();
    void nextTimeWhileTheListIsOpen();
    void editedOrDeleted_data();
    void editedOrDeleted();
    void chosenWeekdaysNeedOne();
    void monthEndKeptThroughAnEdit();
    void damagedOptionsFile();
    void soundChoice_data();
    void soundChoice();
    void hearTheChoice();

private:
    std::unique_ptr<QTemporaryDir> shipped_;
};

void TestAlarmRepeatRing::init() {
    shipped_ = std::make_unique<QTemporaryDir>();
    makeShippedSounds(QDir(shipped_->path()));
}

// A stand-up at 09:00 New York from Monday to Friday, with a wave file of its own at 40 %, rings
// on every weekday of 2027 at the GMT second the database gives, across New York's changes on
// 14 March and 7 November and Berlin's on 28 March and 31 October; after each, "orvant.alm"
// alone holds the next weekday's 09:00 New York as an ordinary alarm.
void TestAlarmRepeatRing::weekdaysInNewYorkThroughAYear() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2026, 12, 31), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    const QString gong = f.dir.filePath(QStringLiteral("gong.wav"));
    {
        QFile file(gong);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    f.platform.expectFileChoice(gong);
    setAlarm(p, kNewYorkRow, QDate(2027, 1, 1), QTime(9, 0), QStringLiteral("Stand-up"),
             [](AlarmSetupDialog* s) {
                 selectEntry(control<QComboBox>(*s, "cb_repeat"),
                             QStringLiteral("Monday to Friday"));
                 QTest::mouseClick(button(*s, "bn_soundfile"), Qt::LeftButton);
                 control<QSlider>(*s, "sl_volume")->setValue(40);
             });
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(f.platform.fileDialogFilters().front().contains(QStringLiteral("*.wav")));

    QDate day(2027, 1, 1); // a Friday
    QSet<QTime> berlinTimes;
    while (day.year() == 2027) {
        const QDateTime due = newYorkAt(day, QTime(9, 0));
        QCOMPARE(storedMoments(f), QList<QDateTime>{due});
        const std::size_t played = f.platform.playedWaves().size();
        AlarmWindow* window = ringAt(f, due);
        QVERIFY2(window != nullptr, qPrintable(day.toString(Qt::ISODate)));
        QCOMPARE(f.platform.playedWaves().size(), played + 1);
        QCOMPARE(f.platform.playedWaves().back(), gong);
        QCOMPARE(f.platform.waveVolumes().back(), 40);
        berlinTimes.insert(
            QDateTime::fromSecsSinceEpoch(due.toSecsSinceEpoch(), QTimeZone("Europe/Berlin"))
                .time());
        // Every ring is on the desktop too, with the location and the message.
        QVERIFY(f.platform.noticesOut() == 1);
        const DesktopNotice& notice = f.platform.notices().back().notice;
        QCOMPARE(notice.title, QStringLiteral("ORVANT - ALARM"));
        QVERIFY2(notice.body.contains(QStringLiteral("New York")) &&
                     notice.body.contains(QStringLiteral("Stand-up")),
                 qPrintable(notice.body));
        const QDate previous = day;
        do {
            day = day.addDays(1);
        } while (day.dayOfWeek() > 5);
        if (previous == QDate(2027, 3, 15) || previous == QDate(2027, 11, 8)) {
            // The first weekday after each of New York's changes is snoozed from the desktop:
            // the snoozed ring and the next weekday both wait in the file.
            QVERIFY(f.platform.chooseNoticeAction(kNoticeSnooze));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(alarmWindow(f) == nullptr);
            const QDateTime snoozed = due.addSecs(5 * 60);
            QCOMPARE(storedMoments(f), (QList<QDateTime>{snoozed, newYorkAt(day, QTime(9, 0))}));
            QVERIFY(ringAt(f, snoozed) != nullptr);
            QCOMPARE(f.platform.playedWaves().back(), gong);
        }
        closeAlarmWindow(f);
        QCOMPARE(f.platform.noticesOut(), 0);
        // The file alone: one dated alarm at the next weekday's 09:00 on New York's clock.
        const AlarmState alone = readAlarms(f);
        QCOMPARE(alone.alarmCount, std::int16_t{1});
        const AlarmRecord& next = alone.table[1];
        QCOMPARE(next.locationName, std::string("New York"));
        const CivilDateTime wall = splitSerial(next.alarmTime);
        QCOMPARE(QDate(wall.year, wall.month, wall.day), day);
        QCOMPARE(QTime(wall.hour, wall.minute), QTime(9, 0));
        QCOMPARE(utcOf(next.alarmTime - next.alarmOffset * kHour), newYorkAt(day, QTime(9, 0)));
    }
    // Berlin saw it at 15:00, and at 14:00 between the two countries' changes.
    QCOMPARE(berlinTimes, (QSet<QTime>{QTime(15, 0), QTime(14, 0)}));
    QVERIFY(f.platform.messages().empty());
}

// A daily alarm snoozed: the file holds the snoozed one-shot with the alarm's sound and the next
// day's repeat; the snoozed one rings with that sound and adds no further time.
void TestAlarmRepeatRing::nextTimeStoredOnSnooze() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 3, 12), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    setAlarm(p, kNewYorkRow, QDate(2027, 3, 13), QTime(7, 0), QStringLiteral("Run"),
             [](AlarmSetupDialog* s) {
                 selectEntry(control<QComboBox>(*s, "cb_repeat"), QStringLiteral("Every day"));
                 selectEntry(control<QComboBox>(*s, "cb_sound"), QStringLiteral("three beeps"));
             });
    const QDateTime first = newYorkAt(QDate(2027, 3, 13), QTime(7, 0)); // before the change
    const QDateTime next = newYorkAt(QDate(2027, 3, 14), QTime(7, 0));  // after it
    QCOMPARE(next.toSecsSinceEpoch() - first.toSecsSinceEpoch(), 23 * 3600);
    AlarmWindow* window = ringAt(f, first);
    QVERIFY(window != nullptr);
    QCOMPARE(f.platform.beepCount(), 3);
    control<QComboBox>(*window, "snoozemin")->setCurrentIndex(0); // 5 min
    QTest::mouseClick(button(*window, "bn_snooze"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QDateTime snoozed = first.addSecs(5 * 60);
    QCOMPARE(storedMoments(f), (QList<QDateTime>{snoozed, next}));
    const std::vector<AlarmOptions> lines = storedOptions(f);
    QCOMPARE(lines.size(), std::size_t{2});
    for (const AlarmOptions& line : lines) {
        const bool isNext = QDateTime::fromSecsSinceEpoch(
                                std::llround((line.alarmTime - 25569) * 86400), QTimeZone::utc()) ==
                            QDateTime(QDate(2027, 3, 14), QTime(7, 0), QTimeZone::utc());
        QCOMPARE(line.repeat.kind, isNext ? RepeatKind::Daily : RepeatKind::None);
        QCOMPARE(line.sound.kind, SoundKind::Beeps);
    }

    QVERIFY(ringAt(f, snoozed) != nullptr);
    QCOMPARE(f.platform.beepCount(), 6);
    closeAlarmWindow(f);
    QCOMPARE(storedMoments(f), QList<QDateTime>{next});
    QCOMPARE(storedOptions(f).size(), std::size_t{1});
}

// Rung while the alarm list holds the table: the next time is in the list, and in the file at
// Done.
void TestAlarmRepeatRing::nextTimeWhileTheListIsOpen() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 11, 13), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    setAlarm(p, kNewYorkRow, QDate(2027, 11, 14), QTime(9, 0), QStringLiteral("Weekly"),
             repeating(QStringLiteral("Every week")));
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    QVERIFY(ringAt(f, newYorkAt(QDate(2027, 11, 14), QTime(9, 0))) != nullptr);
    QVERIFY(listRow(*list, 0)->text().startsWith(QStringLiteral("21 Nov 27  09:00 New York")));
    QVERIFY(listRow(*list, 0)->text().endsWith(QStringLiteral("(every week)")));
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QCOMPARE(storedMoments(f), QList<QDateTime>{newYorkAt(QDate(2027, 11, 21), QTime(9, 0))});
    // The list of every alarm says so too.
    openAllAlarms(p);
    AllAlarmsDialog* all = p.windows.alarms.allAlarms.data();
    QVERIFY(all != nullptr);
    QCOMPARE(alarmLines(*all)->topLevelItem(0)->text(AllAlarmsDialog::Repeat),
             QStringLiteral("every week"));
    all->close();
}

void TestAlarmRepeatRing::editedOrDeleted_data() {
    QTest::addColumn<QString>("change");         // a repeat to choose, or "delete"
    QTest::addColumn<QList<QDateTime>>("after"); // what the file holds once it has rung
    QTest::newRow("repeat ended") << QStringLiteral("No repeat") << QList<QDateTime>{};
    QTest::newRow("daily made weekly")
        << QStringLiteral("Every week")
        << QList<QDateTime>{newYorkAt(QDate(2027, 6, 16), QTime(8, 0))};
    QTest::newRow("made Saturdays only")
        << QStringLiteral("Sat") << QList<QDateTime>{newYorkAt(QDate(2027, 6, 12), QTime(8, 0))};
    QTest::newRow("deleted") << QStringLiteral("delete") << QList<QDateTime>{};
}

// A daily alarm opened again in Alarm Setup: what is chosen then is what it does after ringing,
// and Delete Alarm ends its repeat with it.
void TestAlarmRepeatRing::editedOrDeleted() {
    QFETCH(QString, change);
    QFETCH(QList<QDateTime>, after);
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 6, 1), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    // Wednesday 9 June 2027.
    setAlarm(p, kNewYorkRow, QDate(2027, 6, 9), QTime(8, 0), QStringLiteral("Pills"),
             repeating(QStringLiteral("Every day")));
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    QVERIFY(listRow(*list, 0)->text().endsWith(QStringLiteral("(every day)")));
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(control<QComboBox>(*setup, "cb_repeat")->currentText(), QStringLiteral("Every day"));
    if (change == QStringLiteral("delete")) {
        QTest::mouseClick(button(*setup, "alarmdelete"), Qt::LeftButton);
    } else if (change == QStringLiteral("Sat")) {
        selectEntry(control<QComboBox>(*setup, "cb_repeat"), QStringLiteral("On chosen weekdays"));
        control<QCheckBox>(*setup, "ck_weekday6")->setChecked(true);
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    } else {
        selectEntry(control<QComboBox>(*setup, "cb_repeat"), change);
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    }
    QVERIFY(p.windows.alarms.alarmSetup == nullptr);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    if (change == QStringLiteral("delete")) {
        QVERIFY(storedMoments(f).isEmpty());
        QVERIFY(storedOptions(f).empty());
        return;
    }
    // Saturdays only: the alarm moved to the first Saturday.
    const QDate rings = change == QStringLiteral("Sat") ? QDate(2027, 6, 12) : QDate(2027, 6, 9);
    const QDateTime due = newYorkAt(rings, QTime(8, 0));
    QVERIFY(ringAt(f, due) != nullptr);
    closeAlarmWindow(f);
    QList<QDateTime> expected = after;
    if (change == QStringLiteral("Sat")) {
        expected = {newYorkAt(QDate(2027, 6, 19), QTime(8, 0))};
    }
    QCOMPARE(storedMoments(f), expected);
}

// A repeat on chosen weekdays with none ticked is refused, and the dialog stays open.
void TestAlarmRepeatRing::chosenWeekdaysNeedOne() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 6, 1), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QVERIFY(setup != nullptr);
    control<UpDownBar>(*setup, "dayscroll")->setUpDownValue(9);
    selectEntry(control<QComboBox>(*setup, "cb_repeat"), QStringLiteral("On chosen weekdays"));
    QVERIFY(control<QCheckBox>(*setup, "ck_weekday1")->isEnabled());
    f.platform.expectMessage(QStringLiteral("No weekday chosen"), MessageAnswer::Ok);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(p.windows.alarms.alarmSetup == setup);
    QCOMPARE(p.alarms.alarmCount, std::int16_t{0});
    control<QCheckBox>(*setup, "ck_weekday3")->setChecked(true); // Wednesday
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY(p.windows.alarms.alarmSetup == nullptr);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QCOMPARE(storedOptions(f).front().repeat.weekdays, 0x4);
}

// An alarm on the 31st of every month, opened again while it stands on 28 February and stored
// with a new message, still comes back to the 31st in March.
void TestAlarmRepeatRing::monthEndKeptThroughAnEdit() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 1, 20), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    setAlarm(p, kNewYorkRow, QDate(2027, 1, 31), QTime(10, 0), QStringLiteral("Rent"),
             repeating(QStringLiteral("Every month, the same day")));
    QVERIFY(ringAt(f, newYorkAt(QDate(2027, 1, 31), QTime(10, 0))) != nullptr);
    closeAlarmWindow(f);
    QCOMPARE(storedMoments(f), QList<QDateTime>{newYorkAt(QDate(2027, 2, 28), QTime(10, 0))});
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QVERIFY(setup != nullptr);
    control<QPlainTextEdit>(*setup, "alarmmessage")
        ->setPlainText(QStringLiteral("Rent, and the bills"));
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY(p.windows.alarms.alarmSetup == nullptr);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QVERIFY(ringAt(f, newYorkAt(QDate(2027, 2, 28), QTime(10, 0))) != nullptr);
    closeAlarmWindow(f);
    QCOMPARE(storedMoments(f), QList<QDateTime>{newYorkAt(QDate(2027, 3, 31), QTime(10, 0))});
}

// A damaged file of repeats and sounds is said once, with what holds without it; the alarms ring
// as ordinary ones, and the damaged file is kept aside before it is replaced.
void TestAlarmRepeatRing::damagedOptionsFile() {
    ProgramFixture f;
    const std::string damaged = "1\r\n46392.375,\"New York\",\"x\",99\r\n";
    f.writeDataFile(kAlarmOptionsFileName, damaged);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(zones::newYork, 46392.375, "x")}));
    f.platform.expectMessage(QStringLiteral("orvant.alm.options\" cannot be read"),
                             MessageAnswer::Ok);
    QVERIFY(startAt(f, QDateTime(QDate(2027, 1, 4), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(f.platform.messages().back().text.contains(QStringLiteral("do not repeat")));
    Program& p = *f.program;
    QVERIFY(p.alarms.options.empty());
    // Read again when the list opens: not said again.
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(control<QComboBox>(*setup, "cb_repeat")->currentText(), QStringLiteral("No repeat"));
    QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QCOMPARE(f.platform.messages().size(), std::size_t{1});
    QCOMPARE(f.readDataFile("orvant.alm.options.damaged"), damaged);
    QCOMPARE(toBytes(f.readDataFile(kAlarmOptionsFileName)), QByteArray("0\r\n"));
    // Rung, the alarm is gone: it had no repeat.
    QVERIFY(ringAt(f, utcOf(46392.375 + 5 * kHour)) != nullptr);
    closeAlarmWindow(f);
    QVERIFY(storedMoments(f).isEmpty());
}

void TestAlarmRepeatRing::soundChoice_data() {
    QTest::addColumn<QString>("sound"); // the sound list's entry, or "file" / "gone file"
    QTest::addColumn<int>("alarmSound");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("played"); // the wave file's name, empty for the beeps
    QTest::addColumn<int>("playedVolume");
    QTest::addColumn<bool>("saysGone");
    QTest::newRow("no choice, Alarm Sound on")
        << QStringLiteral("As \"Alarm Sound\" says") << 1 << 100 << QStringLiteral("alarm.wav")
        << 100 << false;
    QTest::newRow("no choice, Alarm Sound off")
        << QStringLiteral("As \"Alarm Sound\" says") << 0 << 100 << QString() << 0 << false;
    QTest::newRow("a shipped sound, quieter")
        << QStringLiteral("hour.wav") << 0 << 55 << QStringLiteral("hour.wav") << 55 << false;
    QTest::newRow("three beeps, Alarm Sound on")
        << QStringLiteral("three beeps") << 1 << 100 << QString() << 0 << false;
    QTest::newRow("a file of the user's")
        << QStringLiteral("file") << 0 << 70 << QStringLiteral("mine.wav") << 70 << false;
    QTest::newRow("a file that has gone")
        << QStringLiteral("gone file") << 0 << 70 << QStringLiteral("alarm.wav") << 70 << true;
}

void TestAlarmRepeatRing::soundChoice() {
    QFETCH(QString, sound);
    QFETCH(int, alarmSound);
    QFETCH(int, volume);
    QFETCH(QString, played);
    QFETCH(int, playedVolume);
    QFETCH(bool, saysGone);
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 1, 4), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    p.setup.alarmSound = static_cast<std::int16_t>(alarmSound);
    const QString mine = f.dir.filePath(QStringLiteral("mine.wav"));
    {
        QFile file(mine);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    const bool ownFile = sound.endsWith(QStringLiteral("file"));
    if (ownFile) {
        f.platform.expectFileChoice(mine);
    }
    setAlarm(p, kNewYorkRow, QDate(2027, 1, 5), QTime(6, 0), QStringLiteral("Sound"),
             [&](AlarmSetupDialog* s) {
                 if (ownFile) {
                     QTest::mouseClick(button(*s, "bn_soundfile"), Qt::LeftButton);
                 } else {
                     selectEntry(control<QComboBox>(*s, "cb_sound"), sound);
                 }
                 control<QSlider>(*s, "sl_volume")->setValue(volume);
             });
    if (sound == QStringLiteral("gone file")) {
        QVERIFY(QFile::remove(mine));
    }
    AlarmWindow* window = ringAt(f, newYorkAt(QDate(2027, 1, 5), QTime(6, 0)));
    QVERIFY(window != nullptr);
    if (played.isEmpty()) {
        QVERIFY(f.platform.playedWaves().empty());
        QCOMPARE(f.platform.beepCount(), 3);
        QCOMPARE(button(*window, "stopsound")->text(), QStringLiteral("Stop Beeps"));
    } else {
        QCOMPARE(f.platform.beepCount(), 0);
        QCOMPARE(f.platform.playedWaves().size(), std::size_t{1});
        QCOMPARE(QFileInfo(f.platform.playedWaves().back()).fileName(), played);
        QCOMPARE(f.platform.waveVolumes().back(), playedVolume);
        if (played == QStringLiteral("mine.wav")) {
            QCOMPARE(f.platform.playedWaves().back(), mine);
        }
    }
    QCOMPARE(!label(*window, "lb_soundgone")->isHidden(), saysGone);
    if (saysGone) {
        QCOMPARE(label(*window, "lb_soundgone")->text(),
                 QStringLiteral("The sound file \"%1\" is gone: the alarm sound plays instead.")
                     .arg(mine));
        QVERIFY(f.platform.playedWaves().back().startsWith(shipped_->path()));
    }
    QVERIFY(f.platform.messages().empty());
}

// "Hear" plays the choice once, as the alarm will.
void TestAlarmRepeatRing::hearTheChoice() {
    ProgramFixture f;
    QVERIFY(startAt(f, QDateTime(QDate(2027, 1, 4), QTime(12, 0), QTimeZone::utc()),
                    QDir(shipped_->path())));
    Program& p = *f.program;
    AlarmListDialog* list = openListFromRow(p, kNewYorkRow);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QVERIFY(setup != nullptr);
    selectEntry(control<QComboBox>(*setup, "cb_sound"), QStringLiteral("quarter.wav"));
    control<QSlider>(*setup, "sl_volume")->setValue(25);
    QTest::mouseClick(button(*setup, "bn_hear"), Qt::LeftButton);
    QCOMPARE(f.platform.playedWaves().size(), std::size_t{1});
    QCOMPARE(f.platform.playedWaves().back(),
             QDir(shipped_->path()).filePath(QStringLiteral("quarter.wav")));
    QCOMPARE(f.platform.waveVolumes().back(), 25);
    selectEntry(control<QComboBox>(*setup, "cb_sound"), QStringLiteral("three beeps"));
    QTest::mouseClick(button(*setup, "bn_hear"), Qt::LeftButton);
    QCOMPARE(f.platform.beepCount(), 3);
    QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
}

QTEST_MAIN(TestAlarmRepeatRing)
#include "test_alarm_repeat_ring.moc"
