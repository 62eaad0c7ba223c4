// One ORVANT per data folder: the real executable started twice, after a clean end and after a
// crash, and the lock and socket it uses, in one process.

#include "app/single_instance.h"
#include "locations/city_list.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvant;

namespace {

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Every data file, so that the program starts without a question.
void writeDataFolder(const QTemporaryDir& dir) {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    writeFile(dir.filePath("orvant.cfg"), configFileBytes(table, setup));
    writeFile(dir.filePath("orvant.ini"), layoutFileBytes(LayoutState{}, ""));
    writeFile(dir.filePath("orvant.alm"), "0\r\n");
    writeFile(dir.filePath("orvant.dat"), cityListFileBytes(defaultCityList()));
}

// `prefix` runs the program through another one (setpriv).
std::unique_ptr<QProcess> startOrvant(const QTemporaryDir& dir, const QStringList& prefix = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("XDG_RUNTIME_DIR");
    process->setProcessEnvironment(env);
    process->setReadChannel(QProcess::StandardError);
    const QStringList command =
        prefix + QStringList{QStringLiteral(ORVANT_BINARY), "--data-dir", dir.path()};
    process->start(command.front(), command.mid(1));
    process->waitForStarted(10000);
    return process;
}

// Root may write any file and folder: what is refused to a user is tried as nobody. The prefix
// that starts a program so (empty when not root), none when root has no setpriv.
constexpr uid_t kNobody = 65534;
std::optional<QStringList> asAUser() {
    if (::geteuid() != 0) {
        return QStringList{};
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        return std::nullopt;
    }
    return QStringList{setpriv, QStringLiteral("--reuid=%1").arg(kNobody),
                       QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups")};
}

// Gives the folder and its files to nobody, when the program is to run as nobody.
void giveToTheUser(const QTemporaryDir& dir, const QStringList& prefix) {
    if (prefix.isEmpty()) {
        return;
    }
    QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody) == 0);
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY(::chown(QFile::encodeName(dir.filePath(name)).constData(), kNobody, kNobody) == 0);
    }
}

// True when the process has taken the folder: its lock file is there and it still runs.
bool holdsFolder(QProcess& process, const QTemporaryDir& dir) {
    for (int i = 0; i < 100; ++i) {
        if (process.state() != QProcess::Running) {
            return false;
        }
        if (QFile::exists(dir.filePath("orvant.lock"))) {
            QTest::qWait(300); // and goes on running past its start-up
            return process.state() == QProcess::Running;
        }
        QTest::qWait(50);
    }
    return false;
}

void stop(QProcess& process, int signal) {
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondStartExitsAndTheFirstGoesOn();
    void aCrashedHolderLeavesNoLock_data();
    void aCrashedHolderLeavesNoLock();
    void secondStartAsksTheFirstToComeForward();
    void anotherUserCannotBringItForward();
    void badLockFile_data();
    void badLockFile();
    void badLockFileNeverBlocksTheProgram_data();
    void badLockFileNeverBlocksTheProgram();
    void readOnlyFolderStillOneOrvant();
    void serverNames();
};

namespace {

enum class BadLock { Empty, Garbage, OtherHost, ProcessGone, NoOrvant, Directory, NoPermission };

// The id of a process that has ended.
qint64 endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Leaves a lock of that kind at `path`, as QLockFile writes one: id, program, host.
void makeBadLock(BadLock kind, const QString& path) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const auto lockText = [](qint64 pid, const QByteArray& onHost) {
        return QByteArray::number(pid) + "\norvant\n" + onHost + "\n";
    };
    switch (kind) {
    case BadLock::Empty:
        writeFile(path, "");
        break;
    case BadLock::Garbage:
        writeFile(path, "\x7f\x01 not a lock\n\n\n");
        break;
    case BadLock::OtherHost: // a home copied from another computer, its holder a live id here
        writeFile(path, lockText(::getpid(), "elsewhere." + host).toStdString());
        break;
    case BadLock::ProcessGone:
        writeFile(path, lockText(endedProcess(), host).toStdString());
        break;
    case BadLock::NoOrvant: // the id taken again by another program after a restart
        writeFile(path, lockText(::getppid(), host).toStdString());
        break;
    case BadLock::Directory:
        QVERIFY(QDir().mkdir(path));
        break;
    case BadLock::NoPermission:
        writeFile(path, lockText(endedProcess(), host).toStdString());
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions{}));
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    }
}

