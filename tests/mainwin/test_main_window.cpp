// The main window driven as a user would: start-up with and without a configuration, the
// menus, a click on a row name, the local zone, the GMT label and the taskbar caption.

#include "mainwin/dst_notice.h"
#include "mainwin/main_display.h"
#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "storage/setup_loader.h"
#include "support/find_control.h"
#include "support/palette_rgb.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kConfigMessage = QStringLiteral("Config File ORVANT.CFG not found or corrupted !");

QString text(QLabel* label) {
    return label->text();
}

// The entries of a menu and of its submenus that do something when chosen.
void collectEntries(QMenu* menu, QList<QAction*>& entries) {
    for (QAction* a : menu->actions()) {
        if (a->menu() != nullptr) {
            collectEntries(a->menu(), entries);
        } else if (!a->isSeparator()) {
            entries << a;
        }
    }
}

QWidgetList visibleWindows() {
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            shown << w;
        }
    }
    return shown;
}

// Whether choosing the entry named `name` in a freshly started program has any effect a user
// could notice: a changed setting, a question, a new window, windows placed anew or the end of
// the program. The
// entry is enabled first, so that a disabled one shows whether anything stands behind it.
// Every file below `folder` with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

bool entryDoesSomething(const QString& name) {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 1, 15, 9, 30, 0);
    if (!f.start()) {
        return false;
    }
    Program& p = *f.program;
    f.platform.answerUnexpectedWithCancel();
    const QWidgetList before = visibleWindows();
    const LayoutState layoutBefore = p.layout;
    const std::map<QString, QByteArray> filesBefore = filesUnder(f.dir.path());
    // These two menus make their entries when they open.
    emit control<QMenu>(p.windows.main, "localset")->aboutToShow();
    emit control<QMenu>(p.windows.main, "clockmainmenu")->aboutToShow();
    QAction* entry = p.windows.main->findChild<QAction*>(name);
    entry->setEnabled(true);
    entry->trigger();
    bool newWindow = false;
    for (QWidget* w : visibleWindows()) {
        newWindow = newWindow || !before.contains(w);
    }
    // Some choices are kept the moment they are made, in a file of their own.
    const bool filesChanged = filesUnder(f.dir.path()) != filesBefore;
    return setupDiffersFromSaved(p) || !f.platform.messages().empty() ||
           !f.platform.inputs().empty() || f.platform.endRequests() > 0 ||
           !f.platform.helpPages().empty() || newWindow || p.layout != layoutBefore || filesChanged;
}

// Every colour item its own text and background, so that no label passes with another
// item's colours: item k is colour 15 - k on colour k.
void distinctColors(SlotTable&, Setup& setup) {
    for (int k = 0; k < kColorItemCount; ++k) {
        setup.colorTable[static_cast<std::size_t>(k)] = {static_cast<PaletteIndex>(15 - k),
                                                         static_cast<PaletteIndex>(k)};
    }
}

// The item of distinctColors() whose pair a label shows, or -1.
int colorItemOf(const QWidget* label) {
    const QPalette& palette = label->palette();
    for (int k = 0; k < kColorItemCount; ++k) {
        if (palette.color(QPalette::WindowText) == expectedRgb(15 - k) &&
            palette.color(QPalette::Window) == expectedRgb(k)) {
            return k;
        }
    }
    return -1;
}

