// The keys every desktop window answers: Escape and the window manager's close end a window as
// its own Cancel or Done does, Return presses the focused button (and from elsewhere the
// default one, where there is one), and Tab reaches every control.

#include "accessories/about_box.h"
#include "accessories/user_note_window.h"
#include "alarms/alarm_fixture.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/alarm_window.h"
#include "alarms/list_helpers.h"
#include "alarms/press_label.h"
#include "app/save_setup_dialog.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "locations/city_list.h"
#include "locations/city_list_editor.h"
#include "locations/location_setup_dialog.h"
#include "locations/zone_picker.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/setup_changes.h"
#include "support/controls.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "widgets/click_label.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <map>
#include <memory>

using namespace orvant;
using namespace orvant::test;

namespace {

// Where the window is reached from, and what closes it when clicked.
struct WindowWay {
    // The objectName that the opened window must carry; closeAndLook compares it, so a way that
    // leads to another window counts as not opened.
    const char* name;
    // The objectName of the child to click. It is looked up as a plain QWidget, since it need not
    // be a button: the about box closes by a picture.
    const char* closeControl;
};

// The keys are the names openWindow understands and also the names of the test rows, so a new
// entry needs its own branch there. The alarm window is left out because it answers Escape
// differently; it has a test of its own, and closeAndLook, which looks names up with at(), cannot
// take it.
const std::map<QString, WindowWay> kWindows = {
    {"location setup", {"Form4", "cancel"}},     {"city list editor", {"listedit", "cancel"}},
    {"zone database", {"zonepicker", "cancel"}}, {"alarm list", {"xalarm", "bn_done"}},
    {"alarm setup", {"setalarm", "bn_cancel"}},  {"save setup", {"saveinfo", "cancel"}},
    {"main colours", {"colors", "done"}},        {"clock colours", {"scolors", "done"}},
    {"time format", {"td_format", "ok_bn"}},     {"user note", {"userhelp", "done"}},
    {"about box", {"Form3", "Picture3"}},
};

// A started program with its clock at 9:00:30 on 10 March 2027. The data files are written before
// f.start(), so that the start finds them. The windows that openWindow returns belong to this
// program, so a test keeps its Started for as long as it uses them.
struct Started {
    explicit Started(const std::string& alarmFile = {}) {
        writeWorldConfig(f);
        f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
        // Without an alarm text no alarm file is written at all, rather than an empty one.
        if (!alarmFile.empty()) {
            f.writeDataFile(kAlarmFileName, alarmFile);
        }
        f.platform.setNow(2027, 3, 10, 9, 0, 30);
        // QVERIFY would only return from this constructor and let the test go on with a program
        // that is not running; qFatal ends the run.
        if (!f.start()) {
            qFatal("start-up failed");
        }
    }
    Program& p() { return *f.program; }
    ProgramFixture f;
};

// Carries out what a close has put off. processEvents leaves the deletions asked for by
// deleteLater alone when it is called outside an event loop, so these are sent by hand first; only
// then does a QPointer to a deleted window turn null.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// An alarm due a second after the program's start, and the window it opens.
std::string dueAlarm() {
    // Due at 9:01:00, thirty seconds after the 9:00:30 that Started sets; fireAlarm covers the gap
    // by moving the clock.
    return alarmFileFor({alarmAtLocation(zones::berlin, makeDateTime(2027, 3, 10, 9, 1, 0))});
}

// Ticks once at 9:00:59 and once at 9:01:00, so that the alarm falls due between two neighbouring
// ticks as in a running program. The Started must have been made with dueAlarm(); when no alarm
// window opened, the result is null.
AlarmWindow* fireAlarm(Started& s) {
    s.f.platform.setNow(2027, 3, 10, 9, 0, 59);
    s.f.tick();
    s.f.platform.advanceSeconds(1);
    s.f.tick();
    return s.p().windows.alarms.alarmWindow.data();
}

// Opens a window by the clicks and menu entries a user would take and returns it, or null when it
// did not open. A window reached through others leaves those open behind it. A name that no branch
// knows ends at the about box, which closeAndLook notices by its objectName.
QWidget* openWindow(Started& s, const QString& window) {
    Program& p = s.p();
    if (window == "alarm window") {
        return fireAlarm(s);
    }
    MainWindow& mainWindow = *p.windows.main;
    if (window == "location setup" || window == "city list editor" || window == "zone database") {
        QTest::mouseDClick(mainWindow.rowNames[1], Qt::LeftButton);
        auto* setup = mainWindow.findChild<LocationSetupDialog*>();
        // A step that did not open ends the way here with null, before the next click would
        // dereference it. The same check follows for the editor.
        if (setup == nullptr || window == "location setup") {
            return setup;
        }
        QTest::mouseClick(button(*setup, "openlistedit"), Qt::LeftButton);
        auto* editor = setup->findChild<CityListEditor*>();
        if (editor == nullptr || window == "city list editor") {
            return editor;
        }
        QTest::mouseClick(button(*editor, "fromDatabase"), Qt::LeftButton);
        return editor->findChild<ZonePicker*>();
    }
    if (window == "alarm list") {
        return openListFromRow(p, 1);
    }
    if (window == "alarm setup") {
        openListFromRow(p, 1);
        return openSetupAt(p, 1);
    }
    if (window == "save setup") {
        mainWindow.saveSetupEntry->trigger();
        return p.windows.saveDialog.data();
    }
    if (window == "main colours") {
        mainWindow.mainColoursEntry->trigger();
        return p.windows.colorSetup.data();
    }
    if (window == "clock colours") {
        mainWindow.clockColoursEntry->trigger();
        return mainWindow.findChild<ClockColorsDialog*>();
    }
    if (window == "time format") {
        control<QAction>(&mainWindow, "setdisplay24")->trigger();
        return p.windows.formatDialog.data();
    }
    if (window == "user note") {
        mainWindow.userNoteEntry->trigger();
        return p.windows.userNote.data();
    }
    mainWindow.aboutEntry->trigger();
    return p.windows.aboutBox.data();
}

// What a closed window leaves behind in the program.
struct Outcome {
    // True when the window was deleted and also when it is only hidden. The default, false, is
    // what a run that never opened its window returns, so the test fails on it.
    bool gone = false;
    bool mainWindowShown = false;
    bool editWindowOpen = false;
    bool alarmsHeld = false;
    // This and lastDay are set to 5 before the close; what they hold afterwards shows whether the
    // closing code wrote to them.
    std::int16_t lastMinute = 0;
    std::int16_t lastDay = 0;
    std::int16_t alarmDialogState = 0;
    bool setupChanged = false;
    // The name in the slot of the row that openWindow double-clicks, so a location changed by a
    // close that should have cancelled shows here.
    std::string slot1Name;
    // How often the platform was asked to end, so that a close which also ends the program differs
    // from one that does not.
    int endRequests = 0;
};

// Control is the reference that the other two are measured against. Rows carry the value as an
// int.
enum class Way { Control, Escape, WindowClose };

// Key presses depend on the focus widget, which exists only in an active window. A failed QVERIFY
// returns from this helper alone: the test is marked as failed, but the caller goes on.
void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// One full run: start a program, open the window, close it in the given way, let the close settle
// and read what is left. Each call has its own program, so two outcomes differ only by the way of
// closing and can be compared field by field.
Outcome closeAndLook(const QString& windowName, Way way) {
    Started s;
    Program& p = s.p();
    // A window may delete itself when it closes; the QPointer then turns null instead of dangling.
    QPointer<QWidget> window = openWindow(s, windowName);
    Outcome out;
    if (window == nullptr || !window->isVisible() ||
        window->objectName() != QLatin1String(kWindows.at(windowName).name)) {
        qWarning("%s did not open", qPrintable(windowName));
        return out;
    }
    activate(window);
    // Memories that a closing window sets, so that a close that skips them shows.
    p.tick.lastMinute = 5;
    // Set after the opening, which might write them itself. Five is neither the clock's minute, 0,
    // nor its day, 10, so a value taken from the clock stands out.
    p.tick.lastDay = 5;
    switch (way) {
    case Way::Control:
        QTest::mouseClick(
            window->findChild<QWidget*>(QString::fromLatin1(kWindows.at(windowName).closeControl)),
            Qt::LeftButton);
        break;
    case Way::Escape: {
        // A real key goes to the focused control first and reaches the window only if that control
        // leaves it alone, so a control that swallows Escape is found too. With nothing focused
        // the window gets the key.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.data(), Qt::Key_Escape);
        break;
    }
    case Way::WindowClose:
        // What the window manager's close box and Alt+F4 ask for.
        window->windowHandle()->close();
        break;
    }
    // Has to come before the look at the window and the program: until then a window closed with
    // deleteLater still exists.
    settle();
    out.gone = window == nullptr || !window->isVisible();
    out.mainWindowShown = p.windows.main->isVisible();
    out.editWindowOpen = p.editWindowOpen;
    out.alarmsHeld = p.alarmHolds.isSet();
    out.lastMinute = p.tick.lastMinute;
    out.lastDay = p.tick.lastDay;
    out.alarmDialogState = p.alarms.alarmDialogState;
    out.setupChanged = setupDiffersFromSaved(p);
    out.slot1Name = p.world.slotTable.slot[1].name;
    out.endRequests = s.f.platform.endRequests();
    return out;
}

// Decides what Tab is expected to reach. Hidden and disabled widgets do not count, as Tab passes
// them by.
bool isControl(QWidget* w, QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled()) {
        return false;
    }
    // The parts of a composite control, and the bars of a text box or a list, are that control's.
    for (QWidget* up = w->parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
        // Examples are the line edit inside a spin box and the scroll bars of a list. The check
        // looks at every parent up to the window, so widgets placed inside a scroll area are left
        // out as well.
        if (qobject_cast<QComboBox*>(up) != nullptr ||
            qobject_cast<QAbstractScrollArea*>(up) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(up) != nullptr) {
            return false;
        }
    }
    if (qobject_cast<QTabBar*>(w) != nullptr) {
        return true;
    }
    // The base classes take in their kinds: check boxes and radio buttons are abstract buttons, a
    // scroll bar standing alone is a slider, and text boxes and lists are scroll areas.
    if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
        qobject_cast<QAbstractSlider*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
        qobject_cast<QAbstractScrollArea*>(w) != nullptr) {
        return true;
    }
    // A label that answers clicks is a control too; one drawn only for its looks is not.
    return qobject_cast<ClickLabel*>(w) != nullptr || qobject_cast<PressLabel*>(w) != nullptr;
}

