// Saving the setup and quitting, driven through the main window's menu and the save dialog:
// what each answer writes, when the program ends, and the window layout that comes back.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_watch.h"
#include "alarms/alarm_window.h"
#include "app/save_setup_dialog.h"
#include "locations/city_list.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"
#include "storage/setup_changes.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "support/setup_fields.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvant;
using namespace orvant::test;

namespace {

// The opening shared by two tests: layoutQuestion() appends the "Start without settings ?"
// question to it, while unreadableLayoutIsNeverReplaced() expects it without that question.
const QString kLayoutMessage = QStringLiteral(" ORVANT.INI  File not found or corrupted !");

// The 16-bit little-endian field at `offset` of a file's bytes.
int field(const std::string& bytes, std::size_t offset) {
    // Plain char may be signed, so without the cast a byte of 0x80 or more would be sign-extended
    // and spoil the OR below. at() throws past the end, so a file that is too short fails the test
    // instead of being read out of bounds.
    const auto low = static_cast<unsigned char>(bytes.at(offset));
    const auto high = static_cast<unsigned char>(bytes.at(offset + 1));
    // The way through int16_t brings the sign back. A left edge of -1500 is stored as 0x24 0xFA:
    // 36 | (250 << 8) is 64036, which as a signed 16-bit number is -1500 again.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Decodes the file on disk and not the running program's setup, so a comparison with the result
// tells what was really written. The slot table is filled along the way and dropped.
Setup readSetup(const ProgramFixture& f) {
    SlotTable table;
    Setup setup;
    readConfigBytes(f.readDataFile(kConfigFileName), table, setup);
    return setup;
}

// Leaves the program with one unsaved change. The entry toggles, so this relies on the prepared
// configuration having GMT display off. Later checks read 1 in the file as "saved" and 0 as "left
// alone".
void changeSomething(Program& p) {
    p.windows.main->gmtDisplayEntry->trigger(); // "GMT Display" on
    QVERIFY(setupDiffersFromSaved(p));
    QCOMPARE(p.setup.gmtDisplay, std::int16_t{1});
}

// Visibility is checked first, so that a click counts only on a button the user could reach. A
// failed check returns from this helper, not from the test that called it.
void click(QPushButton* button) {
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

enum class Way { Menu, CloseBox };

// Both calls act before they return, and the save question must open without a loop of its own:
// callers look at saveDialog and click its buttons straight afterwards, with no wait in between.
void quit(Program& p, Way way) {
    if (way == Way::Menu) {
        p.windows.main->quitEntry->trigger();
    } else {
        p.windows.main->close();
    }
}

} // namespace

// Lets Way travel through QVariant, which addColumn() and QFETCH need. The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Way)

class QuittingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
    // of the same name, which then runs once for each row.
    void quitWithoutChangesAsksNothing_data();
    void quitWithoutChangesAsksNothing();
    void quitAfterAChangeAsks_data();
    void quitAfterAChangeAsks();
    void cancelKeepsRunningAndAsksAgain();
    void saveSetupFromTheMenu();
    void summaryShowsTheSetup_data();
    void summaryShowsTheSetup();
    void failedSaveOnQuitKeepsTheProgram();
    void quitEndsWithEveryWindowOpen();
    void mainWindowOpensWhereItWasLeft_data();
    void mainWindowOpensWhereItWasLeft();
    void savingWhileMinimised();
    void layoutQuestion_data();
    void layoutQuestion();
    void unreadableLayoutIsNeverReplaced();
};

void QuittingTest::quitWithoutChangesAsksNothing_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("savePositions");
    QTest::newRow("menu, positions saved") << Way::Menu << 1;
    QTest::newRow("menu, positions not saved") << Way::Menu << 0;
    QTest::newRow("close box, positions saved") << Way::CloseBox << 1;
}

