// Moving the computer's clock: directly where the process has the right (clock_settime), else
// through the system's time service, which asks the user for the right when it has to.

#include "platform/desktop_platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

namespace orvant {

namespace {

// The service may wait for the user to give a password.
constexpr int kTimeServiceWaitMs = 120000;

bool stepDirectly(double seconds, int& error) {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        error = errno;
        return false;
    }
    const auto whole = static_cast<time_t>(std::floor(seconds));
    const auto nanos = static_cast<long>(std::lround((seconds - std::floor(seconds)) * 1e9));
    now.tv_sec += whole;
    now.tv_nsec += nanos;
    if (now.tv_nsec >= 1000000000L) {
        now.tv_sec += 1;
        now.tv_nsec -= 1000000000L;
    }
    if (clock_settime(CLOCK_REALTIME, &now) != 0) {
        error = errno;
        return false;
    }
    return true;
}

ClockChange stepThroughTimeService(double seconds) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    // Microseconds added to the present time (relative), asking for the right if need be.
    call << static_cast<qint64>(std::llround(seconds * 1e6)) << true << true;
    call.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply =
        QDBusConnection::systemBus().call(call, QDBus::Block, kTimeServiceWaitMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return {false, reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage()};
    }
    return {true, {}};
}

} // namespace

ClockChange DesktopPlatform::stepClock(double seconds) {
    int error = 0;
    if (stepDirectly(seconds, error)) {
        return {true, {}};
    }
    if (error != EPERM) {
        return {false, QString::fromLocal8Bit(std::strerror(error))};
    }
    return stepThroughTimeService(seconds);
}

} // namespace orvant