// A radio button is reached when its group is: Tab enters a group once, the arrows go on.
// A control that hands its focus to another is reached with that one.
bool reached(QWidget* control, const QSet<QWidget*>& visited) {
    // The proxy's answer is final: a control that has one never holds the focus itself, so looking
    // for it among the visited would always fail.
    if (QWidget* proxy = control->focusProxy(); proxy != nullptr) {
        return visited.contains(proxy);
    }
    if (visited.contains(control)) {
        return true;
    }
    auto* radio = qobject_cast<QRadioButton*>(control);
    // Radio buttons that do not exclude each other form no group, so each of them has to be
    // visited itself.
    if (radio == nullptr || !radio->autoExclusive()) {
        return false;
    }
    for (QWidget* other : visited) {
        auto* sibling = qobject_cast<QRadioButton*>(other);
        // Qt groups auto-exclusive radio buttons by their parent widget, so one visited button
        // speaks for those beside it but not for a group in another frame.
        if (sibling != nullptr && sibling->parentWidget() == radio->parentWidget()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which Qt Test then runs
// once for every row. The tests start a new program in each run, so no row sees what an earlier
// one left.
class WindowKeysTest : public QObject {
    Q_OBJECT
private slots:
    void closedAsByItsOwnControl_data();
    void closedAsByItsOwnControl();
    void returnPresses_data();
    void returnPresses();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void returnOpensTheChosenAlarmLine();
    void keysClickAFocusedLabel_data();
    void keysClickAFocusedLabel();
    void alarmWindowClosesOnlyByItsButtons_data();
    void alarmWindowClosesOnlyByItsButtons();
};

void WindowKeysTest::closedAsByItsOwnControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("way");
    // Eleven windows closed in two ways give 22 rows. The window's own control has no row, because
    // every row runs it as its reference.
    for (const auto& [window, way] : kWindows) {
        QTest::addRow("%s, Escape", qPrintable(window)) << window << int(Way::Escape);
        QTest::addRow("%s, window close", qPrintable(window)) << window << int(Way::WindowClose);
    }
}

// The window goes, and the program is left as the window's own Cancel, Done or closing picture
// leaves it.
void WindowKeysTest::closedAsByItsOwnControl() {
    QFETCH(QString, window);
    QFETCH(int, way);
    // The expected values are not written down but taken from a run with the window's own control.
    // Should that control's effect change, Escape and the window close have to change with it.
    const Outcome reference = closeAndLook(window, Way::Control);
    QVERIFY2(reference.gone, "the window's own control did not close it");
    const Outcome outcome = closeAndLook(window, static_cast<Way>(way));
    QVERIFY(outcome.gone);
    QCOMPARE(outcome.mainWindowShown, reference.mainWindowShown);
    QCOMPARE(outcome.editWindowOpen, reference.editWindowOpen);
    QCOMPARE(outcome.alarmsHeld, reference.alarmsHeld);
    QCOMPARE(outcome.lastMinute, reference.lastMinute);
    QCOMPARE(outcome.lastDay, reference.lastDay);
    QCOMPARE(outcome.alarmDialogState, reference.alarmDialogState);
    QCOMPARE(outcome.setupChanged, reference.setupChanged);
    QCOMPARE(outcome.slot1Name, reference.slot1Name);
    QCOMPARE(outcome.endRequests, reference.endRequests);
}

// Rows whose two names are equal try Return on a focused button; the others focus something else
// and expect the default button. The names are objectNames, not captions: the city list editor's
// Done is called "cancel".
void WindowKeysTest::returnPresses_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("pressed"); // empty: no button
    QTest::newRow("location setup, Cancel") << "location setup"
                                            << "cancel"
                                            << "cancel";
    QTest::newRow("location setup, OK") << "location setup"
                                        << "ok"
                                        << "ok";
    QTest::newRow("location setup, city list: OK") << "location setup"
                                                   << "orteingabe"
                                                   << "ok";
    QTest::newRow("city list editor, name: Done") << "city list editor"
                                                  << "orteingabe"
                                                  << "cancel";
    QTest::newRow("city list editor, Done") << "city list editor"
                                            << "cancel"
                                            << "cancel";
    QTest::newRow("zone database, Cancel") << "zone database"
                                           << "cancel"
                                           << "cancel";
    QTest::newRow("zone database, filter: Add") << "zone database"
                                                << "filter"
                                                << "add";
    QTest::newRow("alarm list, Done") << "alarm list"
                                      << "bn_done"
                                      << "bn_done";
    QTest::newRow("alarm list, local times") << "alarm list"
                                             << "bn_local"
                                             << "bn_local";
    QTest::newRow("alarm list, page bar: Done") << "alarm list"
                                                << "alarmscroll"
                                                << "bn_done";
    QTest::newRow("alarm setup, Cancel") << "alarm setup"
                                         << "bn_cancel"
                                         << "bn_cancel";
    // This window has no default button, so Return on its bar presses none; the empty name matches
    // no named button and every count must stay at zero.
    QTest::newRow("alarm setup, day bar: nothing") << "alarm setup"
                                                   << "dayscroll"
                                                   << "";
    QTest::newRow("save setup, Cancel") << "save setup"
                                        << "cancel"
                                        << "cancel";
    QTest::newRow("save setup, Save") << "save setup"
                                      << "saveyes"
                                      << "saveyes";
    QTest::newRow("main colours, Done") << "main colours"
                                        << "done"
                                        << "done";
    QTest::newRow("clock colours, Set Clock") << "clock colours"
                                              << "setcolors"
                                              << "setcolors";
    QTest::newRow("clock colours, Done") << "clock colours"
                                         << "done"
                                         << "done";
    QTest::newRow("time format, Done") << "time format"
                                       << "ok_bn"
                                       << "ok_bn";
    QTest::newRow("time format, 24-hour: Done") << "time format"
                                                << "opt_24"
                                                << "ok_bn";
    QTest::newRow("user note, Save") << "user note"
                                     << "save"
                                     << "save";
    QTest::newRow("alarm window, Stop Sound") << "alarm window"
                                              << "stopsound"
                                              << "stopsound";
    QTest::newRow("alarm window, Close") << "alarm window"
                                         << "endalarm"
                                         << "endalarm";
    QTest::newRow("alarm window, Snooze") << "alarm window"
                                          << "bn_snooze"
                                          << "bn_snooze";
    QTest::newRow("user note, Done") << "user note"
                                     << "done"
                                     << "done";
}

void WindowKeysTest::returnPresses() {
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, pressed);
    // The alarm has to be in the file before the start, or fireAlarm would find none due. The
    // other windows start without an alarm file.
    Started s(window == "alarm window" ? dueAlarm() : std::string());
    QWidget* shown = openWindow(s, window);
    QVERIFY(shown != nullptr);
    activate(shown);
    // Counts the clicks of each button by its objectName, so the names must differ within a
    // window. The counts stay in the spies, where they can be read even when the press closes the
    // window.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
        clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    }
    auto* target = shown->findChild<QWidget*>(focused);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // Only which button was pressed counts here: what it asks then is answered Cancel.
    s.f.platform.answerUnexpectedWithCancel();
    // hasFocus is also true for a widget whose focus proxy has the focus, so the key goes to the
    // widget that really holds it and not to target.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const auto& [name, spy] : clicks) {
        // Checks both sides: one click for the expected button and none for the rest. With the
        // focus on the city list of the location setup, "ok" must count 1 and "cancel" 0.
        QVERIFY2(spy->count() == (name == pressed ? 1 : 0), qPrintable(name));
    }
}