// With nothing changed, quitting goes straight to the end. The layout file is still written if
// savePositions is on, and the configuration is left byte for byte as it was.
void QuittingTest::quitWithoutChangesAsksNothing() {
    QFETCH(Way, way);
    QFETCH(int, savePositions);
    ProgramFixture f;
    // The choice goes into the file before the start, so the setup read equals the saved one.
    // Setting it in the running program would count as a change and bring up the question.
    writeWorldConfig(
        f, 0, [savePositions](SlotTable&, Setup& s) { s.savePositions = savePositions == 1; });
    QVERIFY(f.start());
    Program& p = *f.program;
    const std::string config = f.readDataFile(kConfigFileName);
    // Removed so that its presence afterwards proves that quitting wrote it. This must come after
    // the start, because starting without the file puts up a message of its own, as
    // layoutQuestion() shows.
    QFile::remove(f.dir.filePath(QString::fromLatin1(kLayoutFileName)));
    quit(p, way);
    QVERIFY(p.windows.saveDialog == nullptr);
    // Quitting also takes the main window off the screen. The count of exactly one shows that this
    // does not ask for the end a second time.
    QCOMPARE(f.platform.endRequests(), 1);
    QVERIFY(!p.windows.main->isVisible());
    QCOMPARE(f.dataFileExists(kLayoutFileName), savePositions == 1);
    QCOMPARE(f.readDataFile(kConfigFileName), config);
}

// Crosses the two ways to quit with the two answers that end the program. The button column holds
// the object name by which the test finds the button in the dialog.
void QuittingTest::quitAfterAChangeAsks_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("configWritten");
    QTest::newRow("menu, Save") << Way::Menu << "saveyes" << true;
    QTest::newRow("menu, Quit") << Way::Menu << "saveno" << false;
    QTest::newRow("close box, Save") << Way::CloseBox << "saveyes" << true;
    QTest::newRow("close box, Quit") << Way::CloseBox << "saveno" << false;
}

void QuittingTest::quitAfterAChangeAsks() {
    QFETCH(Way, way);
    QFETCH(QString, button);
    QFETCH(bool, configWritten);
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    changeSomething(p);
    QFile::remove(f.dir.filePath(QString::fromLatin1(kLayoutFileName)));

    // The layout file is gone by now and the change exists in memory only, so whatever the two
    // files hold after the answer comes from that answer.
    quit(p, way);
    SaveSetupDialog* dialog = p.windows.saveDialog;
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), "ORVANT: QUIT");
    // The name is passed on as the failure text, so a failing check says which of the three
    // buttons is hidden.
    for (const char* name : {"saveyes", "saveno", "cancel"}) {
        QVERIFY2(control<QPushButton>(dialog, name)->isVisible(), name);
    }
    QVERIFY(dialog->isModal());
    // The flag is up while the question waits and has to be down again after the answer, which is
    // checked below.
    QCOMPARE(p.editWindowOpen, true);
    QCOMPARE(f.platform.endRequests(), 0); // nothing ends while the question is open

    // The bytes behind qPrintable() live until the end of this whole statement, which is long
    // enough for the lookup. Kept in a pointer variable, they would be gone by the next line.
    click(control<QPushButton>(dialog, qPrintable(button)));
    QCOMPARE(f.platform.endRequests(), 1);
    QCOMPARE(p.editWindowOpen, false);
    // The file held 0 before, so it reads 1 after Save and still 0 after Quit, although the
    // running setup has 1 in both cases.
    QCOMPARE(readSetup(f).gmtDisplay, static_cast<std::int16_t>(configWritten ? 1 : 0));
    // Save writes the layout whatever savePositions says; Quit writes it since it is 1 here.
    QVERIFY(f.dataFileExists(kLayoutFileName));
}