QStringList entryCaptions(QMenu* menu) {
    QStringList captions;
    for (QAction* a : menu->actions()) {
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return captions;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void shownAtItsFinalSize();
    void timeLabelsFitTheWidestText_data();
    void timeLabelsFitTheWidestText();
    void firstStartOffersDefaultsAndWritesThem();
    void cancelEndsWithoutWriting();
    void damagedFileIsKeptBeforeDefaults();
    void menuBarHasEveryEntry();
    void rowsShowTheirZonesTimes();
    void summerTimeFollowsTheDate();
    void localChange_data();
    void localChange();
    void rowClickChoosesTaskbarRow();
    void windowAndHeaderColours();
    void rowFontsFollowMainBold_data();
    void rowFontsFollowMainBold();
    void gmtDisplaySwitchesLabels();
    void taskbarCaptionWhileMinimised();
    void secondsAreDrawnEverySecond_data();
    void secondsAreDrawnEverySecond();
    void startUpNoticesAChangeWhileNotRunning_data();
    void startUpNoticesAChangeWhileNotRunning();
    void tickDoesWorkOnlyWhenUnitsChange();
    void dayChangeRunsMinuteWorkTwice();
    void failedSaveIsReported();
};

void MainWindowTest::firstStartOffersDefaultsAndWritesThem() {
    ProgramFixture f;
    f.platform.setNow(2026, 1, 15, 9, 30, 0);
    f.platform.expectMessage(kConfigMessage, MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(f.dataFileExists(kConfigFileName));
    QVERIFY(!f.dataFileExists("orvant.cfg.damaged")); // nothing was there to keep
    MainWindow& mainWindow = *f.program->windows.main;
    QCOMPARE(text(mainWindow.rowNames[0]), "* London");
    QCOMPARE(text(mainWindow.rowNames[7]), "London");
    QCOMPARE(mainWindow.windowTitle(), "ORVANT");
    QVERIFY(!setupDiffersFromSaved(*f.program));
    QCOMPARE(f.platform.busyDepth(), 0);
    QVERIFY(mainWindow.tickTimer->isActive());
    // The fake clock's second turns at its half: the first wake is 20 ms after that.
    QVERIFY(mainWindow.tickTimer->isSingleShot());
    QCOMPARE(mainWindow.tickTimer->interval(), 520);
    // Defaults show the GMT label, 12-hour clock.
    QVERIFY(mainWindow.gmtTimeHeader->isVisible());
    QVERIFY(!mainWindow.localTimeHeader->isVisible());
    QCOMPARE(text(mainWindow.rowTimes[3]), "15 Jan  09:30 a");

    // The file written is read on the next start without a question.
    ProgramFixture again;
    again.writeDataFile(kConfigFileName, f.readDataFile(kConfigFileName));
    again.platform.setNow(2026, 1, 15, 9, 30, 0);
    QVERIFY(again.start());
    QVERIFY(again.platform.messages().empty());
}

void MainWindowTest::cancelEndsWithoutWriting() {
    ProgramFixture f;
    f.writeDataFile(kConfigFileName, "\"Berlin\",1,2\r\n");
    f.platform.expectMessage(kConfigMessage, MessageAnswer::Cancel);
    QVERIFY(!f.start());
    QCOMPARE(f.readDataFile(kConfigFileName), std::string("\"Berlin\",1,2\r\n"));
    QVERIFY(!f.dataFileExists("orvant.cfg.damaged"));
    QCOMPARE(f.platform.busyDepth(), 0);
}

void MainWindowTest::damagedFileIsKeptBeforeDefaults() {
    ProgramFixture f;
    const std::string damaged = "\"Berlin\",1,2,0,0,1\r\n\"Paris\",x\r\n";
    f.writeDataFile(kConfigFileName, damaged);
    f.platform.expectMessage(kConfigMessage, MessageAnswer::Ok);
    QVERIFY(f.start());
    QCOMPARE(f.readDataFile("orvant.cfg.damaged"), damaged);
    QCOMPARE(text(f.program->windows.main->rowNames[0]), "* London");
    SlotTable table;
    Setup setup;
    readConfigBytes(f.readDataFile(kConfigFileName), table, setup);
    QCOMPARE(table.slot[0].name, std::string("London"));
}

void MainWindowTest::menuBarHasEveryEntry() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QStringList menus;
    for (QAction* a : mainWindow.menuBar()->actions()) {
        menus << a->text();
    }
    // No title carries blanks of its own: they would widen the bar and be read out.
    QCOMPARE(menus, QStringList({"E&xit", "&Settings", "&Clocks", "&Help"}));
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "ende")),
             QStringList({"&Save Setup", "-", "&Quit"}));
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "clocksetup")),
             QStringList({"&Local", "&Colors", "Show&interval", "-", "&Time Format",
                          "&User Program", "-", "&GMT Display", "&Time at Taskbar",
                          "Save &Positions", "All Alar&ms...", "Alarm &Sound", "Alarm al&ways top",
                          "Alarms &when closed", "Sta&rt at login", "&Autochange"}));
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "xfarben")),
             QStringList({"Main Window", "Separate Clocks"}));
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "orvantinterval")),
             QStringList({"  &0 min", " &15 min", " &30 min", " &60 min", "-", "&Sound"}));
    QCOMPARE(mainWindow.allAlarmsEntry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "help")),
             QStringList({"ORVANT &Help", "&User Note", "-", "&About..."}));
    // The Clocks menu and the Local submenu make their entries when they first open, and
    // carry the slot names.
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "clockmainmenu")),
             QStringList({"-", "&Arrange"}));
    QVERIFY(control<QMenu>(&mainWindow, "localset")->actions().isEmpty() &&
            mainWindow.findChild<QAction*>("ortmenu0") == nullptr);
    emit control<QMenu>(&mainWindow, "clockmainmenu")->aboutToShow();
    emit control<QMenu>(&mainWindow, "localset")->aboutToShow();
    const QStringList clocks = entryCaptions(control<QMenu>(&mainWindow, "clockmainmenu"));
    QCOMPARE(clocks.size(), 10);
    QCOMPARE(clocks[1], "Tokyo");
    QCOMPARE(clocks[8], "-");
    QCOMPARE(clocks[9], "&Arrange");
    QCOMPARE(entryCaptions(control<QMenu>(&mainWindow, "localset")).mid(0, 3),
             QStringList({"Berlin", "New York", "Kolkata"}));
    QVERIFY(mainWindow.localEntry(0)->isChecked());
    QVERIFY(!mainWindow.localEntry(1)->isChecked());
    // An entry is enabled exactly when something stands behind it; the others belong to
    // windows not built yet.
    QList<QAction*> entries;
    for (QAction* menu : mainWindow.menuBar()->actions()) {
        collectEntries(menu->menu(), entries);
    }
    QVERIFY(entries.contains(mainWindow.quitEntry) && entries.contains(mainWindow.localEntry(11)));
    for (QAction* entry : entries) {
        // The local row or the interval already chosen, chosen again, changes nothing.
        const bool chosenAlready =
            entry->isChecked() && (entry->objectName().startsWith(QLatin1String("ortmenu")) ||
                                   entry->objectName().startsWith(QLatin1String("s_interval")));
        QVERIFY2(chosenAlready || entryDoesSomething(entry->objectName()) == entry->isEnabled(),
                 qPrintable(entry->objectName() + (entry->isEnabled()
                                                       ? " is enabled but does nothing"
                                                       : " is disabled but does something")));
    }
    QCOMPARE(mainWindow.objectName(), "Form1");
    QCOMPARE(mainWindow.rowNames[11]->objectName(), "ort11");
    QCOMPARE(mainWindow.rowTimes[11]->objectName(), "zeit11");
}