void WindowKeysTest::tabReachesEveryControl_data() {
    QTest::addColumn<QString>("window");
    for (const auto& entry : kWindows) {
        if (entry.first != "about box") { // pictures only, no control
            QTest::newRow(qPrintable(entry.first)) << entry.first;
        }
    }
    QTest::newRow("alarm window") << QStringLiteral("alarm window");
}

void WindowKeysTest::tabReachesEveryControl() {
    QFETCH(QString, window);
    Started s(window == "alarm window" ? dueAlarm() : std::string());
    QWidget* shown = openWindow(s, window);
    QVERIFY(shown != nullptr);
    activate(shown);
    QList<QWidget*> controls;
    // Collected before the first Tab, so what counts is what can be seen and used when the window
    // opens.
    for (QWidget* w : shown->findChildren<QWidget*>()) {
        if (isControl(w, shown)) {
            controls << w;
        }
    }
    // With no controls the loop below would not run, nothing would be missed and the test would
    // pass without checking anything.
    QVERIFY(!controls.isEmpty());
    QSet<QWidget*> visited;
    // Some windows may open with nothing focused; the first Tab then brings the focus in, so that
    // the walk has a place to start.
    if (QApplication::focusWidget() == nullptr) {
        QTest::keyClick(shown, Qt::Key_Tab);
    }
    // Tab may also stop at widgets that isControl does not count, so the walk takes three times as
    // many steps as there are controls: 24 for 8 of them. The fixed number also ends it when a
    // widget keeps Tab for itself; its neighbours then show up as missed.
    for (int i = 0; i < 3 * controls.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr && focus->window() == shown, "the focus left the window");
        visited.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget* control : controls) {
        if (!reached(control, visited)) {
            // All missed controls are gathered for one message, with the class name beside each
            // because a control may have no objectName.
            missed << control->objectName() + QLatin1Char(' ') +
                          QString::fromLatin1(control->metaObject()->className());
        }
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
}

