#pragma once
// One ORVANT per data folder, so that two processes never write the same files: a lock file in
// the folder, and a local socket through
// which a second start brings the first one forward. The socket is a plain Unix one in the
// abstract namespace (it goes with its process), so that no network library is loaded.

// The lock's holder keeps a file lock (flock) on it for its whole run: a lock file that nobody
// holds so names no live ORVANT on this computer, whatever it says (empty after a power loss,
// garbage, another host's, a process gone), and is taken over. As only the file lock counts,
// what the file says is not synced to the disk (a sync costs milliseconds of every start). One that
// cannot be used at all (a directory, no permission, a read-only folder) is reported, and the
// socket's name alone keeps a second ORVANT on this computer off the folder.

#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orvant {

class SingleInstance {
public:
    explicit SingleInstance(const QString& dataDir);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        First,       // this process holds the folder
        AlreadyHeld, // another ORVANT holds it and was asked to come forward
        Unlockable,  // the lock file cannot be made or used (a read-only folder, a directory of
                     // its name): only the socket guards the folder
    };
    // Takes the folder. `raise` runs whenever a later start asks this one to come forward.
    Outcome acquire(std::function<void()> raise);
    // Why the lock could not be made, with its path, for Outcome::Unlockable.
    QString lockProblem() const { return lockProblem_; }
    // Lets the folder go before the end (the program's end through exit()).
    void release();

    // The socket name for a data folder: the same folder, also spelt another way, gives the same
    // name; another folder or another user gives another.
    static QString serverName(const QString& dataDir);

private:
    enum class Holder { Live, Gone, Unusable };
    enum class LockResult { Taken, HeldElsewhere, Unusable };
    LockResult takeLock();
    // Makes the lock file and holds it; false, with errno, when the file cannot be made.
    bool makeLockFile();
    Holder holderOfLockFile();
    void askHolderToComeForward() const;
    // False when another process has the socket's name: an ORVANT runs on the folder.
    bool listen(std::function<void()> raise);

    QString name_;
    QString lockPath_;
    int lockFd_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QString lockProblem_;
};

} // namespace orvant