void MainWindowTest::rowsShowTheirZonesTimes() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 1, 15, 9, 30, 0); // Berlin winter: GMT 08:30
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QCOMPARE(text(mainWindow.rowNames[0]), "* Berlin");
    QCOMPARE(text(mainWindow.rowTimes[0]), "15 Jan  09:30");
    QCOMPARE(text(mainWindow.rowTimes[1]), "15 Jan  03:30");
    QCOMPARE(text(mainWindow.rowTimes[2]), "15 Jan  14:00");
    QCOMPARE(text(mainWindow.rowTimes[3]), "15 Jan  08:30");
    QCOMPARE(text(mainWindow.localTimeHeader), "Thu  15 Jan 26   09:30");
    QCOMPARE(text(mainWindow.gmtTimeHeader), "GMT :  15 Jan 26   08:30");
}

void MainWindowTest::summerTimeFollowsTheDate() {
    ProgramFixture f;
    writeWorldConfig(f);
    // 20 March 2026: New York is already on summer time (second Sunday of March), Berlin and
    // London not yet (last Sunday of March).
    f.platform.setNow(2026, 3, 20, 12, 0, 0);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QCOMPARE(text(mainWindow.rowTimes[1]), "20 Mar  07:00");
    QCOMPARE(text(mainWindow.rowTimes[3]), "20 Mar  11:00");
    // Through the night of 29 March the tick brings Europe onto summer time.
    f.platform.setNow(2026, 3, 29, 1, 59, 10);
    f.tick();
    QCOMPARE(text(mainWindow.rowTimes[3]), "29 Mar  00:59");
    f.platform.setNow(2026, 3, 29, 3, 0, 11); // the local clock was set forward at 02:00
    f.tick();
    QCOMPARE(text(mainWindow.rowTimes[0]), "29 Mar  03:00");
    QCOMPARE(text(mainWindow.gmtTimeHeader), "GMT :  29 Mar 26   01:00");
    // The UK changes at 01:00 GMT, the moment Europe does, not at 02:00 of its own time.
    QCOMPARE(text(mainWindow.rowTimes[3]), "29 Mar  02:00");
    f.platform.setNow(2026, 3, 29, 4, 1, 12);
    f.tick();
    QCOMPARE(text(mainWindow.rowTimes[3]), "29 Mar  03:01");
}