// A line of the alarm list chosen with the keys opens in the alarm setup, as a double-click does.
void WindowKeysTest::returnOpensTheChosenAlarmLine() {
    // All three fall after the program's date of 10 March 2027, so none comes due while the list
    // is open.
    Started s(alarmFileFor({alarmAtLocation(zones::berlin, makeDateTime(2027, 5, 1, 8, 0, 0)),
                            alarmAtLocation(zones::berlin, makeDateTime(2027, 6, 1, 8, 0, 0)),
                            alarmAtLocation(zones::berlin, makeDateTime(2027, 7, 1, 8, 0, 0))}));
    Program& p = s.p();
    AlarmListDialog* list = openListFromRow(p, 1);
    QVERIFY(list != nullptr);
    QCOMPARE(p.alarms.alarmCount, std::int16_t{3});
    activate(list);
    listRow(*list, 0)->setFocus(Qt::TabFocusReason);
    QVERIFY(listRow(*list, 0)->hasFocus());
    // Moves from the first line to the second, so the line opened is one that Tab has chosen and
    // not simply the first.
    QTest::keyClick(listRow(*list, 0), Qt::Key_Tab);
    QVERIFY(listRow(*list, 1)->hasFocus());
    QTest::keyClick(listRow(*list, 1), Qt::Key_Return);
    QVERIFY(p.windows.alarms.alarmSetup != nullptr);
    QVERIFY(p.windows.alarms.alarmSetup->isVisible());
    QCOMPARE(p.alarms.editedAlarm.value_or(0), 2);
}

