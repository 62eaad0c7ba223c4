// The guard every data file write goes through: a damaged file is kept aside before it is first
// replaced, and a file that could not be kept aside or read is not replaced in that run.

#include "storage/file_guard.h"
#include "support/child_process_runner.h"
#include "support/file_size_limit_fixture.h"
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
    void earlierCopiesAreNeverReplaced_data();
    void earlierCopiesAreNeverReplaced();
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

void FileGuardTest::earlierCopiesAreNeverReplaced_data() {
    // What is there before: "f:NAME" a file, "d:NAME" a directory, "l:NAME" a dangling link.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("keptAs");
    QTest::newRow("nothing") << QStringList{} << "orvant.alm.damaged";
    QTest::newRow("a copy of an earlier run")
        << QStringList{"f:orvant.alm.damaged"} << "orvant.alm.damaged.2";
    QTest::newRow("two earlier copies")
        << QStringList{"f:orvant.alm.damaged", "f:orvant.alm.damaged.2"} << "orvant.alm.damaged.3";
    QTest::newRow("a gap is filled")
        << QStringList{"f:orvant.alm.damaged", "f:orvant.alm.damaged.3"} << "orvant.alm.damaged.2";
    QTest::newRow("a directory in the way")
        << QStringList{"d:orvant.alm.damaged"} << "orvant.alm.damaged.2";
    QTest::newRow("a dangling link in the way")
        << QStringList{"l:orvant.alm.damaged"} << "orvant.alm.damaged.2";
}

// Each damaged file is kept under a name of its own: what an earlier run kept, or anything else
// of that name, stays exactly as it was.
void FileGuardTest::earlierCopiesAreNeverReplaced() {
    QFETCH(QStringList, before);
    QFETCH(QString, keptAs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, kDamaged));
    QStringList names;
    for (const QString& entry : before) {
        const QString name = entry.mid(2);
        names << name;
        if (entry.startsWith("f:")) {
            QVERIFY(writeRaw(dir.filePath(name), "earlier copy " + name.toUtf8()));
        } else if (entry.startsWith("d:")) {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else {
            QVERIFY(::symlink("elsewhere/gone", encoded(dir.filePath(name)).constData()) == 0);
        }
    }
    DataFileSafety safety;
    QVERIFY(readGuarded(safety, path.toStdString()).ok);
    noteDamaged(safety, path.toStdString());
    QVERIFY(writeGuarded(safety, path.toStdString(), "0\r\n").ok);

    QCOMPARE(readAll(dir.filePath(keptAs)), kDamaged);
    QCOMPARE(QString::fromStdString(safety.kept.at(path.toStdString())), dir.filePath(keptAs));
    for (const QString& entry : before) {
        const QString name = entry.mid(2);
        if (entry.startsWith("f:")) {
            QCOMPARE(readAll(dir.filePath(name)), "earlier copy " + name.toUtf8());
        }
    }
    QVERIFY(entries(dir.filePath("elsewhere")).isEmpty()); // the link was not written through
    names << "elsewhere"
          << "orvant.alm" << keptAs;
    names.sort();
    QCOMPARE(entries(dir.path()), names);
    QCOMPARE(readAll(path), QByteArray("0\r\n"));
}

// The copy cannot be written (no room for it): the file is held, for this run.
void FileGuardTest::fileThatCannotBeKeptIsNeverReplaced() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, kDamaged));
    const QStringList before = entries(dir.path());
    DataFileSafety safety;
    noteDamaged(safety, path.toStdString());

    WriteResult first;
    {
        FileSizeLimit limit(8);
        first = writeGuarded(safety, path.toStdString(), "0\r\n");
    }
    QVERIFY(!first.ok);
    QVERIFY(first.refused);
    const std::string expected = "it could not be kept as \"" + path.toStdString() +
                                 ".damaged\" (" + std::strerror(EFBIG) + ")";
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
