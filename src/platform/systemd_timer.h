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

// One argument of the started command as systemd must be given it to pass it on unchanged.
// systemd-run hands the command over as a list of words, so systemd.syntax(7) quoting,
// backslashes and ";" are never parsed, and specifiers are resolved only when unit files are
// loaded (systemd.unit(5), "Specifiers"): "%" reaches the program as it is. But the service
// manager expands "$NAME" and "${NAME}" in every argument when it starts the command, and "$$"
// stands for "$" (systemd.service(5), "Command lines"; systemd-run(1), "Return value" example).
QString systemdCommandArgument(const QString& argument);

// systemctl's arguments that remove the timer.
QStringList timerStopArguments(const QString& unit);

} // namespace orvant