// Cancels twice, once by the button and once by Escape. The change stays unsaved after the first,
// so the second attempt to quit has to ask again.
void QuittingTest::cancelKeepsRunningAndAsksAgain() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    changeSomething(p);
    // Taken after the change, but the change is in memory only, so these bytes still hold the old
    // setting. Comparing with them later shows that Cancel wrote nothing.
    const std::string config = f.readDataFile(kConfigFileName);
    quit(p, Way::CloseBox);
    click(control<QPushButton>(p.windows.saveDialog, "cancel"));
    QTest::qWait(0); // the dialog is deleted later
    QVERIFY(p.windows.saveDialog == nullptr);
    QCOMPARE(f.platform.endRequests(), 0);
    QVERIFY(p.windows.main->isVisible());
    // Had the quit been half carried out before the question, the clock would stand still after
    // Cancel. The running timer shows that the stopping waits for the answer.
    QVERIFY(p.windows.main->tickTimer->isActive());
    QVERIFY(setupDiffersFromSaved(p));
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    QCOMPARE(f.readDataFile(kConfigFileName), config);

    quit(p, Way::Menu);
    QVERIFY(p.windows.saveDialog != nullptr);
    // Escape is Cancel too.
    QTest::keyClick(p.windows.saveDialog, Qt::Key_Escape);
    QTest::qWait(0);
    QVERIFY(p.windows.saveDialog == nullptr);
    QCOMPARE(f.platform.endRequests(), 0);
    QVERIFY(p.windows.main->isVisible());
    QVERIFY(setupDiffersFromSaved(p));
    QCOMPARE(f.readDataFile(kConfigFileName), config);
}

// Goes through one program's life in order: a save cancelled, a save carried out, then a quit.
// Each part relies on the state the one before it left, so they can't be reordered.
void QuittingTest::saveSetupFromTheMenu() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    changeSomething(p);
    const std::string config = f.readDataFile(kConfigFileName);

    p.windows.main->saveSetupEntry->trigger();
    QCOMPARE(p.windows.saveDialog->windowTitle(), "ORVANT: Save Setup");
    // The same dialog serves quitting and saving. Opened from the save entry it has another title
    // and hides the button that quits without saving.
    QVERIFY(!control<QPushButton>(p.windows.saveDialog, "saveno")->isVisible());
    click(control<QPushButton>(p.windows.saveDialog, "cancel"));
    QCOMPARE(f.readDataFile(kConfigFileName), config);
    QVERIFY(setupDiffersFromSaved(p));
    // Gives the cancelled dialog its turn to be deleted before the entry is triggered again.
    QTest::qWait(0);

    QFile::remove(f.dir.filePath(QString::fromLatin1(kLayoutFileName)));
    // Set by hand in place of a real change of the main colours. While it is set the dialog shows
    // the "newcol" label, and a successful save clears it, as checked below.
    p.newMainColors = true;
    p.windows.main->saveSetupEntry->trigger();
    QVERIFY(control<QLabel>(p.windows.saveDialog, "newcol")->isVisible());
    QTest::keyClick(p.windows.saveDialog, Qt::Key_Return); // Save is the default button
    QCOMPARE(readSetup(f).gmtDisplay, std::int16_t{1});
    QVERIFY(f.dataFileExists(kLayoutFileName));
    QVERIFY(!setupDiffersFromSaved(p));
    QCOMPARE(p.newMainColors, false);
    QCOMPARE(f.platform.endRequests(), 0);
    // Zero again: whatever busy state the save entered, it has also left.
    QCOMPARE(f.platform.busyDepth(), 0);
    // The accepted dialog is deleted later as well. Without this pass the null check after
    // quitting could still find the old one and take it for a new question.
    QTest::qWait(0);

    quit(p, Way::Menu); // nothing changed since the save: no question
    QVERIFY(p.windows.saveDialog == nullptr);
    QCOMPARE(f.platform.endRequests(), 1);
}

