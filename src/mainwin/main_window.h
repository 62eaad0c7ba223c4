#pragma once
// The main window: twelve location rows in two columns of six, the system-time and GMT labels
// and the menu bar from which every other window and setting is reached.

#include "core/slot_table.h"
#include "widgets/time_label.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace orvant {

class DstNotice;
class Program;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program);

    // The rows' name and time labels, row 0 to 11.
    std::array<ClickLabel*, kRowCount> rowNames{};
    std::array<TimeLabel*, kRowCount> rowTimes{};
    // Above the rows: the local date and time, or in its place the GMT one.
    TimeLabel* localTimeHeader = nullptr;
    TimeLabel* gmtTimeHeader = nullptr;
    // Wakes the tick once a second (app/tick_wake.h).
    QTimer* tickTimer = nullptr;
    DstNotice* summerTimeNotice = nullptr;

    // The menu entries that other parts of the program act on or follow.
    QAction* saveSetupEntry = nullptr;
    QAction* quitEntry = nullptr;
    QAction* mainColoursEntry = nullptr;
    QAction* clockColoursEntry = nullptr;
    std::map<int, QAction*> intervalEntries; // keyed by minutes: 0, 15, 30, 60
    QAction* intervalSoundEntry = nullptr;
    QAction* userProgramEntry = nullptr;
    QAction* gmtDisplayEntry = nullptr;
    QAction* taskbarTimeEntry = nullptr;
    QAction* savePositionsEntry = nullptr;
    QAction* allAlarmsEntry = nullptr; // every alarm in one list
    QAction* alarmSoundEntry = nullptr;
    QAction* alarmOnTopEntry = nullptr;
    // Starting ORVANT while it is not running: for the next alarm, and at login.
    QAction* alarmsWhenClosedEntry = nullptr;
    QAction* startAtLoginEntry = nullptr;
    QAction* autoChangeEntry = nullptr; // follows summer time without a notice
    QAction* arrangeEntry = nullptr;
    QAction* userNoteEntry = nullptr;
    QAction* aboutEntry = nullptr;

    // The rows' whole name captions, and the width of the widest time text (row_names.h).
    std::array<QString, kRowCount> rowCaptions{};
    int timeColumnWidth = 0;

    // Asked when the user closes the window; false keeps it open. The program's quitting
    // sets it.
    std::function<bool()> closing;
    // Switches clock 1 to 8 on or off, from its "&Clocks" entry; the orchestration sets it.
    std::function<void(int clock)> clockChosen;

    // The entries of "&Local" and of the "&Clocks" menu are made when their menu first opens.
    // Each opening brings them up to date from the program: the slots' names, the local row and
    // the clocks shown; so does refreshMenuEntries().
    // The entry of row `row` (0 to 11) and of clock `clock` (1 to 8), made if need be.
    QAction* localEntry(int row);
    QAction* clockEntry(int clock);
    void refreshMenuEntries();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLabels();
    void buildMenus();
    QAction* addEntry(QMenu* menu, const char* name, const QString& caption, bool built);
    void makeLocalEntries();
    void makeClockEntries();

    QMenu* localMenu_ = nullptr;
    QMenu* clocksMenu_ = nullptr;
    std::array<QAction*, kRowCount> localEntries_{};           // null until made
    std::array<QAction*, kSeparateClockCount> clockEntries_{}; // [k - 1] is "Clock &k"
    QAction* clocksSeparator_ = nullptr;                       // the clock entries go before it
    Program& program_;
};

} // namespace orvant
