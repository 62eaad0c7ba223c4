// Noticing that the computer's zone changed while ORVANT runs: the zone file /etc/localtime is
// replaced (a link put in its place, as the time service and the distribution's tools do), or
// the system's time service announces a new zone on the system bus. Either only says "look
// again"; what the zone is now is read afresh by the caller.

#include "platform/desktop_platform.h"

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>

namespace orvant {

namespace {

constexpr const char* kZoneFile = "/etc/localtime";
constexpr const char* kZoneFolder = "/etc";

class ComputerZoneWatch : public QObject {
    Q_OBJECT
public:
    explicit ComputerZoneWatch(std::function<void()> changed) : changed_(std::move(changed)) {
        // The folder too: a file replaced by rename leaves the watch on the old one behind.
        watcher_.addPath(QString::fromLatin1(kZoneFolder));
        watcher_.addPath(QString::fromLatin1(kZoneFile));
        connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ComputerZoneWatch::look);
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ComputerZoneWatch::look);
        QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.timedate1"),
                                             QStringLiteral("/org/freedesktop/timedate1"),
                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"), this,
                                             SLOT(look()));
    }

public slots:
    void look() {
        if (!watcher_.files().contains(QString::fromLatin1(kZoneFile))) {
            watcher_.addPath(QString::fromLatin1(kZoneFile)); // the new file, after a rename
        }
        changed_();
    }

private:
    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
};

} // namespace

void DesktopPlatform::watchComputerZone(std::function<void()> changed) {
    zoneWatch_ = std::make_unique<ComputerZoneWatch>(std::move(changed));
}

} // namespace orvant

#include "computer_zone_watch.moc"
