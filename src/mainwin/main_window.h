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

    QMenu* ende = nullptr;
    QAction* setupsave = nullptr;
    QAction* clockende = nullptr;
    QMenu* clocksetup = nullptr;
    QMenu* localset = nullptr;
    // The entries of "&Local" and of the "&Clocks" menu are made when their menu first opens
    // and are null until then. Each opening brings them up to date from the program: the
    // slots' names, the local row and the clocks shown; so does refreshMenuEntries().
    std::array<QAction*, kRowCount> ortmenu{};
    QMenu* xfarben = nullptr;
    QAction* farben = nullptr;
    QAction* sfarben = nullptr;
    QMenu* orvantinterval = nullptr;
    std::map<int, QAction*> s_interval; // keyed by minutes: 0, 15, 30, 60
    QAction* hoursound = nullptr;
    QAction* setdisplay24 = nullptr;
    QAction* mn_cal = nullptr;
    QAction* showgmt = nullptr;
    QAction* ic_time = nullptr;
    QAction* clock_pos = nullptr;
    QAction* al_list = nullptr; // every alarm in one list
    QAction* al_sound = nullptr;
    QAction* al_top = nullptr;
    // Starting ORVANT while it is not running: for the next alarm, and at login.
    QAction* al_closed = nullptr;
    QAction* loginstart = nullptr;
    QAction* autodst = nullptr;
    QMenu* clockmainmenu = nullptr;
    std::array<QAction*, kSeparateClockCount> Cl{}; // Cl[k - 1] is "Clock &k"
    QAction* arrange = nullptr;
    QMenu* help = nullptr;
    QAction* gethelp = nullptr;
    QAction* userhelpmenu = nullptr;
    QAction* logo = nullptr;

    // The rows' whole name captions, and the width of the widest time text (row_names.h).
    std::array<QString, kRowCount> rowCaptions{};
    int timeColumnWidth = 0;

    // 1 while the start-up sequence runs.
    bool loading = false;

    // Asked when the user closes the window; false keeps it open. The program's quitting
    // sets it.
    std::function<bool()> closing;
    // Switches clock 1 to 8 on or off, from its "&Clocks" entry; the orchestration sets it.
    std::function<void(int clock)> clockChosen;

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

    QAction* clocksSeparator_ = nullptr; // the clock entries go before it
    Program& program_;
};

} // namespace orvant