// The setting column is a small language: parts separated by commas, either name=value for
// setSetupField() or one of the words noRule and userProgram. The text shown must match exactly,
// including the blanks around words such as " on ".
void QuittingTest::summaryShowsTheSetup_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("local zone") << ""
                                << "LocalTZ"
                                << "Berlin";
    QTest::newRow("taskbar time on") << "taskbarTime=1"
                                     << "icondisplay"
                                     << "New York";
    QTest::newRow("taskbar time off") << "taskbarTime=0"
                                      << "icondisplay"
                                      << "disabled";
    // This setting counts -1 as 24 hours and 0 as 12, unlike the rows that switch a setting on
    // with 1.
    QTest::newRow("24-hour clock") << "hourMode=-1"
                                   << "Timedisplay"
                                   << "24 Hour Clock";
    QTest::newRow("12-hour clock") << "hourMode=0"
                                   << "Timedisplay"
                                   << "12 Hour Clock";
    QTest::newRow("interval") << "showInterval=15"
                              << "showint"
                              << "15 min";
    QTest::newRow("interval sound") << "intervalSound=1"
                                    << "isound"
                                    << " on ";
    QTest::newRow("alarm sound off") << "alarmSound=0"
                                     << "asound"
                                     << " off ";
    QTest::newRow("alarm on top") << "alarmOnTop=1"
                                  << "lb_top"
                                  << " yes ";
    QTest::newRow("positions not saved") << "savePositions=0"
                                         << "spos"
                                         << " no ";
    QTest::newRow("autochange") << "autoChange=1"
                                << "auto_change"
                                << " on ";
    QTest::newRow("local summer time") << "localDstNow=1"
                                       << "local_dst"
                                       << " yes ";
    // The flag says summer time, yet the label must say no: a local row without a summer-time rule
    // outweighs the flag.
    QTest::newRow("no summer time rule: no") << "localDstNow=1,noRule"
                                             << "local_dst"
                                             << " no ";
    QTest::newRow("user program") << "userProgram"
                                  << "lb_cal"
                                  << "xclock -digital";
}

void QuittingTest::summaryShowsTheSetup() {
    QFETCH(QString, setting);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    Setup& s = p.setup;
    // "localDstNow=1,noRule" gives two parts, handled in turn. Empty parts have to be skipped: an
    // empty setting would otherwise yield one part without a value, and nameValue[1] would be out
    // of range.
    for (const QString& part : setting.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part == "noRule") {
            p.world.slotTable.slot[0].dstRule = 0;
        } else if (part == "userProgram") {
            s.userProgram = "xclock -digital";
        } else {
            const QStringList nameValue = part.split(QLatin1Char('='));
            // The result is checked, so a field name that is refused fails the row instead of
            // leaving the summary to be tested against an unchanged setup.
            QVERIFY(setSetupField(s, nameValue[0], nameValue[1].toInt()));
        }
    }
    // The settings were changed in memory and not saved, so the labels have to come from the
    // running setup and not from the file.
    p.windows.main->saveSetupEntry->trigger();
    const QLabel* value = p.windows.saveDialog->findChild<QLabel*>(label);
    QVERIFY(value != nullptr);
    QCOMPARE(value->text(), shown);
    click(control<QPushButton>(p.windows.saveDialog, "cancel"));
}

void QuittingTest::failedSaveOnQuitKeepsTheProgram() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    changeSomething(p);
    // Changed after the start, so the program has read its files normally and just the writing
    // fails. The test doesn't create this directory.
    p.files.dir = f.dir.filePath(QStringLiteral("gone")); // nothing can be written there
    // Two messages are expected, one for each file: failing at one of them must not keep the save
    // from trying the other.
    f.platform.expectMessage(QStringLiteral("orvant.ini\" could not be written"),
                             MessageAnswer::Ok);
    f.platform.expectMessage(QStringLiteral("orvant.cfg\" could not be written"),
                             MessageAnswer::Ok);
    quit(p, Way::Menu);
    click(control<QPushButton>(p.windows.saveDialog, "saveyes"));
    QVERIFY(f.platform.allExpectedShown());
    // Save was chosen, but nothing reached the disk, so the program must stay up with the change
    // still marked as unsaved. Ending here would lose it.
    QCOMPARE(f.platform.endRequests(), 0);
    QVERIFY(setupDiffersFromSaved(p));
    QVERIFY(p.windows.main->isVisible());
}

