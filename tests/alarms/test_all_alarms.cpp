// The list of every alarm, reached from the main window's menu: alarms set in the times of
// several locations stand in the order they ring, with their times there and here held against
// the zone database; a line chosen with the keys or the mouse opens the alarm setup for that
// alarm, and what the setup does there reaches the list and the file.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "alarms/all_alarms.h"
#include "alarms/updown_bar.h"
#include "list_helpers.h"
#include "program/edit_windows.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>
#include <algorithm>

using namespace orvant;
using namespace orvant::test;

namespace {

// The zones and names of the rows of writeZoneConfig.
QByteArray zoneOfRow(int row) {
    static const char* const zones[] = {"Europe/Berlin", "America/New_York", "Asia/Kolkata",
                                        "Europe/London", "Australia/Sydney", "Asia/Tokyo",
                                        "Europe/Moscow"};
    return zones[row];
}

QString nameOfRow(int row) {
    static const char* const names[] = {"Berlin", "New York", "Kolkata", "London",
                                        "Sydney", "Tokyo",    "Moscow"};
    return QString::fromLatin1(names[row]);
}

SerialDate serialOf(const QDateTime& t) {
    return 25569 + static_cast<double>(t.toSecsSinceEpoch()) / 86400;
}

QString lineTime(const QDateTime& t) {
    return QLocale::c().toString(t, QStringLiteral("ddd dd MMM yy  hh:mm"));
}

// An alarm as a test gives it: "row|yyyy-MM-dd hh:mm|message", a time on that row's clock.
struct GivenAlarm {
    int row = 0;
    QDateTime wall; // in the row's zone
    QString message;
};

GivenAlarm parse(const QString& given) {
    const QStringList parts = given.split(QLatin1Char('|'));
    GivenAlarm a;
    a.row = parts[0].toInt();
    const QDateTime plain = QDateTime::fromString(parts[1], QStringLiteral("yyyy-MM-dd hh:mm"));
    a.wall = QDateTime(plain.date(), plain.time(), QTimeZone(zoneOfRow(a.row)));
    a.message = parts[2];
    return a;
}

// A new alarm on the clock of `row`'s location, as a user sets it: a double-click on the row's
// time, one on the list's first free row, the controls, Set Alarm and Done.
void setAlarm(Program& p, const GivenAlarm& given) {
    AlarmListDialog* list = openListFromRow(p, given.row);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, p.alarms.alarmCount % 10 + 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(locationChooser(*setup)->currentText(), nameOfRow(given.row));
    const QDate day = given.wall.date();
    setAlarmControls(*setup, day.day(), day.month(), day.year(), given.wall.time().hour(),
                     given.wall.time().minute());
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(given.message);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY2(p.windows.alarms.alarmSetup == nullptr, "Set Alarm refused the alarm");
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list opened as a keyboard user opens it: Ctrl+L in the main window.
AllAlarmsDialog* openFromTheKeyboard(Program& p) {
    p.windows.main->activateWindow();
    if (!QTest::qWaitForWindowActive(p.windows.main)) {
        return nullptr;
    }
    QTest::keyClick(p.windows.main, Qt::Key_L, Qt::ControlModifier);
    return p.windows.alarms.allAlarms.data();
}

QStringList lineTexts(const QTreeWidget* lines, int line) {
    const QTreeWidgetItem* item = lines->topLevelItem(line);
    QStringList texts;
    for (int c = AllAlarmsDialog::Location; c <= AllAlarmsDialog::Message; ++c) {
        texts << item->text(c);
    }
    return texts;
}

QStringList shownTime(const AlarmSetupDialog* s) {
    return {label(*s, "tage")->text(), label(*s, "monat")->text(), label(*s, "jahr")->text(),
            label(*s, "sethour")->text(), label(*s, "setmin")->text()};
}

// Four alarms on different days, so that their order does not depend on any offset.
std::vector<AlarmRecord> fourAlarms() {
    return {alarmAtLocation(zones::berlin, makeDateTime(2027, 4, 1, 7, 0, 0), "Dentist"),
            alarmAtLocation(zones::newYork, makeDateTime(2027, 4, 2, 9, 30, 0), "Stand-up"),
            alarmAtLocation(zones::tokyo, makeDateTime(2027, 4, 3, 18, 15, 0), "Call Kenji"),
            alarmAtLocation(zones::london, makeDateTime(2027, 4, 4, 12, 45, 0), "Lunch")};
}

struct Opened {
    ProgramFixture f;
    AllAlarmsDialog* list = nullptr;
    // Started at `start` on the clock of the computer, set to Berlin's zone.
    explicit Opened(const std::vector<AlarmRecord>& alarms,
                    SerialDate start = makeDateTime(2027, 3, 1, 9, 30, 10)) {
        writeZoneConfig(f);
        f.writeDataFile(kAlarmFileName, alarmFileFor(alarms));
        f.platform.setNow(start);
        if (f.start()) {
            f.tick();
            list = openFromTheKeyboard(*f.program);
        }
        if (list != nullptr) {
            // The offscreen platform does not give a new window the focus by itself.
            QApplication::setActiveWindow(list);
            if (!QTest::qWaitFor(
                    [this] { return QApplication::focusWidget() == alarmLines(*list); })) {
                list = nullptr;
            }
        }
    }
    Program& p() { return *f.program; }
};

} // namespace

class TestAllAlarms : public QObject {
    Q_OBJECT
private slots:
    void linesInTheOrderTheyRing_data();
    void linesInTheOrderTheyRing();
    void aLineOpensItsSetup_data();
    void aLineOpensItsSetup();
    void aRungAlarmLeavesTheList();
};

void TestAllAlarms::linesInTheOrderTheyRing_data() {
    QTest::addColumn<int>("localRow");
    QTest::addColumn<QStringList>("alarms"); // in the order they are set
    // 20 March 2027: New York is on summer time since the 14th, Europe not before the 28th,
    // Sydney still on its own. A list by wall time, or with New York's or Sydney's standard
    // offset, has them in another order.
    const QStringList march{"0|2027-03-20 14:30|Berlin",   "4|2027-03-21 00:02|Sydney",
                            "3|2027-03-20 13:15|London",   "1|2027-03-20 09:00|New York",
                            "2|2027-03-20 18:40|Kolkata",  "5|2027-03-20 22:05|Tokyo",
                            "0|2028-01-05 07:00|Next year"};
    // 2 November 2027: Europe is back on standard time since 31 October, New York not before
    // the 7th.
    const QStringList november{"3|2027-11-02 12:10|London", "1|2027-11-02 08:00|New York",
                               "0|2027-11-02 12:30|Berlin", "4|2027-11-03 00:05|Sydney",
                               "5|2027-11-02 20:50|Tokyo",  "2|2027-11-02 17:15|Kolkata",
                               "6|2027-11-02 14:55|Moscow"};
    QTest::newRow("March, local Berlin") << 0 << march;
    QTest::newRow("March, local New York") << 1 << march;
    QTest::newRow("November, local Berlin") << 0 << november;
    QTest::newRow("November, local Tokyo") << 5 << november;
}

void TestAllAlarms::linesInTheOrderTheyRing() {
    QFETCH(int, localRow);
    QFETCH(QStringList, alarms);
    ProgramFixture f;
    writeZoneConfig(f, static_cast<std::int16_t>(localRow));
    f.platform.setNow(2027, 3, 1, 9, 30, 10);
    QVERIFY(f.start());
    f.tick();
    Program& p = *f.program;
    std::vector<GivenAlarm> given;
    for (const QString& a : alarms) {
        given.push_back(parse(a));
        setAlarm(p, given.back());
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    std::stable_sort(given.begin(), given.end(), [](const GivenAlarm& a, const GivenAlarm& b) {
        return a.wall.toUTC() < b.wall.toUTC();
    });
    const QTimeZone local(zoneOfRow(localRow));
    AllAlarmsDialog* list = openFromTheKeyboard(p);
    QVERIFY(list != nullptr);
    QVERIFY(list->isVisible());
    QCOMPARE(alarmLines(*list)->topLevelItemCount(), static_cast<int>(given.size()));
    for (std::size_t i = 0; i < given.size(); ++i) {
        const GivenAlarm& g = given[i];
        QCOMPARE(lineTexts(alarmLines(*list), static_cast<int>(i)),
                 QStringList({nameOfRow(g.row), lineTime(g.wall),
                              lineTime(g.wall.toTimeZone(local)), g.message}));
    }
    QCOMPARE(alarmLines(*list)->currentItem(), alarmLines(*list)->topLevelItem(0));
    QCOMPARE(p.editWindowOpen, true);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    QCOMPARE(p.editWindowOpen, false);
    QVERIFY(p.windows.alarms.allAlarms == nullptr);
}

void TestAllAlarms::aLineOpensItsSetup_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("byKeys"); // else a double-click
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("time");
    const struct {
        const char* location;
        QStringList time;
    } lines[] = {{"Berlin", {"01", "Apr", "2027", "07", "00"}},
                 {"New York", {"02", "Apr", "2027", "09", "30"}},
                 {"Tokyo", {"03", "Apr", "2027", "18", "15"}},
                 {"London", {"04", "Apr", "2027", "12", "45"}}};
    for (int line : {0, 1, 3}) {
        for (bool byKeys : {true, false}) {
            for (const char* action : {"cancel", "delete", "later"}) {
                QTest::addRow("line %d, %s, %s", line, byKeys ? "keys" : "double-click", action)
                    << line << byKeys << QString::fromLatin1(action)
                    << QString::fromLatin1(lines[line].location) << lines[line].time;
            }
        }
    }
}

void TestAllAlarms::aLineOpensItsSetup() {
    QFETCH(int, line);
    QFETCH(bool, byKeys);
    QFETCH(QString, action);
    QFETCH(QString, location);
    QFETCH(QStringList, time);
    const std::vector<AlarmRecord> alarms = fourAlarms();
    Opened o(alarms);
    QVERIFY(o.list != nullptr);
    Program& p = o.p();
    const std::string fileBefore = o.f.readDataFile(kAlarmFileName);
    QTreeWidget* lines = alarmLines(*o.list);
    if (byKeys) {
        QVERIFY(lines->hasFocus());
        for (int i = 0; i < line; ++i) {
            QTest::keyClick(lines, Qt::Key_Down);
        }
        QTest::keyClick(lines, Qt::Key_Return);
    } else {
        const QRect place = lines->visualItemRect(lines->topLevelItem(line));
        // A double-click comes after the click that begins it.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, place.center());
    }
    AlarmSetupDialog* setup = p.windows.alarms.alarmSetup;
    QVERIFY(setup != nullptr);
    QVERIFY(o.list->isVisible()); // Return opened the line and did not close the list
    QCOMPARE(locationChooser(*setup)->currentText(), location);
    QCOMPARE(shownTime(setup), time);
    QCOMPARE(p.alarms.editedAlarm.value_or(0), line + 1);

    std::vector<AlarmRecord> expected = alarms;
    const auto at = expected.begin() + line;
    if (action == "cancel") {
        QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    } else if (action == "delete") {
        QTest::mouseClick(button(*setup, "alarmdelete"), Qt::LeftButton);
        expected.erase(at);
    } else {
        control<UpDownBar>(*setup, "monthscroll")
            ->setUpDownValue(5); // a month later: after all the others
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
        AlarmRecord moved = *at;
        moved.alarmTime += 30; // April has 30 days
        expected.erase(at);
        expected.push_back(moved);
    }
    QVERIFY(p.windows.alarms.alarmSetup == nullptr);
    QCOMPARE(lines->topLevelItemCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(lines->topLevelItem(static_cast<int>(i))->text(AllAlarmsDialog::Location),
                 QString::fromStdString(expected[i].locationName));
        QCOMPARE(lines->topLevelItem(static_cast<int>(i))->text(AllAlarmsDialog::Message),
                 QString::fromStdString(expected[i].message));
    }
    QVERIFY(lines->hasFocus());

    QTest::keyClick(lines, Qt::Key_Escape); // Done, as the list's close
    QVERIFY(p.windows.alarms.allAlarms == nullptr);
    const AlarmState file = readAlarms(o.f);
    if (action == "cancel") {
        QCOMPARE(o.f.readDataFile(kAlarmFileName), fileBefore);
    }
    QCOMPARE(file.alarmCount, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(file.table[i + 1].locationName, expected[i].locationName);
        QCOMPARE(file.table[i + 1].alarmTime, expected[i].alarmTime);
    }
}

void TestAllAlarms::aRungAlarmLeavesTheList() {
    Opened o(fourAlarms(), makeDateTime(2027, 4, 1, 6, 59, 30));
    QVERIFY(o.list != nullptr);
    Program& p = o.p();
    QVERIFY(p.windows.alarms.alarmWindow == nullptr);
    QCOMPARE(alarmLines(*o.list)->topLevelItemCount(), 4);
    // 1 April 2027, 07:00 in Berlin (summer time): 05:00 GMT.
    o.f.platform.setGmt(serialOf(QDateTime(QDate(2027, 4, 1), QTime(5, 0), QTimeZone::utc())));
    o.f.tick();
    QVERIFY(p.windows.alarms.alarmWindow != nullptr);
    QCOMPARE(alarmLines(*o.list)->topLevelItemCount(), 3);
    QCOMPARE(alarmLines(*o.list)->topLevelItem(0)->text(AllAlarmsDialog::Location), "New York");
    QTest::mouseClick(button(*o.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(o.f);
    QCOMPARE(file.alarmCount, 3);
    QCOMPARE(file.table[1].locationName, std::string("New York"));
}

QTEST_MAIN(TestAllAlarms)
#include "test_all_alarms.moc"