void addBadLockRows() {
    QTest::addColumn<BadLock>("kind");
    QTest::addColumn<QString>("reason"); // empty: the lock is stale and taken over
    QTest::newRow("empty, after a power loss") << BadLock::Empty << QString();
    QTest::newRow("garbage") << BadLock::Garbage << QString();
    QTest::newRow("another host's") << BadLock::OtherHost << QString();
    QTest::newRow("its process gone") << BadLock::ProcessGone << QString();
    QTest::newRow("its id now another program's") << BadLock::NoOrvant << QString();
    QTest::newRow("a directory") << BadLock::Directory << QStringLiteral("is a directory");
    QTest::newRow("no permission") << BadLock::NoPermission << QStringLiteral("Permission denied");
}

// Root reads and writes any file: no lock is refused it.
bool permissionsHold(BadLock kind) {
    return kind != BadLock::NoPermission || ::geteuid() != 0;
}

} // namespace

Q_DECLARE_METATYPE(BadLock)

void SingleInstanceTest::badLockFile_data() {
    addBadLockRows();
}

void SingleInstanceTest::badLockFile() {
    QFETCH(BadLock, kind);
    QFETCH(QString, reason);
    if (!permissionsHold(kind)) {
        QSKIP("root reads and writes any file: no lock is refused");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("orvant.lock");
    makeBadLock(kind, path);
    SingleInstance instance(dir.path());
    const SingleInstance::Outcome outcome = instance.acquire([] {});
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (reason.isEmpty()) {
        QCOMPARE(outcome, SingleInstance::Outcome::First);
        // The file now names this process, as QLockFile reads it.
        qint64 pid = 0;
        QString host;
        QString app;
        QLockFile reader(path);
        QVERIFY(reader.getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, static_cast<qint64>(::getpid()));
        QCOMPARE(host, QSysInfo::machineHostName());
    } else {
        QCOMPARE(outcome, SingleInstance::Outcome::Unlockable);
        QVERIFY2(instance.lockProblem().contains(path), qPrintable(instance.lockProblem()));
        QVERIFY2(instance.lockProblem().contains(reason), qPrintable(instance.lockProblem()));
    }
}

// The real program: a stale lock is taken over, an unusable one is reported and the program runs.
void SingleInstanceTest::badLockFileNeverBlocksTheProgram_data() {
    addBadLockRows();
}

void SingleInstanceTest::badLockFileNeverBlocksTheProgram() {
    QFETCH(BadLock, kind);
    QFETCH(QString, reason);
    const std::optional<QStringList> user = asAUser();
    if (kind == BadLock::NoPermission && !user) {
        QSKIP("running as root without setpriv: no user to refuse the lock file to");
    }
    const QStringList prefix = kind == BadLock::NoPermission ? *user : QStringList{};
    QTemporaryDir dir;
    writeDataFolder(dir);
    makeBadLock(kind, dir.filePath("orvant.lock"));
    giveToTheUser(dir, prefix);
    auto orvant = startOrvant(dir, prefix);
    // The bad lock is there before the program starts, so its being there says nothing: wait
    // until the program has taken it over (it names the program's process) or said why not.
    QString said;
    const QByteArray pid = QByteArray::number(orvant->processId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += QString::fromUtf8(orvant->readAllStandardError());
            if (orvant->state() != QProcess::Running) {
                return true;
            }
            if (!reason.isEmpty()) {
                return said.contains(reason);
            }
            QFile lock(dir.filePath("orvant.lock"));
            return lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid;
        },
        20000));
    QVERIFY2(holdsFolder(*orvant, dir), qPrintable(said));
    stop(*orvant, SIGTERM);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    said += QString::fromUtf8(orvant->readAllStandardError());
    QVERIFY2(!said.contains("already running"), qPrintable(said));
    if (!reason.isEmpty()) {
        QVERIFY2(said.contains(dir.filePath("orvant.lock")) && said.contains(reason),
                 qPrintable(said));
    }
    QCOMPARE(orvant->exitCode(), 0);
}

void SingleInstanceTest::secondStartExitsAndTheFirstGoesOn() {
    QTemporaryDir dir;
    writeDataFolder(dir);
    auto first = startOrvant(dir);
    QVERIFY(holdsFolder(*first, dir));

    auto second = startOrvant(dir);
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(QString::fromUtf8(second->readAllStandardError()).contains("already running"));
    QCOMPARE(first->state(), QProcess::Running);

    // Another folder is another ORVANT.
    QTemporaryDir other;
    writeDataFolder(other);
    auto elsewhere = startOrvant(other);
    QVERIFY(holdsFolder(*elsewhere, other));
    stop(*elsewhere, SIGTERM);
    stop(*first, SIGTERM);
}

