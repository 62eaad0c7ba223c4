// The guard every data file write goes through: a damaged file is kept aside before it is first
// replaced, and a file that could not be kept aside or read is not replaced in that run.

#include "child_process.h"
#include "file_size_limit.h"
#include "storage/file_guard.h"
#include "support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace orvant;
using namespace orvant::test;

namespace {

const QByteArray kDamaged = "3\r\n\"Oslo\",1,2,0,0,1\r\n";

} // namespace

class FileGuardTest : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsKeptBeforeItsFirstReplacement();
    void fileThatCannotBeKeptIsNeverReplaced_data();
    void fileThatCannotBeKeptIsNeverReplaced();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void missingFileIsWritten();
    void forbiddenFileIsNeverReplaced();
};

void FileGuardTest::damagedFileIsKeptBeforeItsFirstReplacement() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.dat");
    QVERIFY(writeRaw(path, kDamaged));
    DataFileSafety safety;
    const ReadResult read = readGuarded(safety, path.toStdString());
    QVERIFY(read.ok);
    noteDamaged(safety, path.toStdString());

    QVERIFY(writeGuarded(safety, path.toStdString(), "1\r\n\"Oslo\",1,2,0,0,1\r\n").ok);
    QCOMPARE(readAll(path + ".damaged"), kDamaged);
    QCOMPARE(readAll(path), QByteArray("1\r\n\"Oslo\",1,2,0,0,1\r\n"));
    // Kept once: the next write must not put the good file in the damaged one's place.
    QVERIFY(writeGuarded(safety, path.toStdString(), "2\r\n").ok);
    QCOMPARE(readAll(path + ".damaged"), kDamaged);
    QCOMPARE(readAll(path), QByteArray("2\r\n"));
    QCOMPARE(entries(dir.path()), (QStringList{"orvant.dat", "orvant.dat.damaged"}));
}

void FileGuardTest::fileThatCannotBeKeptIsNeverReplaced_data() {
    QTest::addColumn<bool>("damagedIsDirectory"); // else the copy's write fails (file size limit)
    QTest::addColumn<QString>("reason");
    QTest::newRow(".damaged is a directory") << true << QString(std::strerror(EISDIR));
    QTest::newRow("no room for the copy") << false << QString(std::strerror(EFBIG));
}

void FileGuardTest::fileThatCannotBeKeptIsNeverReplaced() {
    QFETCH(bool, damagedIsDirectory);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, kDamaged));
    if (damagedIsDirectory) {
        QVERIFY(QDir(dir.path()).mkdir("orvant.alm.damaged"));
    }
    const QStringList before = entries(dir.path());
    DataFileSafety safety;
    noteDamaged(safety, path.toStdString());

    WriteResult first;
    {
        FileSizeLimit limit(damagedIsDirectory ? RLIM_INFINITY : 8);
        first = writeGuarded(safety, path.toStdString(), "0\r\n");
    }
    QVERIFY(!first.ok);
    QVERIFY(first.refused);
    const std::string expected = "it could not be kept as \"" + path.toStdString() +
                                 ".damaged\" (" + reason.toStdString() + ")";
    QCOMPARE(first.reason, expected);
    // Every later write of the file is refused for the same reason, with nothing in the way now.
    for (const char* bytes : {"0\r\n", ""}) {
        const WriteResult later = writeGuarded(safety, path.toStdString(), bytes);
        QVERIFY(later.refused);
        QCOMPARE(later.reason, expected);
    }
    QCOMPARE(readAll(path), kDamaged);
    QCOMPARE(entries(dir.path()), before);
    // Other files are written as ever.
    QVERIFY(writeGuarded(safety, dir.filePath("orvant.cfg").toStdString(), "x").ok);
}

void FileGuardTest::unreadableFileIsNeverReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
    QTest::newRow("too large") << "large";
}

void FileGuardTest::unreadableFileIsNeverReplaced() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    const QByteArray name = encoded(path);
    if (kind == "fifo") {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == "link") {
        // Never a link to a device here: a broken guard would replace it for the whole system.
        QVERIFY(::mkfifo(encoded(dir.filePath("pipe")).constData(), 0600) == 0);
        QVERIFY(::symlink("pipe", name.constData()) == 0);
    } else {
        QVERIFY(writeRaw(path, "x"));
        QVERIFY(::truncate(name.constData(), off_t(kMaxDataFileBytes) + 1) == 0);
    }
    struct stat before {};
    QVERIFY(::lstat(name.constData(), &before) == 0);
    DataFileSafety safety;
    const ReadResult read = readGuarded(safety, path.toStdString());
    QVERIFY(!read.ok);
    QVERIFY(!read.missing);

    const WriteResult written = writeGuarded(safety, path.toStdString(), "new");
    QVERIFY(written.refused);
    QCOMPARE(written.reason, "it could not be read (" + read.reason + ")");
    struct stat after {};
    QVERIFY(::lstat(name.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(entries(dir.path()).contains("orvant.cfg"), true);
    QCOMPARE(entries(dir.path()).size(), kind == "link" ? 2 : 1);
}

void FileGuardTest::missingFileIsWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    DataFileSafety safety;
    QVERIFY(readGuarded(safety, path.toStdString()).missing);
    noteDamaged(safety, path.toStdString()); // nothing there to keep: no reason to refuse
    QVERIFY(writeGuarded(safety, path.toStdString(), "new").ok);
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
}

// A file its reader may not read: in a child that is not root, in a folder it may write to, so
// that only the guard stands between the file and its replacement.
void FileGuardTest::forbiddenFileIsNeverReplaced() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(encoded(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, kDamaged));
    QVERIFY(::chmod(encoded(path).constData(), 0622) == 0);
    const std::string file = path.toStdString();
    const QByteArray report = runInChild(
        [&] {
            DataFileSafety safety;
            const ReadResult read = readGuarded(safety, file);
            const WriteResult written = writeGuarded(safety, file, "0\r\n");
            return read.reason + "; " + (written.refused ? "refused: " : "written: ") +
                   written.reason;
        },
        ChildRights::Unprivileged);
    const std::string denied = std::strerror(EACCES);
    QCOMPARE(report, QByteArray::fromStdString(denied + "; refused: it could not be read (" +
                                               denied + ")"));
    QCOMPARE(readAll(path), kDamaged);
}

QTEST_APPLESS_MAIN(FileGuardTest)
#include "test_file_guard.moc"