void MainWindowTest::localChange_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("alarms");
    QTest::addColumn<bool>("askOk");
    QTest::addColumn<bool>("changes");
    QTest::newRow("no alarms: no question") << 1 << 0 << false << true;
    QTest::newRow("alarms, OK") << 1 << 3 << true << true;
    QTest::newRow("alarms, Cancel") << 1 << 3 << false << false;
    QTest::newRow("the local row again, alarms, OK") << 0 << 3 << true << true;
    QTest::newRow("the local row again, alarms, Cancel") << 0 << 3 << false << false;
}

void MainWindowTest::localChange() {
    QFETCH(int, row);
    QFETCH(int, alarms);
    QFETCH(bool, askOk);
    QFETCH(bool, changes);
    ProgramFixture f;
    // Saved while Berlin was on winter time; on 1 July it is on summer time.
    writeWorldConfig(f, 0, [](SlotTable&, Setup& setup) { setup.localDstNow = 0; });
    f.platform.setNow(2026, 7, 1, 12, 0, 0); // Berlin summer: GMT 10:00
    QVERIFY(f.start());
    Program& p = *f.program;
    MainWindow& mainWindow = *p.windows.main;
    // Start-up noticed the change. From the winter state again, to see what choosing a zone
    // does to it.
    QVERIFY(mainWindow.summerTimeNotice->isVisible());
    QCOMPARE(p.setup.localDstNow, 1);
    control<QPushButton>(mainWindow.summerTimeNotice, "bn_okay")->click();
    p.setup.localDstNow = 0;
    rememberSavedSetup(p);
    p.alarms.alarmCount = static_cast<std::int16_t>(alarms);
    if (alarms != 0) {
        f.platform.expectMessage(QStringLiteral("Changing current Local Time Base\r\n\r\n"
                                                "Some Alarm Time settings maybe set to the past"),
                                 askOk ? MessageAnswer::Ok : MessageAnswer::Cancel);
    }
    // Another local row moves no location's time: they all come from the UTC clock.
    mainWindow.localEntry(static_cast<std::size_t>(row))->trigger();
    QVERIFY(f.platform.allExpectedShown());
    if (alarms != 0) {
        const MessageRequest& asked = f.platform.messages().back();
        QCOMPARE(asked.title, "ORVANT Change Local");
        QVERIFY(asked.buttons == MessageButtons::OkCancel);
        QCOMPARE(asked.defaultButton, 1);
        QVERIFY(asked.icon == MessageIcon::Exclamation);
    }
    const int local = changes ? row : 0;
    QCOMPARE(p.world.slotTable.localSlot, local);
    QCOMPARE(text(mainWindow.rowNames[static_cast<std::size_t>(local)]),
             local == 0 ? "* Berlin" : "* New York");
    QCOMPARE(text(mainWindow.rowNames[static_cast<std::size_t>(1 - local)]),
             local == 0 ? "New York" : "Berlin");
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(mainWindow.localEntry(static_cast<std::size_t>(i))->isChecked(), i == local);
    }
    QCOMPARE(text(mainWindow.rowTimes[0]), "01 Jul  12:00");
    QCOMPARE(text(mainWindow.rowTimes[1]), "01 Jul  06:00");
    QCOMPARE(setupDiffersFromSaved(p), changes);
    // A chosen zone is taken in its present summer-time state; Cancel keeps the stored one.
    QCOMPARE(p.setup.localDstNow, changes ? 1 : 0);
    if (changes) {
        QCOMPARE(p.world.localZoneName, std::string(local == 0 ? "Berlin" : "New York"));
    }
}

