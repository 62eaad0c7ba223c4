#pragma once
// "Alarms when closed": when ORVANT ends, its next alarm goes to the desktop's scheduler as a
// timer that starts ORVANT on the same data folder at the alarm's moment; the next start takes
// the timer back (ORVANT runs, and sets the next one when it ends again) and fires the alarm as
// any missed one. Without a user systemd the menu entry says so and cannot be chosen.

#include <QString>

namespace orvant {

class Program;

// Start-up: reads the choice and the timer last set, marks the menu entry, takes the timer back.
void startClosedAlarms(Program& program);
// The menu entry: the choice is kept at once.
void toggleAlarmsWhenClosed(Program& program);
// The end: hands the next alarm over when the choice is on. False when the desktop refused it
// and the user chose to keep ORVANT running for it.
bool handOverNextAlarm(Program& program);

// The timer's name for an alarm at `stamp`, from the data folder: one folder's timers never
// meet another's.
QString timerUnitName(const QString& dataDir, const QString& stamp);

} // namespace orvant
