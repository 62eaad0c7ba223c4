// The ends that come from outside: a signal raised in this process goes through the self-pipe and
// ends the started program as "Exit Orvant" does (both files written without a question, the next
// alarm handed to the desktop, its moment held against the zone database), also when nothing can
// be written; and the session manager's end, with the Quit question when it lets ORVANT ask.

#include "alarms/alarm_fixture.h"
#include "app/closed_alarms.h"
#include "app/quitting.h"
#include "app/save_setup_dialog.h"
#include "app/session_end.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"
#include "storage/setup_changes.h"
#include "storage/wake_file.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <csignal>

using namespace orvant;
using namespace orvant::test;

namespace {

// "Call" at 16:30 on 1 February 2027 in Tokyo, stored; "Alarms when closed" on; 10 January.
void tokyoAlarmWorld(ProgramFixture& f) {
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(zones::tokyo, makeDateTime(2027, 2, 1, 16, 30, 0), "Call")}));
    f.writeDataFile(kWakeFileName, "1\r\n\"\"\r\n");
    f.platform.setNow(2027, 1, 10, 12, 0, 0);
}

// The alarm's moment as the scheduler is to get it, by the zone database.
QString tokyoAlarmCalendar() {
    const QDateTime there(QDate(2027, 2, 1), QTime(16, 30), QTimeZone("Asia/Tokyo"));
    return there.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

std::int16_t writtenGmtDisplay(const ProgramFixture& f) {
    SlotTable table;
    Setup setup;
    readConfigBytes(f.readDataFile(kConfigFileName), table, setup);
    return setup.gmtDisplay;
}

// A started program with a change not saved and no layout file yet.
void startChanged(ProgramFixture& f) {
    tokyoAlarmWorld(f);
    QVERIFY(f.start());
    f.program->windows.main->gmtDisplayEntry->trigger(); // "GMT Display" on
    QVERIFY(setupDiffersFromSaved(*f.program));
    QFile::remove(f.dir.filePath(QString::fromLatin1(kLayoutFileName)));
}

void checkHandedOver(const ProgramFixture& f) {
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
    QCOMPARE(f.platform.scheduledStarts().front().onCalendar, tokyoAlarmCalendar());
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
private slots:
    void signalEndsAsExitOrvant_data();
    void signalEndsAsExitOrvant();
    void signalEndsWhenNothingCanBeWritten();
    void signalsGoBackToTheirDefaultsWithTheWatch();
    void loopEndedPastTheEndingSteps();
    void sessionManagerEnd_data();
    void sessionManagerEnd();
};

void SessionEndTest::signalEndsAsExitOrvant_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void SessionEndTest::signalEndsAsExitOrvant() {
    QFETCH(int, signal);
    ProgramFixture f;
    startChanged(f);
    int released = 0;
    SessionEnd watch(*f.program, [&released] { ++released; });
    QCOMPARE(::raise(signal), 0);
    // Nothing is done in the handler: the end comes from the event loop.
    QCOMPARE(f.platform.endRequests(), 0);
    QTRY_COMPARE(f.platform.endRequests(), 1);
    QCOMPARE(writtenGmtDisplay(f), std::int16_t{1});
    QVERIFY(f.dataFileExists(kLayoutFileName));
    checkHandedOver(f);
    QVERIFY(!f.program->windows.main->tickTimer->isActive());
    // The lock goes with main's own end; a second signal ends nothing twice.
    QCOMPARE(released, 0);
    QCOMPARE(::raise(signal), 0);
    QTest::qWait(50);
    QCOMPARE(f.platform.endRequests(), 1);
    QCOMPARE(f.platform.scheduledStarts().size(), std::size_t{1});
}

void SessionEndTest::signalEndsWhenNothingCanBeWritten() {
    // Nobody answers a message box at the session's end: the end goes on, and the desktop's
    // refusal of the timer does not keep ORVANT running either.
    ProgramFixture f;
    startChanged(f);
    f.platform.setScheduleResult({false, QStringLiteral("Access denied")});
    f.program->files.dir = f.dir.filePath(QStringLiteral("gone"));
    SessionEnd watch(*f.program, {});
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE(f.platform.endRequests(), 1);
    QVERIFY(f.platform.messages().empty());
}

void SessionEndTest::signalsGoBackToTheirDefaultsWithTheWatch() {
    ProgramFixture f;
    tokyoAlarmWorld(f);
    QVERIFY(f.start());
    {
        SessionEnd watch(*f.program, {});
        struct sigaction now {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &now), 0);
        QVERIFY(now.sa_handler != SIG_DFL);
    }
    struct sigaction after {};
    QCOMPARE(::sigaction(SIGHUP, nullptr, &after), 0);
    QVERIFY(after.sa_handler == SIG_DFL);
}

// The event loop ends without any of ORVANT's own steps: aboutToQuit ends it as "Exit Orvant"
// does.
void SessionEndTest::loopEndedPastTheEndingSteps() {
    ProgramFixture f;
    startChanged(f);
    SessionEnd watch(*f.program, {});
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(f.platform.endRequests(), 1);
    QCOMPARE(writtenGmtDisplay(f), std::int16_t{1});
    QVERIFY(f.dataFileExists(kLayoutFileName));
    checkHandedOver(f);
}

void SessionEndTest::sessionManagerEnd_data() {
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("button"); // the dialog's answer; empty when none is to be asked
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("configWritten");
    QTest::newRow("may not ask: saved") << false << true << "" << true << true;
    QTest::newRow("may ask, nothing changed") << true << false << "" << true << false;
    QTest::newRow("may ask, Save") << true << true << "saveyes" << true << true;
    QTest::newRow("may ask, Quit") << true << true << "saveno" << true << false;
    QTest::newRow("may ask, Cancel") << true << true << "cancel" << false << false;
}

void SessionEndTest::sessionManagerEnd() {
    QFETCH(bool, mayAsk);
    QFETCH(bool, changed);
    QFETCH(QString, button);
    QFETCH(bool, ends);
    QFETCH(bool, configWritten);
    ProgramFixture f;
    if (changed) {
        startChanged(f);
    } else {
        tokyoAlarmWorld(f);
        QVERIFY(f.start());
    }
    Program& p = *f.program;
    std::optional<bool> answer;
    endForTheSession(p, mayAsk, [&answer](bool end) { answer = end; });
    if (!button.isEmpty()) {
        QVERIFY(p.windows.saveDialog != nullptr && p.windows.saveDialog->isVisible());
        QCOMPARE(p.windows.saveDialog->windowTitle(), "ORVANT: QUIT");
        QVERIFY(!answer);
        QTest::mouseClick(p.windows.saveDialog->findChild<QPushButton*>(button), Qt::LeftButton);
    } else {
        QVERIFY(p.windows.saveDialog == nullptr || !p.windows.saveDialog->isVisible());
    }
    QCOMPARE(answer, std::optional<bool>(ends));
    QCOMPARE(f.platform.endRequests(), ends ? 1 : 0);
    QCOMPARE(writtenGmtDisplay(f), static_cast<std::int16_t>(configWritten ? 1 : 0));
    if (ends) {
        checkHandedOver(f);
    } else {
        QVERIFY(f.platform.scheduledStarts().empty());
        QVERIFY(p.windows.main->isVisible());
        QVERIFY(setupDiffersFromSaved(p));
    }
}

QTEST_MAIN(SessionEndTest)
#include "test_session_end.moc"