void MainWindowTest::rowClickChoosesTaskbarRow() {
    ProgramFixture f;
    writeWorldConfig(f, 0, distinctColors);
    QVERIFY(f.start());
    Program& p = *f.program;
    MainWindow& mainWindow = *p.windows.main;
    // Each row's name and time take their items: the taskbar row's, the local row's or the
    // ordinary ones.
    auto checkRows = [&](int taskbar) {
        for (int i = 0; i < kRowCount; ++i) {
            const int name = i == taskbar ? kColorTaskbarName
                             : i == 0     ? kColorLocalName
                                          : kColorRowName;
            const auto row = static_cast<std::size_t>(i);
            QVERIFY2(colorItemOf(mainWindow.rowNames[row]) == name,
                     qPrintable(mainWindow.rowNames[row]->objectName()));
            QVERIFY2(colorItemOf(mainWindow.rowTimes[row]) == name + 1,
                     qPrintable(mainWindow.rowTimes[row]->objectName()));
        }
    };
    checkRows(1);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(mainWindow.rowNames[4], Qt::LeftButton);
    QCOMPARE(p.setup.taskbarSlot, 4);
    QCOMPARE(p.previousTaskbarSlot, 1);
    QCOMPARE(p.taskbarRowCaption, std::string("Greenwich"));
    QVERIFY(setupDiffersFromSaved(p));
    checkRows(4);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The local row as taskbar row too shows the taskbar colours, and keeps its mark.
    QTest::mouseClick(mainWindow.rowNames[0], Qt::LeftButton);
    checkRows(0);
    QCOMPARE(p.taskbarRowCaption, std::string("* Berlin"));
}

void MainWindowTest::windowAndHeaderColours() {
    ProgramFixture f;
    writeWorldConfig(f, 0, distinctColors);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    // Item 0 colours the window's background only.
    QCOMPARE(mainWindow.centralWidget()->palette().color(QPalette::Window), expectedRgb(kBlack));
    QVERIFY(mainWindow.centralWidget()->autoFillBackground());
    QCOMPARE(colorItemOf(mainWindow.localTimeHeader), int(kColorSystemTime));
    QCOMPARE(colorItemOf(mainWindow.gmtTimeHeader), int(kColorSystemTime));
}

void MainWindowTest::rowFontsFollowMainBold_data() {
    QTest::addColumn<int>("mainBold");
    QTest::newRow("bold") << 1;
    QTest::newRow("normal") << 0;
}

void MainWindowTest::rowFontsFollowMainBold() {
    QFETCH(int, mainBold);
    ProgramFixture f;
    writeWorldConfig(f, 0, [mainBold](SlotTable&, Setup& setup) {
        setup.mainBold = static_cast<std::int16_t>(mainBold);
    });
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        QCOMPARE(mainWindow.rowNames[row]->font().bold(), mainBold != 0);
        QCOMPARE(mainWindow.rowTimes[row]->font().bold(), mainBold != 0);
        QCOMPARE(mainWindow.rowNames[row]->font().pointSizeF(), 8.25);
    }
    // The format dialog rebuilds the patterns, and the fonts with them.
    f.program->setup.mainBold = static_cast<std::int16_t>(1 - mainBold);
    buildFormatPatterns(*f.program);
    QCOMPARE(mainWindow.rowNames[5]->font().bold(), mainBold == 0);
    QCOMPARE(mainWindow.rowTimes[11]->font().bold(), mainBold == 0);
}