void WindowKeysTest::keysClickAFocusedLabel_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    // Held as int and cast back to Qt::Key for the key press. Key_Return is the main key and
    // Key_Enter the one on the number pad; they are separate codes, so a label has to answer both.
    QTest::addColumn<int>("key");
    QTest::newRow("main colours, an item, Space") << "main colours"
                                                  << "setcol3" << int(Qt::Key_Space);
    QTest::newRow("main colours, a colour, Return") << "main colours"
                                                    << "col12" << int(Qt::Key_Return);
    QTest::newRow("main colours, text colour, Enter") << "main colours"
                                                      << "textfarbe" << int(Qt::Key_Enter);
    QTest::newRow("main colours, help, Return") << "main colours"
                                                << "help" << int(Qt::Key_Return);
    QTest::newRow("alarm setup, local alarm time, Return")
        << "alarm setup"
        << "lb_localalarm" << int(Qt::Key_Return);
    QTest::newRow("clock colours, a clock, Return") << "clock colours"
                                                    << "fm_clock4" << int(Qt::Key_Return);
    QTest::newRow("clock colours, background, Space") << "clock colours"
                                                      << "hintergrund" << int(Qt::Key_Space);
}

// Space, Return and Enter on a focused label that answers clicks click it, once.
void WindowKeysTest::keysClickAFocusedLabel() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, key);
    Started s;
    QWidget* shown = openWindow(s, window);
    QVERIFY(shown != nullptr);
    activate(shown);
    // Found by type as well as by name, so a control that is no longer a ClickLabel fails here.
    auto* target = shown->findChild<ClickLabel*>(label);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QSignalSpy clicks(target, &ClickLabel::clicked);
    std::map<QString, std::unique_ptr<QSignalSpy>> buttons;
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
        buttons[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    }
    s.f.platform.answerUnexpectedWithCancel();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    // keyClick sends a press and a release; a label that acted on both would count 2.
    QCOMPARE(clicks.count(), 1);
    // The key is the label's: the window's default button is not pressed as well.
    for (const auto& [name, spy] : buttons) {
        QVERIFY2(spy->count() == 0, qPrintable(name));
    }
}

