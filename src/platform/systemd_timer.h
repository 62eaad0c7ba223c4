#pragma once
// The command lines that hand a timer to the user's systemd and take it back. Kept apart from
// running them, so that what the desktop is asked can be checked without a desktop.

#include "platform/platform.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace orvant {

// The variables of the graphical session, as "NAME=value", that the started program needs to
// find the display: the user's systemd may not have them in its own environment.
QStringList sessionVariables(const QProcessEnvironment& environment);

// systemd-run's arguments for a transient timer that starts the program once, at the calendar
// moment, also after a sleep or a stop of the computer over it (Persistent=true), to the second
// rather than systemd's default minute of slack. No shell sees any of it.
QStringList systemdRunArguments(const TimedStart& start, const QStringList& sessionVariables);

// systemctl's arguments that remove the timer.
QStringList timerStopArguments(const QString& unit);

} // namespace orvant