void SingleInstanceTest::aCrashedHolderLeavesNoLock_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << SIGKILL;
    QTest::newRow("aborted") << SIGABRT;
}

void SingleInstanceTest::aCrashedHolderLeavesNoLock() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    writeDataFolder(dir);
    auto first = startOrvant(dir);
    QVERIFY(holdsFolder(*first, dir));
    stop(*first, signal);
    QVERIFY(QFile::exists(dir.filePath("orvant.lock"))); // left behind, stale

    auto next = startOrvant(dir);
    QVERIFY2(holdsFolder(*next, dir), next->readAllStandardError().constData());
    stop(*next, SIGTERM);
}

void SingleInstanceTest::secondStartAsksTheFirstToComeForward() {
    QTemporaryDir dir;
    int raised = 0;
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire([&raised] { ++raised; }), SingleInstance::Outcome::First);

    // The second asks from a process of its own, as a real second start does.
    const pid_t child = ::fork();
    if (child == 0) {
        SingleInstance second(dir.path());
        const bool held = second.acquire([] {}) == SingleInstance::Outcome::AlreadyHeld;
        ::_exit(held ? 0 : 1);
    }
    QVERIFY(child > 0);
    QTRY_COMPARE_WITH_TIMEOUT(raised, 1, 10000);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// The socket's name holds the user id, but anyone who knows a name may connect to it: only the
// same user's request brings the holder forward. Requests are taken in their order, so once the
// second has been answered the first was seen and refused.
void SingleInstanceTest::anotherUserCannotBringItForward() {
    if (::getuid() != 0) {
        QSKIP("needs root to connect as another user");
    }
    QTemporaryDir dir;
    int raised = 0;
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire([&raised] { ++raised; }), SingleInstance::Outcome::First);
    const QByteArray name = SingleInstance::serverName(dir.path()).toUtf8();
    auto connectAs = [&name](uid_t uid) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (uid != ::getuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0)) {
                ::_exit(2);
            }
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, name.constData(), static_cast<size_t>(name.size()));
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            const bool connected =
                ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
            ::_exit(connected ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    };
    QVERIFY(connectAs(65534));
    QVERIFY(connectAs(::getuid()));
    QTRY_COMPARE_WITH_TIMEOUT(raised, 1, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(raised, 1);
}

// A folder the user may only read: no lock file can be made, and the second start must still
// find the first.
void SingleInstanceTest::readOnlyFolderStillOneOrvant() {
    const std::optional<QStringList> user = asAUser();
    if (!user) {
        QSKIP("running as root without setpriv: no unprivileged user to start as");
    }
    QTemporaryDir dir;
    writeDataFolder(dir);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
    giveToTheUser(dir, *user);
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    const auto start = [&dir, &user] { return startOrvant(dir, *user); };
    auto first = start();
    // It says that the folder has no lock, and goes on running.
    QTRY_VERIFY_WITH_TIMEOUT(first->state() != QProcess::Running ||
                                 first->peek(1 << 16).contains("cannot make sure"),
                             10000);
    const QByteArray said = first->readAllStandardError();
    QVERIFY2(first->state() == QProcess::Running, said.constData());
    QVERIFY2(said.contains("orvant.lock"), said.constData());
    QVERIFY(!QFile::exists(dir.filePath("orvant.lock")));

    auto second = start();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(QString::fromUtf8(second->readAllStandardError()).contains("already running"));
    QCOMPARE(first->state(), QProcess::Running);
    stop(*first, SIGTERM);
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
}

void SingleInstanceTest::serverNames() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("data");
    const QString plain = dir.filePath("data");
    QCOMPARE(SingleInstance::serverName(plain + "/."), SingleInstance::serverName(plain));
    QCOMPARE(SingleInstance::serverName(dir.filePath("./data/")),
             SingleInstance::serverName(plain));
    QVERIFY(SingleInstance::serverName(dir.path()) != SingleInstance::serverName(plain));
    QVERIFY(QFile::link(plain, dir.filePath("link")));
    QCOMPARE(SingleInstance::serverName(dir.filePath("link")), SingleInstance::serverName(plain));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
