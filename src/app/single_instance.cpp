#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvant {

namespace {

constexpr const char* kLockFileName = "orvant.lock";
constexpr char kRaiseRequest[] = "raise\n";

// The socket's address in the abstract namespace: a leading zero byte, then the name.
socklen_t abstractAddress(const QString& name, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8();
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, bytes.constData(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Anyone may connect to an abstract socket: only the same user's starts count.
bool peerIsThisUser(int peer) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : name_(serverName(dataDir)),
      lockPath_(QDir(dataDir).filePath(QString::fromLatin1(kLockFileName))) {}

SingleInstance::~SingleInstance() {
    release();
    notifier_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
    }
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
    const LockResult lock = takeLock();
    // Without a lock file (a read-only folder) the socket's name is the guard on this computer:
    // it is taken while its process runs.
    if (lock == LockResult::HeldElsewhere || !listen(std::move(raise))) {
        release();
        askHolderToComeForward();
        return Outcome::AlreadyHeld;
    }
    return lock == LockResult::Taken ? Outcome::First : Outcome::Unlockable;
}

SingleInstance::LockResult SingleInstance::takeLock() {
    // Twice at most: once more after a lock that named no live ORVANT was removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (makeLockFile()) {
            return LockResult::Taken;
        }
        const int error = errno;
        if (error != EEXIST) {
            lockProblem_ =
                QStringLiteral("the lock file \"%1\" cannot be made: %2")
                    .arg(lockPath_, error == EACCES || error == EPERM || error == EROFS
                                        ? QStringLiteral("the data folder cannot be written")
                                        : QStringLiteral("unknown error"));
            return LockResult::Unusable;
        }
        switch (holderOfLockFile()) {
        case Holder::Live:
            return LockResult::HeldElsewhere;
        case Holder::Unusable:
            return LockResult::Unusable;
        case Holder::Gone:
            break;
        }
    }
    lockProblem_ = QStringLiteral("the lock file \"%1\" could not be taken over").arg(lockPath_);
    return LockResult::Unusable;
}

bool SingleInstance::makeLockFile() {
    const QByteArray native = QFile::encodeName(lockPath_);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another start made the same file at the same moment and holds it already.
        ::close(fd);
        errno = EEXIST;
        return false;
    }
    // For people who look, as QLockFile writes it: the holder's process, program and host.
    const QByteArray holder =
        QByteArray::number(::getpid()) + "\norvant\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    [[maybe_unused]] const ssize_t written =
        ::write(fd, holder.constData(), static_cast<std::size_t>(holder.size()));
    lockFd_ = fd;
    return true;
}

void SingleInstance::release() {
    if (lockFd_ < 0) {
        return;
    }
    // Removed while still held, so that no later holder's file goes instead.
    ::unlink(QFile::encodeName(lockPath_).constData());
    ::close(lockFd_);
    lockFd_ = -1;
}

SingleInstance::Holder SingleInstance::holderOfLockFile() {
    const QString& path = lockPath_;
    const QByteArray native = QFile::encodeName(path);
    if (QFileInfo(path).isDir()) {
        lockProblem_ = QStringLiteral("\"%1\" is a directory, not a lock file").arg(path);
        return Holder::Unusable;
    }
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) {
            return Holder::Gone; // its holder has just ended
        }
        lockProblem_ = QStringLiteral("the lock file \"%1\" cannot be opened: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return Holder::Unusable;
    }
    Holder holder = Holder::Gone;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        holder = Holder::Live;
    } else if (::unlink(native.constData()) != 0 && errno != ENOENT) {
        // Removed while this process holds it, so that no new holder's file goes instead.
        lockProblem_ = QStringLiteral("the stale lock file \"%1\" cannot be removed: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        holder = Holder::Unusable;
    }
    ::close(fd);
    return holder;
}

bool SingleInstance::listen(std::function<void()> raise) {
    sockaddr_un address{};
    const socklen_t length = abstractAddress(name_, address);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0) {
        return true;
    }
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0) {
        const bool taken = errno == EADDRINUSE;
        ::close(listener_);
        listener_ = -1;
        // Otherwise the folder stays held; later starts just cannot bring this one forward.
        return !taken;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this, raise = std::move(raise)] {
                         int peer = -1;
                         while ((peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >=
                                0) {
                             const bool ask = peerIsThisUser(peer);
                             ::close(peer);
                             if (ask) {
                                 raise();
                             }
                         }
                     });
    return true;
}

void SingleInstance::askHolderToComeForward() const {
    sockaddr_un address{};
    const socklen_t length = abstractAddress(name_, address);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return;
    }
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        [[maybe_unused]] const ssize_t sent =
            ::send(socket, kRaiseRequest, sizeof kRaiseRequest - 1, MSG_NOSIGNAL);
    }
    ::close(socket);
}

} // namespace orvant
