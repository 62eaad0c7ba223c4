// The desktop notification that goes out with the alarm window: its title, urgency, actions and
// the text of each alarm; replaced when another alarm takes the window over, withdrawn when the
// window goes; its Stop and Snooze do what the window's buttons do, in the file too.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace orvant::test;

namespace {

// Tokyo's 16:30 is 07:30 GMT, 08:30 in Berlin; Berlin's tea at 08:36.
bool startMorning(ProgramFixture& f) {
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor(
            {alarmAtLocation(zones::tokyo, makeDateTime(2027, 2, 1, 16, 30, 0), "Tokyo call"),
             alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 36, 0), "Tea")}));
    f.platform.setNow(2027, 2, 1, 8, 0, 0);
    return f.start();
}

AlarmWindow* ringAt(ProgramFixture& f, int hour, int minute) {
    f.platform.setNow(2027, 2, 1, hour, minute, 0);
    f.tick();
    return f.program->windows.alarms.alarmWindow;
}

// A moment as a SerialDate, from the zone database alone.
double serialOf(const QDateTime& moment) {
    const qint64 seconds =
        QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()).secsTo(moment);
    return static_cast<double>(seconds) / 86400.0;
}

using Actions = std::vector<std::pair<QString, QString>>;

} // namespace

class TestAlarmNotice : public QObject {
    Q_OBJECT
private slots:
    void noticeOfTheWindow();
    void windowGoesWithItsNotice_data();
    void windowGoesWithItsNotice();
    void actionsOfTheNotice_data();
    void actionsOfTheNotice();
};

void TestAlarmNotice::noticeOfTheWindow() {
    ProgramFixture f;
    QVERIFY(startMorning(f));
    QVERIFY(f.platform.notices().empty());
    QVERIFY(ringAt(f, 8, 30) != nullptr);
    QCOMPARE(f.platform.notices().size(), std::size_t(1));
    const DesktopNotice& first = f.platform.notices().back().notice;
    QCOMPARE(first.title, QStringLiteral("ORVANT - ALARM"));
    QVERIFY(first.critical);
    const Actions actions{{QStringLiteral("stop"), QStringLiteral("Stop")},
                          {QStringLiteral("snooze-5"), QStringLiteral("Snooze 5 min")}};
    QCOMPARE(first.actions, actions);
    // The location, the alarm's time on its clock, the message.
    QCOMPARE(first.body, QStringLiteral("01 Feb 27   16:30  Tokyo\nTokyo call"));

    // The tea takes the window over in a later pass: one notice out, with the window's text.
    QVERIFY(ringAt(f, 8, 36) != nullptr);
    QCOMPARE(f.platform.notices().size(), std::size_t(2));
    QCOMPARE(f.platform.noticesOut(), 1);
    QVERIFY(!f.platform.notices().front().out);
    QCOMPARE(f.platform.notices().back().notice.body,
             QStringLiteral("01 Feb 27   08:36  Berlin\nTea"));
}

void TestAlarmNotice::windowGoesWithItsNotice_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Close") << QStringLiteral("endalarm");
    QTest::newRow("Snooze") << QStringLiteral("bn_snooze");
}

void TestAlarmNotice::windowGoesWithItsNotice() {
    QFETCH(QString, button);
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringAt(f, 8, 30);
    QVERIFY(window != nullptr);
    QCOMPARE(f.platform.noticesOut(), 1);
    // The sound stopped, the alarm is still there and so is its notice.
    QTest::mouseClick(test::button(*window, "stopsound"), Qt::LeftButton);
    QCOMPARE(f.platform.noticesOut(), 1);
    auto* pressed = window->findChild<QPushButton*>(button);
    QVERIFY(pressed != nullptr);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    QCOMPARE(f.platform.noticesOut(), 0);
    QVERIFY(f.platform.notices().back().withdrawn);
}

void TestAlarmNotice::actionsOfTheNotice_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("tokyoMinute"); // of 16:xx, the alarm again; 0 for none
    QTest::newRow("Stop") << QStringLiteral("stop") << 0;
    QTest::newRow("Snooze 5 min") << QStringLiteral("snooze-5") << 35;
}

void TestAlarmNotice::actionsOfTheNotice() {
    QFETCH(QString, action);
    QFETCH(int, tokyoMinute);
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringAt(f, 8, 30);
    QVERIFY(window != nullptr);
    control<QComboBox>(*window, "snoozemin")
        ->setCurrentIndex(2); // the window's choice is not the notice's
    QVERIFY(f.platform.chooseNoticeAction(action));
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    QCOMPARE(f.platform.noticesOut(), 0);

    const AlarmState file = readAlarms(f);
    std::vector<std::pair<double, std::string>> held;
    for (int i = 1; i <= file.alarmCount; ++i) {
        held.emplace_back(file.table[static_cast<std::size_t>(i)].gmtTime,
                          file.table[static_cast<std::size_t>(i)].message);
    }
    std::vector<std::pair<double, std::string>> expected;
    if (tokyoMinute != 0) {
        const QDateTime tokyo(QDate(2027, 2, 1), QTime(16, tokyoMinute),
                              QTimeZone(QByteArray("Asia/Tokyo")));
        expected.emplace_back(serialOf(tokyo), "Tokyo call");
    }
    expected.emplace_back(serialOf(QDateTime(QDate(2027, 2, 1), QTime(8, 36),
                                             QTimeZone(QByteArray("Europe/Berlin")))),
                          "Tea");
    QCOMPARE(held.size(), expected.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        QVERIFY2(qAbs(held[i].first - expected[i].first) < 1e-6, expected[i].second.c_str());
        QCOMPARE(held[i].second, expected[i].second);
    }
}

QTEST_MAIN(TestAlarmNotice)
#include "test_alarm_notice.moc"
