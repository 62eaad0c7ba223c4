#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <unistd.h>

namespace orvant {

namespace {

constexpr const char* kLockFileName = "orvant.lock";
constexpr const char* kRaiseRequest = "raise\n";
constexpr int kSocketWaitMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : name_(serverName(dataDir)),
      lock_(QDir(dataDir).filePath(QString::fromLatin1(kLockFileName))) {
    // Only a holder that has gone makes the lock stale, however long a run lasts.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::serverName(const QString& dataDir) {
    const QString canonical = QFileInfo(dataDir).canonicalFilePath();
    const QByteArray digest =
        QCryptographicHash::hash(
            (canonical.isEmpty() ? QDir(dataDir).absolutePath() : canonical).toUtf8(),
            QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("orvant-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

SingleInstance::Outcome SingleInstance::acquire(std::function<void()> raise) {
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            askHolderToComeForward();
            return Outcome::AlreadyHeld;
        }
        lockProblem_ = lock_.error() == QLockFile::PermissionError
                           ? QStringLiteral("the data folder cannot be written")
                           : QStringLiteral("the lock file cannot be made");
        return Outcome::Unlockable;
    }
    // A socket left by a holder that crashed is in the way of a new one.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(name_)) {
        QObject::connect(&server_, &QLocalServer::newConnection, &server_,
                         [this, raise = std::move(raise)] {
                             while (QLocalSocket* peer = server_.nextPendingConnection()) {
                                 QObject::connect(peer, &QLocalSocket::disconnected, peer,
                                                  &QObject::deleteLater);
                                 raise();
                                 peer->disconnectFromServer();
                             }
                         });
    }
    return Outcome::First;
}

void SingleInstance::askHolderToComeForward() const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(kSocketWaitMs)) {
        socket.write(kRaiseRequest);
        socket.waitForBytesWritten(kSocketWaitMs);
        socket.disconnectFromServer();
    }
}

} // namespace orvant