void MainWindowTest::gmtDisplaySwitchesLabels() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    MainWindow& mainWindow = *p.windows.main;
    QVERIFY(mainWindow.localTimeHeader->isVisible());
    QVERIFY(!mainWindow.gmtTimeHeader->isVisible());
    mainWindow.gmtDisplayEntry->trigger();
    QCOMPARE(p.setup.gmtDisplay, 1);
    QVERIFY(mainWindow.gmtDisplayEntry->isChecked());
    QVERIFY(mainWindow.gmtTimeHeader->isVisible());
    QVERIFY(!mainWindow.localTimeHeader->isVisible());
    rememberSavedSetup(p);
    mainWindow.gmtDisplayEntry->trigger();
    QCOMPARE(p.setup.gmtDisplay, 0);
    QVERIFY(setupDiffersFromSaved(p));
    QVERIFY(mainWindow.localTimeHeader->isVisible());
    QVERIFY(!mainWindow.gmtTimeHeader->isVisible());
}

void MainWindowTest::taskbarCaptionWhileMinimised() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 1, 15, 9, 30, 20);
    QVERIFY(f.start());
    Program& p = *f.program;
    MainWindow& mainWindow = *p.windows.main;
    f.tick();
    QVERIFY(mainWindow.taskbarTimeEntry->isChecked()); // taskbarTime defaults to on

    mainWindow.setWindowState(Qt::WindowMinimized);
    QCOMPARE(p.layout.mainWindowState, MainWindowState::Minimised);
    QCOMPARE(mainWindow.windowTitle(), "New York  03:30");
    f.platform.advanceSeconds(40); // a new minute while minimised
    f.tick();
    QCOMPARE(mainWindow.windowTitle(), "New York  03:31");

    mainWindow.setWindowState(Qt::WindowNoState);
    QCOMPARE(p.layout.mainWindowState, MainWindowState::Normal);
    QCOMPARE(mainWindow.windowTitle(), "ORVANT");
    f.platform.advanceSeconds(60);
    f.tick();
    QCOMPARE(mainWindow.windowTitle(), "ORVANT");

    mainWindow.taskbarTimeEntry->trigger(); // off
    QCOMPARE(p.setup.taskbarTime, 0);
    mainWindow.setWindowState(Qt::WindowMinimized);
    QCOMPARE(mainWindow.windowTitle(), "ORVANT");
}

void MainWindowTest::secondsAreDrawnEverySecond_data() {
    QTest::addColumn<int>("mainTimeFormat");
    QTest::addColumn<int>("mainLocalSeconds");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("header");
    QTest::newRow("seconds in the rows") << 2 << 0 << "15 Jan  09:30:22"
                                         << "Thu  15 Jan 26   09:30";
    QTest::newRow("seconds in the header") << 0 << 1 << "15 Jan  09:30"
                                           << "Thu  15 Jan 26   09:30:22";
}

void MainWindowTest::secondsAreDrawnEverySecond() {
    QFETCH(int, mainTimeFormat);
    QFETCH(int, mainLocalSeconds);
    QFETCH(QString, row);
    QFETCH(QString, header);
    ProgramFixture f;
    writeWorldConfig(f, 0, [&](SlotTable&, Setup& setup) {
        setup.mainTimeFormat = static_cast<std::int16_t>(mainTimeFormat);
        setup.mainLocalSeconds = static_cast<std::int16_t>(mainLocalSeconds);
    });
    f.platform.setNow(2026, 1, 15, 9, 30, 20);
    QVERIFY(f.start());
    f.tick();
    f.platform.advanceSeconds(1);
    f.tick(); // the minute work once more after the first day work
    f.platform.advanceSeconds(1);
    f.tick(); // a new second within the same minute
    QCOMPARE(text(f.program->windows.main->rowTimes[0]), row);
    QCOMPARE(text(f.program->windows.main->localTimeHeader), header);
}