void QuittingTest::quitEndsWithEveryWindowOpen() {
    ProgramFixture f;
    writeZoneConfig(f);
    // Half a minute before the alarm's minute, so that the start itself doesn't find it due.
    f.platform.setNow(2027, 3, 10, 9, 0, 30);
    // An alarm for Berlin (row 0) at 09:01, so that the alarm window opens on the next minute.
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(berlin, makeDateTime(2027, 3, 10, 9, 1, 0), "Meet")}));
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    QVERIFY(f.start());
    Program& p = *f.program;
    // This tick handles 09:00, when the alarm is not yet due. The next one, with the clock at
    // 09:01, crosses into the alarm's minute and opens its window.
    f.tick();
    f.platform.setNow(2027, 3, 10, 9, 1, 0);
    f.tick();
    QVERIFY(p.windows.alarms.alarmWindow != nullptr);
    QVERIFY(p.windows.alarms.alarmWindow->isVisible());
    openAlarmList(p, 1);
    QVERIFY(p.windows.alarms.alarmList != nullptr);
    // The callback ignores the choice, since the test needs no more than an open dialog with the
    // main window as its parent.
    LocationSetupDialog* setup =
        openLocationSetup(p, p.windows.main, [](const std::optional<ChosenLocation>&) {});
    QVERIFY(setup->isVisible());

    quit(p, Way::Menu);
    QCOMPARE(f.platform.endRequests(), 1);
    // Quitting may destroy the alarm window or merely hide it. Both count, so the pointer is
    // tested before it is used.
    QVERIFY(p.windows.alarms.alarmWindow == nullptr || !p.windows.alarms.alarmWindow->isVisible());
    // Asks Qt for the top-level windows instead of naming the ones opened above, so a window kind
    // added later is covered too. The object name tells which one stayed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(!p.windows.main->tickTimer->isActive());
    // The alarm window's repeat no longer sounds once the program has ended.
    const std::size_t sounds = f.platform.playedWaves().size() + f.platform.beepCount();
    // Moves the platform's clock on by a minute and then lets the event loop run for 300 real
    // milliseconds, so that a timer still alive would have the chance to sound.
    f.platform.advanceSeconds(60);
    QTest::qWait(300);
    QCOMPARE(f.platform.playedWaves().size() + f.platform.beepCount(), sounds);
}

// The file counts 15 units to a pixel and the columns have top before left, while QPoint takes x
// first: top 3000 and left 4500 become QPoint(300, 200).
void QuittingTest::mainWindowOpensWhereItWasLeft_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("on the screen") << 3000 << 4500 << QPoint(300, 200);
    // -1500 is 100 pixels off the left edge. With a width of 300, 200 pixels remain on the screen,
    // and the window is left where it was.
    QTest::newRow("partly off the left edge") << 600 << -1500 << QPoint(-100, 40);
    // Brought wholly onto the nearest screen, as little moved as that allows.
    QTest::newRow("wholly off every screen") << 600 << -30000 << QPoint(0, 40);
    // -2400 is 160 pixels off, leaving 140 of 300 on the screen. That is too little, unlike the
    // 200 in the row above that keeps its place, so x goes to 0 while y stays at 40.
    QTest::newRow("mostly off the left edge") << 600 << -2400 << QPoint(0, 40);
    // -300 is 20 pixels above the screen, where the title bar could not be grabbed. Here y is
    // moved to 0 and x keeps its 300.
    QTest::newRow("title bar above the screen") << -300 << 4500 << QPoint(300, 0);
}

void QuittingTest::mainWindowOpensWhereItWasLeft() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QPoint, expected);
    ProgramFixture f;
    writeWorldConfig(f);
    LayoutState layout;
    layout.mainTop = static_cast<std::int16_t>(top);
    layout.mainLeft = static_cast<std::int16_t>(left);
    // 4500 / 15 is 300 and 5010 / 15 is 334, the size checked after the start.
    layout.mainWidth = 4500;
    layout.mainHeight = 5010;
    f.writeDataFile(kLayoutFileName, layoutFileBytes(layout, ""));
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QCOMPARE(mainWindow.size(), QSize(300, 334));
    QCOMPARE(mainWindow.pos(),
             QGuiApplication::primaryScreen()->availableGeometry().topLeft() + expected);

    // Quitting stores the place as it is; a negative one survives the file.
    mainWindow.quitEntry->trigger();
    const std::string bytes = f.readDataFile(kLayoutFileName);
    QCOMPARE(bytes.size(), std::size_t{188});
    // The place is compared with where the window stands now, not with the file it started from: a
    // window brought back to x = 0 stores 0, while one left at -100 stores -1500.
    QCOMPARE(field(bytes, 0), mainWindow.pos().y() * 15);
    QCOMPARE(field(bytes, 2), mainWindow.pos().x() * 15);
    QCOMPARE(field(bytes, 4), 4500);
    QCOMPARE(field(bytes, 6), 5010);
}

