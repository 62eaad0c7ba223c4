#pragma once
// A window that shows the alarm table while it is in memory, and from whose lines the alarm
// setup opens: the alarm list of a location's time, and the list of every alarm. The setup and
// the alarm watch tell it when they have changed the table.

namespace orvant {

class Program;

class AlarmListView {
public:
    // The table changed (an alarm was deleted, or alarms rang): the lines show it again.
    virtual void showTable() = 0;
    // Set Alarm stored the alarm of the setup opened from this list.
    virtual void showStored() = 0;
    // The table differs from the file: closing the list writes it.
    virtual void noteTableEdited() = 0;

protected:
    AlarmListView() = default;
    ~AlarmListView() = default;
    AlarmListView(const AlarmListView&) = default;
    AlarmListView& operator=(const AlarmListView&) = default;
};

// The list that holds the table now, if one is open.
AlarmListView* openAlarmListView(Program& program);

// Opening a list: the watch learns that a window holds the table, the editing windows' flag
// rises, and the file is read.
void beginAlarmTableView(Program& program);
// Closing it with the table edited: the file is written, the pending copies taken and a watch
// pass run, again as long as a pass changes the table. The table stays for the run.
void endAlarmTableView(Program& program, bool& edited);
// Once the list is gone: the watch runs freely again and the main window redoes its minute.
void afterAlarmTableView(Program& program);

} // namespace orvant
