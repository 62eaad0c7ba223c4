#include "byte_text.h"
#include "storage/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace orvant;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<cannot open>";
    }
    return file.readAll();
}

bool writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// Files larger than `limit` bytes cannot be written while it lives (root included).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private slots:
    void createsFile();
    void replacesWholeFile();
    void keepsPermissions();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void failedWriteOfTooLargeFile();
    void keepDamagedCopiesBytes();
    void keepDamagedWithoutFile();
};

void AtomicFileTest::createsFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    const mode_t previousMask = ::umask(022);
    const WriteResult result = writeFileAtomically(path.toStdString(), "abc\r\n");
    ::umask(previousMask);
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(readAll(path), QByteArray("abc\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
    // Created as any new file would be, not private to the owner.
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
}

void AtomicFileTest::replacesWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    QVERIFY(writeRaw(path, QByteArray(5000, 'x')));
    const std::string shorter = "\"London\",0,0,0,0,2\r\n";
    const WriteResult result = writeFileAtomically(path.toStdString(), shorter);
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(readAll(path), toBytes(shorter));
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
}

void AtomicFileTest::keepsPermissions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.alm");
    QVERIFY(writeRaw(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(writeFileAtomically(path.toStdString(), "new").ok);
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void AtomicFileTest::failureKeepsOldFile_data() {
    QTest::addColumn<QString>("target"); // relative to the temporary directory
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory missing")
        << "missing/orvant.cfg" << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("directory in place of the file")
        << "orvant.cfg" << QString::fromLocal8Bit(std::strerror(EISDIR));
}

void AtomicFileTest::failureKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A directory "orvant.cfg" holding a file stands where the file should be replaced.
    QVERIFY(QDir(dir.path()).mkdir("orvant.cfg"));
    QVERIFY(writeRaw(dir.filePath("orvant.cfg/inside"), "kept\r\n"));
    QVERIFY(writeRaw(dir.filePath("orvant.dat"), "\"Paris\",1,2,0,0,1\r\n"));
    const QStringList before = entries(dir.path());

    const WriteResult result = writeFileAtomically(dir.filePath(target).toStdString(), "new");
    QVERIFY(!result.ok);
    QVERIFY(!result);
    QCOMPARE(QString::fromStdString(result.reason), reason);
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(entries(dir.filePath("orvant.cfg")), QStringList{"inside"});
    QCOMPARE(readAll(dir.filePath("orvant.cfg/inside")), QByteArray("kept\r\n"));
    QCOMPARE(readAll(dir.filePath("orvant.dat")), QByteArray("\"Paris\",1,2,0,0,1\r\n"));
}

// The write itself fails half-way: the old file must not be touched and no part written stays.
void AtomicFileTest::failedWriteOfTooLargeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    const QByteArray old = "\"Old\",1.5,2.5,0,0,1\r\n";
    QVERIFY(writeRaw(path, old));

    WriteResult result;
    {
        FileSizeLimit limit(1000);
        result = writeFileAtomically(path.toStdString(), std::string(50000, 'n'));
    }
    QVERIFY(!result.ok);
    QCOMPARE(QString::fromStdString(result.reason), QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readAll(path), old);
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
}

void AtomicFileTest::keepDamagedCopiesBytes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.alm");
    const QByteArray damaged("\"half\",1\r\n\"cut\xFC\0x", 17);
    QVERIFY(writeRaw(path, damaged));
    QVERIFY(writeRaw(path + ".damaged", "an older damaged file, longer than the new one"));

    const WriteResult result = keepDamagedFile(path.toStdString());
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(readAll(path + ".damaged"), damaged);
    QCOMPARE(readAll(path), damaged);
    QCOMPARE(entries(dir.path()), (QStringList{"orvant.alm", "orvant.alm.damaged"}));
}

void AtomicFileTest::keepDamagedWithoutFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WriteResult result = keepDamagedFile(dir.filePath("orvant.alm").toStdString());
    QVERIFY(result.ok);
    QVERIFY(entries(dir.path()).isEmpty());
}

QTEST_APPLESS_MAIN(AtomicFileTest)
#include "test_atomic_file.moc"
