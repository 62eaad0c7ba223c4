// One timer handed to a real user systemd and taken back, where one runs; skipped (exit 77)
// with a word why where none does. The timer would start /bin/true in 2099: nothing runs.

#include "platform/desktop_platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

namespace {

// Differs from the 0 and 1 that main otherwise returns, so a skip counts as neither a pass nor a
// failure.
constexpr int kSkipped = 77;

// Returns trimmed standard output alone; the exit status and error text are dropped, so a
// systemctl that cannot start yields an empty string.
QString systemctl(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

int fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    orvant::DesktopPlatform platform;
    const orvant::SchedulerCheck check = platform.userScheduler();
    if (!check.available) {
        std::printf("SKIP: %s, so no timer can be handed over here\n", qPrintable(check.reason));
        return kSkipped;
    }
    // The process id keeps the unit names of runs going on at the same time apart.
    const QString unit = QStringLiteral("orvant-check-%1").arg(::getpid());
    const orvant::SchedulerResult set = platform.scheduleStart(
        {unit, QStringLiteral("2099-01-01 00:00:00 UTC"), QStringLiteral("/bin/true"), {}});
    if (!set.done) {
        std::fprintf(stderr, "systemd-run: %s\n", qPrintable(set.error));
        return fail("the timer was not made");
    }
    // Read while the timer still exists, since the cancelling below removes what is asked about.
    const QString calendar =
        systemctl({QStringLiteral("show"), QStringLiteral("--property=TimersCalendar"),
                   unit + QStringLiteral(".timer")});
    std::printf("%s\n", qPrintable(calendar));
    // Compared as text within a longer property value, so this must stay spelled as in the request
    // above, time zone included.
    const bool rightMoment = calendar.contains(QStringLiteral("2099-01-01 00:00:00 UTC"));
    // Cancelled before any result is judged, so that a failed check below does not return with the
    // timer still set.
    const orvant::SchedulerResult removed = platform.cancelStart(unit);
    // The second call finds the unit already gone and must still report done.
    const orvant::SchedulerResult again = platform.cancelStart(unit);
    const QString state = systemctl({QStringLiteral("is-active"), unit + QStringLiteral(".timer")});
    if (!rightMoment) {
        return fail("the timer does not wait for its moment");
    }
    if (!removed.done || !again.done) {
        return fail("the timer could not be taken back, or a gone one counted as an error");
    }
    if (state == QStringLiteral("active")) {
        return fail("the timer is still there");
    }
    std::printf("PASS: %s was made and taken back\n", qPrintable(unit));
    return 0;
}
