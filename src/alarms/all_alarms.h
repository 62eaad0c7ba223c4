#pragma once
// The list of every alarm, one line each in the order they ring: the location, the time on its
// clock, the local time, the message and how it repeats. A line opens the alarm setup for its
// alarm, from the keys (arrows and Return) or by a double-click.

#include "alarms/alarm_list_view.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace orvant {

class Program;

class AllAlarmsDialog : public QDialog, public AlarmListView {
    Q_OBJECT
public:
    enum Column { Location, LocationTime, LocalTime, Message, Repeat, ColumnCount };

    AllAlarmsDialog(Program& program, QWidget* parent);

    // The table differs from the file: Done writes it.
    bool listEdited = false;

    // Reads the table and shows the list, modal, with its first line chosen.
    void load();
    // The alarm setup for the alarm on `line` (0-based).
    void openLine(int line);
    void clickDone();

    void showTable() override;
    void showStored() override;
    void noteTableEdited() override;

    void reject() override; // leaving the list in any way is Done

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLines();
    void unload();

    Program& program_;
    bool closing_ = false;

    // One line for each alarm, in the order they ring.
    QTreeWidget* alarmLines_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

// Opens the list of every alarm over the main window.
void openAllAlarms(Program& program);

} // namespace orvant
