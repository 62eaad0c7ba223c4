// Reading a data file whole: what counts as missing, what cannot be read and why, and that no
// FIFO, device or huge file holds the reader up.

#include "storage/data_file_read.h"
#include "support/child_process_runner.h"
#include "support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvant;
using namespace orvant::test;

namespace {

// A file of `size` bytes of which only the first few are stored (a hole after them).
bool makeSparse(const QString& path, off_t size) {
    QFile file(path);
    // The three bytes may still be in QFile's buffer when ftruncate sets the size. The destructor
    // then writes them at offset 0, inside that size, so the file comes out the same. The hole
    // reads as zeros.
    return file.open(QIODevice::WriteOnly) && file.write("7\r\n") == 3 &&
           ::ftruncate(file.handle(), size) == 0;
}

} // namespace

class DataFileReadTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void permissionDenied();
};

// No row has both ok and missing true. With both false the path exists but is refused, and reason
// must match word for word. A dangling link counts as missing, since opening it fails with ENOENT
// just as for no file at all.
void DataFileReadTest::kinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("regular file") << "regular" << true << false << "";
    QTest::newRow("empty file") << "empty" << true << false << "";
    QTest::newRow("no file") << "none" << false << true << QString(std::strerror(ENOENT));
    QTest::newRow("dangling link") << "dangling" << false << true << QString(std::strerror(ENOENT));
    QTest::newRow("link to a regular file") << "link" << true << false << "";
    QTest::newRow("directory") << "directory" << false << false << "not a regular file";
    QTest::newRow("FIFO without a writer") << "fifo" << false << false << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero" << false << false << "not a regular file";
    // The limit is inclusive: 67108864 bytes are read, 67108865 are refused.
    QTest::newRow("exactly 64 MiB") << "64MiB" << true << false << "";
    QTest::newRow("one byte more") << "64MiB+1" << false << false << "larger than 64 MiB";
}

void DataFileReadTest::kinds() {
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    QFETCH(bool, missing);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    // The length is given because the text holds a NUL: without it QByteArray would stop after 10
    // of the 12 bytes, and neither the NUL nor the 0xFF would be tested.
    const QByteArray content("\"Oslo\",1\r\n\0\xFF", 12);
    QByteArray expected;
    // Kind "none" matches no branch, so nothing is made at path. For each kind that must fail,
    // expected stays empty: a refused read has to hand back no bytes.
    if (kind == "regular" || kind == "link") {
        expected = content;
        QVERIFY(writeRaw(kind == "link" ? dir.filePath("elsewhere") : path, content));
        if (kind == "link") {
            QVERIFY(::symlink("elsewhere", encoded(path).constData()) == 0);
        }
    } else if (kind == "empty") {
        QVERIFY(writeRaw(path, {}));
    } else if (kind == "dangling") {
        QVERIFY(::symlink("gone", encoded(path).constData()) == 0);
    } else if (kind == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("orvant.cfg"));
    } else if (kind == "fifo") {
        QVERIFY(::mkfifo(encoded(path).constData(), 0600) == 0);
    } else if (kind == "zero") {
        QVERIFY(::symlink("/dev/zero", encoded(path).constData()) == 0);
    } else if (kind.startsWith("64MiB")) {
        const off_t size = off_t{64} * 1024 * 1024 + (kind.endsWith("+1") ? 1 : 0);
        QVERIFY(makeSparse(path, size));
        if (ok) {
            expected = QByteArray("7\r\n") + QByteArray(qsizetype(size - 3), '\0');
        }
    }

    // In a child first: a reader that blocks on the FIFO or reads /dev/zero for ever fails the
    // test instead of hanging it.
    const std::string file = path.toStdString();
    const QByteArray report = runInChild([&] {
        const ReadResult read = readDataFileBytes(file);
        return std::to_string(read.ok) + std::to_string(read.missing) + " " + read.reason;
    });
    // A bool becomes 1 or 0, so a regular file reports "10 " and a missing one "01 " with the
    // ENOENT text. A mismatch leaves the function here, before the read below could block this
    // process. That second read checks the contents, which the report leaves out.
    QCOMPARE(report, QByteArray::number(ok) + QByteArray::number(missing) + " " + reason.toUtf8());

    const ReadResult read = readDataFileBytes(file);
    QCOMPARE(read.ok, ok);
    QVERIFY(QByteArray::fromStdString(read.bytes) == expected);
}

// Run in a child that is not root, since root reads any file.
void DataFileReadTest::permissionDenied() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir lets only its owner in. Left so, the child could get EACCES from the folder,
    // and the test would pass without the file's own mode being tried.
    QVERIFY(::chmod(encoded(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, "0\r\n"));
    // No read bit for anyone, so it does not matter whether the child owns the file.
    QVERIFY(::chmod(encoded(path).constData(), 0200) == 0);
    const std::string file = path.toStdString();
    const QByteArray report = runInChild(
        [&] {
            const ReadResult read = readDataFileBytes(file);
            return std::string(read.ok ? "ok " : "failed ") +
                   (read.missing ? "missing " : "there ") + read.reason;
        },
        ChildRights::Unprivileged);
    QCOMPARE(report, QByteArray("failed there ") + std::strerror(EACCES));
}

QTEST_APPLESS_MAIN(DataFileReadTest)
#include "test_data_file_read.moc"
