#pragma once
// The alarm list "Alarms": the stored alarms ten to a page in GMT order, each with its time on
// its location's clock and the location's name; the local time of a row while the mouse is held
// on it, of the whole page with the "Local" button. A double-click opens the alarm setup.

#include "alarms/alarm_list_view.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace orvant {

class PressLabel;
class Program;

inline constexpr int kListRows = 10;
inline constexpr int kLastListPage = 24;

class AlarmListDialog : public QDialog, public AlarmListView {
    Q_OBJECT
public:
    AlarmListDialog(Program& program, QWidget* parent);

    bool listLocalView = false;
    // The table changed since the list opened (the setup dialog was used, or alarms fired):
    // Done writes the file.
    bool listEdited = false;

    // The opening steps; the list then shows, modal.
    void load();
    int page() const;
    // The position numbers' colours: light red for a row holding an alarm, else light green.
    void colourRows();
    // Each row's alarm time and location name, on white.
    void writeRowTexts();
    // Rows a..b (1-based) in local time, on light yellow; rows without an alarm stay.
    void writeLocalTexts(int first, int last);
    // Turns to the page holding the first free position.
    void showFirstFreePage();
    // The double-click on row i: the setup dialog for its alarm, or for a new one.
    void openSetup(int row);
    void clickDone();
    void clickLocal();

    void showTable() override;
    void showStored() override;
    void noteTableEdited() override;

    void reject() override; // leaving the list in any way is Done

private:
    void buildRows();
    void changePage();
    void pressRow(int row);
    void releaseRow(int row);
    bool holdsAlarm(int row) const;
    void unload();

    Program& program_;
    bool closing_ = false;

    // Each row's position number and its alarm; index 0 is row 1.
    std::array<PressLabel*, kListRows> rowNumbers_{};
    std::array<PressLabel*, kListRows> rowTexts_{};
    // The positions the page shows, "1  -  10".
    QLabel* pageRange_ = nullptr;
    QScrollBar* pageBar_ = nullptr;
    // Shows the page in the local time; its caption is the local location's name.
    QPushButton* localButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

// Opens the alarm list for alarms in the time of slot `alarmSlot` (a new alarm starts there).
void openAlarmList(Program& program, int alarmSlot);

} // namespace orvant
