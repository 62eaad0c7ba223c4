#pragma once
// The main window: twelve location rows in two columns of six, the system-time and GMT labels
// and the menu bar from which every other window and setting is reached.

#include "core/slot_table.h"
#include "widgets/time_label.h"

#include <QMainWindow>
#include <array>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace orvant {

class DstNotice;
class Program;

// The menu entries that other parts of the program act on or follow, by what they are for.
enum class MenuEntry {
    SaveSetup,
    Quit,
    MainColours,
    ClockColours,
    IntervalSound,
    TimeFormat,
    UserProgram,
    GmtDisplay,
    TaskbarTime,
    SavePositions,
    AllAlarms, // every alarm in one list
    AlarmSound,
    AlarmOnTop,
    // Starting ORVANT while it is not running: for the next alarm, and at login.
    AlarmsWhenClosed,
    StartAtLogin,
    AutoChange, // follows summer time without a notice
    Arrange,
    Help,
    UserNote,
    About,
};
inline constexpr std::size_t kMenuEntryCount = static_cast<std::size_t>(MenuEntry::About) + 1;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program);

    // The rows' name and time labels, row 0 to 11: for their fonts, colours and sizes, and
    // for the clicks on them.
    ClickLabel* rowNameLabel(int row) const;
    TimeLabel* rowTimeLabel(int row) const;
    // Above the rows: the local date and time, or in its place the GMT one.
    TimeLabel* localTimeLabel() const;
    TimeLabel* gmtTimeLabel() const;
    void showGmtTime(bool gmt);
    // Hides the rows while the summer-time notice stands in their place, and shows them again.
    void showRows(bool shown);
    // The notice that summer time has begun or ended; `stepText` is "for  + 1  hour" or the like.
    void showSummerTimeNotice(const QString& stepText);
    void hideSummerTimeNotice();

    // The tick is woken once, `ms` milliseconds from now (app/tick_wake.h); tickDue() follows.
    void wakeTickIn(int ms);
    void stopTicking();

    // The menu entries that other parts of the program act on or follow.
    QAction* entry(MenuEntry which) const;
    // The entry of the show interval of `minutes` (one of kIntervalMinutes), else null.
    QAction* intervalEntry(int minutes) const;
    static constexpr std::array<int, 4> kIntervalMinutes{0, 15, 30, 60};
    // Marks the entry of `minutes` alone; with no entry of its own the marks stay as they are.
    void markShowInterval(int minutes);

    // The rows' whole name captions, and the width of the widest time text (row_names.h).
    const QString& rowCaption(int row) const;
    void setRowCaption(int row, const QString& caption);
    int timeColumnWidth() const;
    void setTimeColumnWidth(int width);

    // The entries of "&Local" and of the "&Clocks" menu are made when their menu first opens.
    // Each opening brings them up to date from the program: the slots' names, the local row and
    // the clocks shown; so does refreshMenuEntries().
    // The entry of row `row` (0 to 11) and of clock `clock` (1 to 8), made if need be.
    QAction* localEntry(int row);
    QAction* clockEntry(int clock);
    void refreshMenuEntries();

signals:
    // The user closes the window; with a receiver it stays open, for the program's quitting to
    // answer.
    void closing();
    // The entry of row `row` (0 to 11) in "&Local", of clock `clock` (1 to 8) in "&Clocks".
    void localRowChosen(int row);
    void clockChosen(int clock);
    // The tick timer ran out.
    void tickDue();
    // The user pressed OK on the summer-time notice.
    void summerTimeNoticeAnswered();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLabels();
    void buildMenus();
    QAction* addEntry(QMenu* menu, const char* name, const QString& caption, bool built);
    QAction* addEntry(QMenu* menu, MenuEntry which, const char* name, const QString& caption);
    void makeLocalEntries();
    void makeClockEntries();

    std::array<ClickLabel*, kRowCount> rowNames_{};
    std::array<TimeLabel*, kRowCount> rowTimes_{};
    TimeLabel* localTimeHeader_ = nullptr;
    TimeLabel* gmtTimeHeader_ = nullptr;
    QTimer* tickTimer_ = nullptr;
    DstNotice* summerTimeNotice_ = nullptr;
    std::array<QString, kRowCount> rowCaptions_{};
    int timeColumnWidth_ = 0;

    std::array<QAction*, kMenuEntryCount> entries_{}; // by MenuEntry
    std::map<int, QAction*> intervalEntries_;         // keyed by minutes
    QMenu* localMenu_ = nullptr;
    QMenu* clocksMenu_ = nullptr;
    std::array<QAction*, kRowCount> localEntries_{};           // null until made
    std::array<QAction*, kSeparateClockCount> clockEntries_{}; // [k - 1] is "Clock &k"
    QAction* clocksSeparator_ = nullptr;                       // the clock entries go before it
    Program& program_;
};

} // namespace orvant
