// The computer's sleep as logind announces it on the system bus: PrepareForSleep(true) just
// before, PrepareForSleep(false) after the wake.

#include "platform/desktop_platform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QObject>

namespace orvant {

namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");

// Turns the bus signal into a plain function call. The object has to stay alive for as long as
// announcements are wanted, since Qt drops the connection with its receiver.
class SleepAnnouncements : public QObject {
    Q_OBJECT
public:
    explicit SleepAnnouncements(std::function<void(bool)> changed) : changed_(std::move(changed)) {}

    bool listen() {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected() || bus.interface() == nullptr) {
            return false;
        }
        // A signal can be subscribed to under a name that nobody owns, so a successful connect
        // alone would not show that logind is there.
        const QDBusReply<bool> there = bus.interface()->isServiceRegistered(kLogin);
        if (!there.isValid() || !there.value()) {
            return false;
        }
        return bus.connect(kLogin, QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"),
                           QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    }

public slots:
    void prepareForSleep(bool asleep) { changed_(asleep); }

private:
    std::function<void(bool)> changed_;
};

} // namespace

bool DesktopPlatform::watchSleep(std::function<void(bool asleep)> changed) {
    auto watch = std::make_unique<SleepAnnouncements>(std::move(changed));
    if (!watch->listen()) {
        return false;
    }
    // Kept only once listening has succeeded; a later successful call replaces the earlier watch
    // and ends it, while a failed one leaves it in place.
    sleepWatch_ = std::move(watch);
    return true;
}

} // namespace orvant

#include "sleep_announcements.moc"
