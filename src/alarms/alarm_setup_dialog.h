#pragma once
// The alarm setup "Alarm Setup": one alarm's location (among the twenty slots' names), its date
// and time on that location's clock, and its message, with the local time it will ring at
// previewed as the controls move. Set Alarm stores it in its place in the table, Delete Alarm
// removes it; the table reaches the file when the alarm list closes.

#include "alarms/alarm_offsets.h"
#include "program/alarm_hold.h"
#include "program/alarm_record.h"

#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvant {

class AlarmChoices;
class AlarmListView;
class ClickLabel;
class Program;
class UpDownBar;

class AlarmSetupDialog : public QDialog {
    Q_OBJECT
public:
    AlarmSetupDialog(Program& program, AlarmListView& list, QWidget* parent);
    ~AlarmSetupDialog() override;

    // 1 for a new alarm, 0 while a stored alarm is shown (its location text cannot be typed).
    int newAlarmMode = 1;
    std::string chosenLocationText;
    SerialDate editAlarmTime = 0;
    double editAlarmOffset = 0;

    // The opening steps; the dialog then shows, modal.
    void load();
    // A location chosen from the list: its present time goes into the controls.
    void chooseLocation(int slot);
    void previewLocalAlarm();
    void clickSetAlarm();
    void clickDeleteAlarm();
    void clickCalendar();
    // The watch waits until the dialog closes, or has stored or deleted its alarm.
    void holdAlarms();

    void done(int result) override; // closing in any way

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    SerialDate timeFromControls() const;
    void setControls(SerialDate time);
    void refreshLabels();
    void locationTextEdited(const QString& text);
    void locationTypingEnded();
    OffsetSource locationSource();
    // The zone the alarm's location follows; empty when it follows its rule.
    std::string locationZone() const;
    double locationOffsetAt(SerialDate t);
    // The local zone's offset in force at the GMT moment `gmt`.
    double localOffsetAt(SerialDate gmt);

    Program& program_;
    AlarmListView& list_;
    // The stored alarm as the dialog opened on it (empty for a new one): its location serves
    // while no entry of the list is chosen, also once the alarm has rung and left the table.
    AlarmRecord opened_;
    // An entry of the location list stands in the box (chosen, or typed to the letter).
    bool entrySelected_ = false;
    bool settingControls_ = false;
    bool settingText_ = false;
    bool closed_ = false;
    std::optional<AlarmHold> alarmHold_;

    QComboBox* locationChooser_ = nullptr;
    // The alarm's date and time on its location's clock, each shown beside its bar.
    QLabel* alarmDay_ = nullptr;
    QLabel* alarmMonth_ = nullptr;
    QLabel* alarmYear_ = nullptr;
    QLabel* alarmHour_ = nullptr;
    QLabel* alarmMinute_ = nullptr;
    UpDownBar* dayBar_ = nullptr;
    UpDownBar* monthBar_ = nullptr;
    UpDownBar* yearBar_ = nullptr; // the year minus 1900
    UpDownBar* hourBar_ = nullptr;
    UpDownBar* minuteBar_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    // The local time the alarm rings at, shown by a click on the label beside it.
    QLabel* localAlarmTime_ = nullptr;
    ClickLabel* localAlarmButton_ = nullptr;
    QPushButton* calendarButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* setButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // How the alarm repeats and sounds.
    AlarmChoices* choices_ = nullptr;
};

// Opens the setup over `parent` for the alarm at `position` of the table, or for a new alarm when
// that lies past its end; the watch waits while it is open when the alarm is one of the pending
// six.
AlarmSetupDialog* openAlarmSetup(Program& program, AlarmListView& list, QWidget* parent,
                                 int position);

} // namespace orvant