void MainWindowTest::startUpNoticesAChangeWhileNotRunning_data() {
    QTest::addColumn<int>("localDstNow");
    QTest::addColumn<int>("month");
    // The summer-time watch compares the stored state with the zone's present one; choosing
    // the local row during start-up must not overwrite it first, or no change is noticed.
    QTest::newRow("saved in summer, started in winter") << 1 << 12;
    QTest::newRow("saved in winter, started in summer") << 0 << 7;
}

void MainWindowTest::startUpNoticesAChangeWhileNotRunning() {
    QFETCH(int, localDstNow);
    QFETCH(int, month);
    ProgramFixture f;
    writeWorldConfig(f, 0, [localDstNow](SlotTable& table, Setup& setup) {
        table.slot[0].dstStart = makeDate(2026, 3, 29);
        table.slot[0].dstEnd = makeDate(2026, 10, 25);
        setup.localDstNow = static_cast<std::int16_t>(localDstNow);
    });
    f.platform.setNow(2026, month, 1, 12, 0, 0);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QVERIFY(mainWindow.summerTimeNotice->isVisible());
    QVERIFY(mainWindow.rowTimes[0]->isHidden());
    QCOMPARE(f.program->setup.localDstNow, 1 - localDstNow);
    QVERIFY(setupDiffersFromSaved(*f.program));
    // The rows show the zone's present offset all the same.
    QCOMPARE(text(f.program->windows.main->rowTimes[3]),
             month == 7 ? "01 Jul  11:00" : "01 Dec  11:00");
}

void MainWindowTest::tickDoesWorkOnlyWhenUnitsChange() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 1, 15, 9, 30, 20);
    QVERIFY(f.start());
    Program& p = *f.program;
    f.tick();
    const TickWorkCounts first = p.tickWork;
    QCOMPARE(first.second, 1);
    QCOMPARE(first.minute, 1);
    QCOMPARE(first.hour, 1);
    QCOMPARE(first.day, 1);
    // The day work forces the minute work once more on the next new second.
    f.tick();
    QCOMPARE(p.tickWork.second, 1);
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.second, 2);
    QCOMPARE(p.tickWork.minute, 2);
    // From now on a new second does only the second work.
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.second, 3);
    QCOMPARE(p.tickWork.minute, 2);
    // Minutes are redrawn without seconds in the rows only at the new minute.
    const QString before = p.windows.main->rowTimes[0]->text();
    f.platform.setNow(2026, 1, 15, 9, 31, 0);
    f.tick();
    QCOMPARE(p.tickWork.minute, 3);
    QCOMPARE(p.tickWork.hour, 1);
    QVERIFY(p.windows.main->rowTimes[0]->text() != before);
    f.platform.setNow(2026, 1, 15, 10, 0, 1);
    f.tick();
    QCOMPARE(p.tickWork.hour, 2);
    QCOMPARE(p.tickWork.day, 1);
    // A forced day work runs at the next new minute even on the same day.
    p.tick.lastDay = kForceDay;
    f.platform.advanceSeconds(61);
    f.tick();
    QCOMPARE(p.tickWork.day, 2);
}

void MainWindowTest::dayChangeRunsMinuteWorkTwice() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 12, 31, 23, 59, 58);
    QVERIFY(f.start());
    Program& p = *f.program;
    f.tick();
    f.platform.advanceSeconds(1);
    f.tick(); // forced minute work after the first day work
    const TickWorkCounts before = p.tickWork;
    f.platform.advanceSeconds(1); // 00:00:00 of a new year
    f.tick();
    QCOMPARE(p.tickWork.minute, before.minute + 1);
    QCOMPARE(p.tickWork.day, before.day + 1);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    QCOMPARE(p.world.slotTable.slot[0].dstStart,
             makeDate(2027, 3, 28)); // rule dates of the new year
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.minute, before.minute + 2);
    QCOMPARE(p.tick.lastMinute, 0);
    QCOMPARE(p.windows.main->rowTimes[0]->text(), "01 Jan  00:00");
}

