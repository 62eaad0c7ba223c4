/*
 * Runs systemd's command-line tools to set and remove timers, and works out the session's
 * autostart folder. Scheduling and cancelling both go through runToEnd, which blocks until the
 * tool ends or a wait runs out, and turn its Finished into a result that carries the reason for a
 * failure. The availability check starts no process, and scheduling does not repeat it.
 */
#include "platform/desktop_platform.h"
#include "platform/systemd_timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvant {

namespace {

// Each wait in runToEnd has this limit to itself: starting, finishing and ending after a kill can
// add up to 3 x 15000 ms, 45 seconds of a blocked caller.
constexpr int kCommandWaitMs = 15000;
// systemctl's status for a unit that is not loaded: the timer is gone already.
constexpr int kUnitNotLoaded = 5;

// ran means the program exited by itself, with whatever status, and exitCode counts only then.
// error is filled even after status 0, so success must be read from ran and exitCode, not from an
// empty error.
struct Finished {
    bool ran = false;
    int exitCode = -1;
    QString error;
};

// Runs a program to its end, without a shell; its own words on failure.
Finished runToEnd(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kCommandWaitMs)) {
        return {false, -1, process.errorString()};
    }
    if (!process.waitForFinished(kCommandWaitMs)) {
        process.kill();
        // A QProcess should not be destroyed while its program still runs, so the killed one is
        // waited for.
        process.waitForFinished(kCommandWaitMs);
        return {false, -1,
                QCoreApplication::translate("DesktopScheduler", "%1 did not finish").arg(program)};
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit) {
        return {false, -1,
                QCoreApplication::translate("DesktopScheduler", "%1 stopped unexpectedly")
                    .arg(program)};
    }
    return {true, process.exitCode(),
            said.isEmpty()
                ? QCoreApplication::translate("DesktopScheduler", "%1 ended with status %2")
                      .arg(program)
                      .arg(process.exitCode())
                : said};
}

} // namespace

SchedulerCheck DesktopPlatform::userScheduler() {
    for (const char* tool : {"systemd-run", "systemctl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return {false, QCoreApplication::translate("DesktopScheduler", "%1 is not installed")
                               .arg(QString::fromLatin1(tool))};
        }
    }
    // The user's systemd listens on this socket while it runs; asking it would cost a process
    // at every start.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/systemd/private"))) {
        return {false,
                QCoreApplication::translate("DesktopScheduler", "no user systemd is running")};
    }
    return {true, {}};
}

SchedulerResult DesktopPlatform::scheduleStart(const TimedStart& start) {
    const Finished run = runToEnd(
        QStringLiteral("systemd-run"),
        systemdRunArguments(start, sessionVariables(QProcessEnvironment::systemEnvironment())));
    if (run.ran && run.exitCode == 0) {
        return {true, {}};
    }
    return {false, run.error};
}

SchedulerResult DesktopPlatform::cancelStart(const QString& unit) {
    const Finished run = runToEnd(QStringLiteral("systemctl"), timerStopArguments(unit));
    if (run.ran && (run.exitCode == 0 || run.exitCode == kUnitNotLoaded)) {
        return {true, {}};
    }
    return {false, run.error};
}

QString DesktopPlatform::autostartFolder() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative value falls through to the default: "/home/u/cfg" gives
    // /home/u/cfg/autostart, "cfg" is ignored.
    if (config.startsWith(QLatin1Char('/'))) {
        return config + QStringLiteral("/autostart");
    }
    return QDir::homePath() + QStringLiteral("/.config/autostart");
}

} // namespace orvant
