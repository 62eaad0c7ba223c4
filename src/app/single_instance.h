#pragma once
// One ORVANT per data folder, so that two processes never write the same files: a lock file in
// the folder (stale once its process has gone, after a crash too), and a local socket through
// which a second start brings the first one forward. The socket is a plain Unix one in the
// abstract namespace (it goes with its process), so that no network library is loaded.

#include <QLockFile>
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
        Unlockable,  // the lock file cannot be made (a read-only folder): run unguarded
    };
    // Takes the folder. `raise` runs whenever a later start asks this one to come forward.
    Outcome acquire(std::function<void()> raise);
    // Why the lock could not be made, for Outcome::Unlockable.
    QString lockProblem() const { return lockProblem_; }

    // The socket name for a data folder: the same folder, also spelt another way, gives the same
    // name; another folder or another user gives another.
    static QString serverName(const QString& dataDir);

private:
    void askHolderToComeForward() const;
    void listen(std::function<void()> raise);

    QString name_;
    QLockFile lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QString lockProblem_;
};

} // namespace orvant