void QuittingTest::savingWhileMinimised() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    p.windows.main->move(120, 90);
    p.windows.main->showMinimized();
    // The layout follows the window state at once, before anything is saved.
    QCOMPARE(p.layout.mainWindowState, MainWindowState::Minimised);
    changeSomething(p);
    p.windows.main->saveSetupEntry->trigger();
    click(control<QPushButton>(p.windows.saveDialog, "saveyes"));
    const std::string bytes = f.readDataFile(kLayoutFileName);
    // This field holds the window state: 1 for minimised, against the 0 that layoutQuestion()
    // finds for a window in its normal state.
    QCOMPARE(field(bytes, 8), 1);
    // The place stored is the one the window had before it was minimised: 90 * 15 is 1350 and 120
    // * 15 is 1800.
    QCOMPARE(field(bytes, 0), 90 * 15);
    QCOMPARE(field(bytes, 2), 120 * 15);
    QVERIFY(!p.windows.main->isMinimized()); // restored to take its place, and left so

    // A second program with a data directory of its own. It gets just the two files written above,
    // so what it restores can come from nowhere else.
    ProgramFixture again;
    again.writeDataFile(kConfigFileName, f.readDataFile(kConfigFileName));
    again.writeDataFile(kLayoutFileName, bytes);
    QVERIFY(again.start());
    QVERIFY(again.program->windows.main->windowState().testFlag(Qt::WindowMinimized));
    QCOMPARE(again.program->layout.mainWindowState, MainWindowState::Minimised);
}

// The sizes stand on both sides of the limit: 159 bytes count as damaged and bring the question,
// 160 are accepted without one.
void QuittingTest::layoutQuestion_data() {
    QTest::addColumn<int>("size"); // -1: no file
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ok");
    QTest::newRow("missing, OK") << -1 << true << true;
    QTest::newRow("missing, Cancel") << -1 << true << false;
    QTest::newRow("159 bytes, OK") << 159 << true << true;
    QTest::newRow("159 bytes, Cancel") << 159 << true << false;
    QTest::newRow("160 bytes") << 160 << false << true;
}

