#include "platform/systemd_timer.h"

namespace orvant {

QStringList sessionVariables(const QProcessEnvironment& environment) {
    QStringList variables;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"}) {
        const QString key = QString::fromLatin1(name);
        const QString value = environment.value(key);
        if (!value.isEmpty()) {
            variables << key + QLatin1Char('=') + value;
        }
    }
    return variables;
}

QString systemdCommandArgument(const QString& argument) {
    QString escaped = argument;
    escaped.replace(QLatin1Char('$'), QStringLiteral("$$"));
    return escaped;
}

QStringList systemdRunArguments(const TimedStart& start, const QStringList& sessionVariables) {
    QStringList arguments{
        QStringLiteral("--user"),
        QStringLiteral("--unit=") + start.unit,
        QStringLiteral("--description=ORVANT alarm"),
        QStringLiteral("--on-calendar=") + start.onCalendar,
        QStringLiteral("--timer-property=Persistent=true"),
        QStringLiteral("--timer-property=AccuracySec=1s"),
        // A service that failed would otherwise stay loaded under its name.
        QStringLiteral("--collect"),
        // Programs the user starts from this ORVANT outlive it, as from one started by hand.
        QStringLiteral("--property=KillMode=process"),
    };
    for (const QString& variable : sessionVariables) {
        arguments << QStringLiteral("--setenv=") + variable;
    }
    // The program is the path systemd executes, which it does not expand; only its arguments.
    arguments << start.program;
    for (const QString& argument : start.arguments) {
        arguments << systemdCommandArgument(argument);
    }
    return arguments;
}

QStringList timerStopArguments(const QString& unit) {
    return {QStringLiteral("--user"), QStringLiteral("stop"), unit + QStringLiteral(".timer")};
}

} // namespace orvant