void MainWindowTest::failedSaveIsReported() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    p.files.dir = f.dir.filePath(QStringLiteral("gone")); // a directory that does not exist
    f.platform.expectMessage(QStringLiteral("could not be written"), MessageAnswer::Ok);
    QVERIFY(!saveSetup(p));
    const QString shown = f.platform.messages().back().text;
    QVERIFY2(shown.contains(QStringLiteral("gone/orvant.cfg")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("No such file")), qPrintable(shown));
}

void MainWindowTest::timeLabelsFitTheWidestText_data() {
    QTest::addColumn<int>("hourMode");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("bold");
    QTest::newRow("24 hours, seconds") << -1 << 2 << 0 << 0;
    QTest::newRow("12 hours, short hour, bold") << 0 << 3 << 1 << 1;
    QTest::newRow("no date, no seconds") << 0 << 0 << 2 << 0;
}

// Each time label is as wide as the widest text of any month, weekday and hour, measured here
// one by one, plus its margin: never narrower, so no text is cut, and no wider.
void MainWindowTest::timeLabelsFitTheWidestText() {
    QFETCH(int, hourMode);
    QFETCH(int, timeFormat);
    QFETCH(int, dateFormat);
    QFETCH(int, bold);
    ProgramFixture f;
    writeWorldConfig(f, 0, [&](SlotTable&, Setup& s) {
        s.hourMode = hourMode == 0 ? HourClock::Twelve : HourClock::TwentyFour;
        s.mainTimeFormat = static_cast<std::int16_t>(timeFormat);
        s.mainDateFormat = static_cast<std::int16_t>(dateFormat);
        s.mainLocalSeconds = 1;
        s.mainBold = static_cast<std::int16_t>(bold);
    });
    f.platform.setNow(2026, 3, 1, 12, 0, 0);
    QVERIFY(f.start());
    Program& p = *f.program;
    const SlotTable gmt;
    auto check = [&](const QLabel* label, auto textAt) {
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 28; ++day) {
                for (int hour : {0, 9, 10, 12, 21, 22, 23}) {
                    const SerialDate t = makeDateTime(2088, month, day, hour, 58, 58);
                    widest = std::max(widest,
                                      metrics.horizontalAdvance(QString::fromStdString(textAt(t))));
                }
            }
        }
        return label->width() == widest + metrics.averageCharWidth() * 2;
    };
    QVERIFY(check(p.windows.main->rowTimes[5],
                  [&](SerialDate t) { return rowTimeText(p.patterns, gmt, 0, t); }));
    QVERIFY(check(p.windows.main->localTimeHeader,
                  [&](SerialDate t) { return systemTimeText(p.patterns, t); }));
    QVERIFY(check(p.windows.main->gmtTimeHeader,
                  [&](SerialDate t) { return gmtTimeText(p.patterns, gmt, t); }));
}

namespace {

// The main window's size each time it is shown.
class ShowSpy : public QObject {
public:
    std::vector<QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Form1")) {
            sizes.push_back(static_cast<QWidget*>(watched)->size());
        }
        return false;
    }
};

} // namespace

// The window is shown at least as large as its rows need: the time labels are fitted before, so
// the window is not grown once it is on the screen.
void MainWindowTest::shownAtItsFinalSize() {
    ProgramFixture f;
    writeWorldConfig(f, 0, [](SlotTable&, Setup& s) {
        s.mainTimeFormat = 2;
        s.mainBold = 1;
    });
    f.platform.setNow(2026, 3, 1, 12, 0, 0);
    ShowSpy spy;
    qApp->installEventFilter(&spy);
    QVERIFY(f.start());
    QApplication::processEvents();
    qApp->removeEventFilter(&spy);
    QCOMPARE(spy.sizes.size(), std::size_t{1});
    const QSize least = f.program->windows.main->minimumSizeHint();
    QVERIFY2(spy.sizes.front().width() >= least.width() &&
                 spy.sizes.front().height() >= least.height(),
             qPrintable(QStringLiteral("shown %1 x %2, needs %3 x %4")
                            .arg(spy.sizes.front().width())
                            .arg(spy.sizes.front().height())
                            .arg(least.width())
                            .arg(least.height())));
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