void QuittingTest::layoutQuestion() {
    QFETCH(int, size);
    QFETCH(bool, asked);
    QFETCH(bool, ok);
    ProgramFixture f;
    writeWorldConfig(f);
    // std::max keeps the -1 for "no file" from turning into a huge length when cast to an unsigned
    // type. The filler is one recognisable byte, so untouched and copied files can be compared
    // exactly.
    const std::string damaged(static_cast<std::size_t>(std::max(size, 0)), '\x5A');
    if (size < 0) {
        QFile::remove(f.dir.filePath(QString::fromLatin1(kLayoutFileName)));
    } else {
        f.writeDataFile(kLayoutFileName, damaged);
    }
    // The answer has to be lined up before start(), because the message appears while start() is
    // still running.
    if (asked) {
        f.platform.expectMessage(kLayoutMessage +
                                     QStringLiteral("\r\n\r\nStart without settings ?"),
                                 ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    }
    // Cancel makes the start itself fail, so there is no running program to look at in that case.
    QCOMPARE(f.start(), ok);
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().size(), std::size_t{asked ? 1u : 0u});
    if (!asked) {
        QCOMPARE(f.readDataFile(kLayoutFileName), damaged); // read, not rewritten
        return;
    }
    if (!ok) {
        // Cancel writes nothing: a damaged file stays as it was, a missing one stays missing.
        QCOMPARE(f.dataFileExists(kLayoutFileName), size >= 0);
        if (size >= 0) {
            QCOMPARE(f.readDataFile(kLayoutFileName), damaged);
        }
        return;
    }
    // After OK a damaged file is kept under a second name before the defaults take its place. A
    // missing file has nothing to keep.
    if (size >= 0) {
        QCOMPARE(f.readDataFile("orvant.ini.damaged"), damaged);
    }
    // The defaults, arranged: every clock enabled and on top in its column, text colour 0 on 7.
    const std::string bytes = f.readDataFile(kLayoutFileName);
    // 80 bytes of common fields and nine groups of 12, for the local clock and clocks 1 to 8: 80 +
    // 9 * 12 = 188.
    QCOMPARE(bytes.size(), std::size_t{188});
    QCOMPARE(field(bytes, 0), 1300);
    QCOMPARE(field(bytes, 2), 2350);
    QCOMPARE(field(bytes, 4), 4000);
    QCOMPARE(field(bytes, 6), 4725);
    QCOMPARE(field(bytes, 8), 0);
    QCOMPARE(field(bytes, 10), 0);
    QCOMPARE(field(bytes, 59), 1);
    QCOMPARE(field(bytes, 80 + 2), 50);   // the local clock's top
    QCOMPARE(field(bytes, 80 + 4), 6500); // and left
    // Group 0 at offset 80 is the local clock, so clock n starts at 80 + 12 * n. For n = 3 that is
    // 116, with a top of 1300 + 600 * 2 = 2500.
    for (int n = 1; n <= 8; ++n) {
        const std::size_t group = 80 + 12 * static_cast<std::size_t>(n);
        QCOMPARE(field(bytes, group + 0), 1);
        QCOMPARE(field(bytes, group + 2), 1300 + 600 * (n - 1));
        QCOMPARE(field(bytes, group + 4), 100);
        QCOMPARE(field(bytes, group + 6), 0);
        QCOMPARE(field(bytes, group + 8), 7);
        QCOMPARE(field(bytes, group + 10), 1);
    }
    // Single bytes, not 16-bit fields: 58 and 61 enclose the field at 59, and 79 is the last byte
    // before the first group.
    for (std::size_t reserved : {12u, 40u, 58u, 61u, 79u}) {
        QCOMPARE(bytes[reserved], '\0');
    }
    const MainWindow& mainWindow = *f.program->windows.main;
    // Rounded to the nearest pixel, not cut off: 2350 / 15 is 156.67 and gives 157, 1300 / 15 is
    // 86.67 and gives 87.
    QCOMPARE(mainWindow.pos(), QPoint(157, 87)); // 2350 and 1300 twips
}

void QuittingTest::unreadableLayoutIsNeverReplaced() {
    ProgramFixture f;
    writeWorldConfig(f);
    const QString layoutPath = f.dir.filePath(QString::fromLatin1(kLayoutFileName));
    // The file has to go first, since mkdir() fails while something else has that name. A
    // directory in its place can't be read as a file, whatever rights the user running the tests
    // has.
    QVERIFY(QFile::remove(layoutPath));
    QVERIFY(QDir(f.dir.path()).mkdir(QString::fromLatin1(kLayoutFileName)));
    f.platform.expectMessage(kLayoutMessage, MessageAnswer::Ok);
    f.platform.expectMessage(QStringLiteral("not replaced in this run"), MessageAnswer::Ok);
    QVERIFY(f.start());
    // The first message must also name the reason, so that the user can tell this case from a
    // missing or damaged file.
    QVERIFY(f.platform.messages().front().text.contains("not a regular file"));
    QVERIFY(QFileInfo(layoutPath).isDir());

    // Saving later is refused with a word, and the program goes on.
    changeSomething(*f.program);
    f.platform.expectMessage(QStringLiteral("orvant.ini"), MessageAnswer::Ok);
    f.program->windows.main->saveSetupEntry->trigger();
    click(control<QPushButton>(f.program->windows.saveDialog, "saveyes"));
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(QFileInfo(layoutPath).isDir());
    QCOMPARE(readSetup(f).gmtDisplay, std::int16_t{1}); // the configuration was written
    QVERIFY(setupDiffersFromSaved(*f.program));         // but not everything was
}

QTEST_MAIN(QuittingTest)
#include "test_quitting.moc"