void WindowKeysTest::alarmWindowClosesOnlyByItsButtons_data() {
    QTest::addColumn<bool>("escape"); // else the window manager's close
    QTest::newRow("Escape") << true;
    QTest::newRow("window close") << false;
}

// An alarm must be seen: Escape, which may be meant for another window, leaves it in sight; the
// window manager's close is the user's own choice and ends it as Close does.
void WindowKeysTest::alarmWindowClosesOnlyByItsButtons() {
    QFETCH(bool, escape);
    // Runs an alarm in a program of its own, ends it one way and returns whether the window went
    // and what the alarm file holds then. byClose is looked at first, and with both flags false
    // the window manager's close is used: (false, true) is the Close button, (true, false) Escape,
    // (false, false) the close box.
    const auto endedBy = [](bool byEscape, bool byClose) {
        Started s(dueAlarm());
        QPointer<AlarmWindow> alarm = fireAlarm(s);
        if (alarm == nullptr) {
            // The return type is deduced, so this has to be the same pair of bool and std::string
            // as the one returned at the end.
            return std::make_pair(false, std::string("no alarm window"));
        }
        activate(alarm);
        if (byClose) {
            QTest::mouseClick(button(*alarm, "endalarm"), Qt::LeftButton);
        } else if (byEscape) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            alarm->windowHandle()->close();
        }
        settle();
        const bool gone = alarm == nullptr || !alarm->isVisible();
        // Read while the program still runs, so the text is what closing the window left in the
        // file and not what the program's own end might write.
        return std::make_pair(gone, s.f.readDataFile(kAlarmFileName));
    };
    const auto byButton = endedBy(false, true);
    QVERIFY2(byButton.first, "Close did not end the alarm");
    const auto other = endedBy(escape, false);
    // After Escape the alarm must still stand, so there is no ended state to compare. After a
    // close the files must match too: the window's going alone would not show that the alarm was
    // ended as the button ends it.
    if (escape) {
        QVERIFY2(!other.first, "Escape took the alarm away");
    } else {
        QVERIFY2(other.first, "the window manager's close left the alarm");
        QCOMPARE(other.second, byButton.second);
    }
}

// The test class with Q_OBJECT is defined in this .cpp file, so the code moc makes for it is
// included below, where the class is already known.
QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
