// The configuration file with the user in the loop, when it cannot be read or kept aside: the
// question says why, and nothing replaces the file in that run.

#include "storage/config_file.h"
#include "storage/setup_loader.h"
#include "support/child_process_runner.h"
#include "support/file_size_limit_fixture.h"
#include "support/program_fixture.h"
#include "support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kQuestion = QStringLiteral("Config File ORVANT.CFG not found or corrupted !\r\n\r\n"
                                         "Start with default settings ?");
const QString kNotReplaced = QStringLiteral("not replaced in this run");

struct stat statOf(const QString& path) {
    struct stat info {};
    ::lstat(encoded(path).constData(), &info);
    return info;
}

} // namespace

class SetupLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void damagedFileThatCannotBeKept();
    void questionNamesTheCopy_data();
    void questionNamesTheCopy();
    void forbiddenFileSaysWhy();
};

void SetupLoaderTest::unreadableFileIsNeverReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("larger than 64 MiB") << "large";
}

void SetupLoaderTest::unreadableFileIsNeverReplaced() {
    QFETCH(QString, kind);
    ProgramFixture f;
    const QString path = f.dir.filePath(kConfigFileName);
    QString reason = QStringLiteral("not a regular file");
    if (kind == "fifo") {
        QVERIFY(::mkfifo(encoded(path).constData(), 0600) == 0);
    } else if (kind == "directory") {
        QVERIFY(QDir(f.dir.path()).mkdir(kConfigFileName));
    } else {
        f.writeDataFile(kConfigFileName, "x");
        QVERIFY(::truncate(encoded(path).constData(), 64 * 1024 * 1024 + 1) == 0);
        reason = QStringLiteral("larger than 64 MiB");
    }
    const struct stat before = statOf(path);
    f.platform.expectMessage(kQuestion, MessageAnswer::Ok);
    f.platform.expectMessage(kNotReplaced, MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    // The question keeps its own text and adds the file and the reason.
    QCOMPARE(f.platform.messages()[0].text,
             kQuestion + "\r\n\r\n\"" + path + "\" cannot be read: " + reason);
    QCOMPARE(f.platform.messages()[1].text, "The file \"" + path +
                                                "\" is left as it was and not replaced in this "
                                                "run:\r\nit could not be read (" +
                                                reason + ").");
    // The defaults are in use, and every later save is refused as well.
    QCOMPARE(f.program->world.slotTable.slot[0].name, std::string("London"));
    f.platform.expectMessage(kNotReplaced, MessageAnswer::Ok);
    QVERIFY(!saveSetup(*f.program));
    QVERIFY(f.platform.allExpectedShown());
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QVERIFY(!f.dataFileExists("orvant.cfg.damaged"));
}

void SetupLoaderTest::questionNamesTheCopy_data() {
    QTest::addColumn<QStringList>("earlier"); // copies kept in earlier runs
    QTest::addColumn<QString>("keptAs");
    QTest::newRow("first copy") << QStringList{} << "orvant.cfg.damaged";
    QTest::newRow("one kept before") << QStringList{"orvant.cfg.damaged"} << "orvant.cfg.damaged.2";
    QTest::newRow("two kept before")
        << QStringList{"orvant.cfg.damaged", "orvant.cfg.damaged.2"} << "orvant.cfg.damaged.3";
}

// The question says where OK keeps the damaged file, and that is where it is kept; what earlier
// runs kept stays as it was.
void SetupLoaderTest::questionNamesTheCopy() {
    QFETCH(QStringList, earlier);
    QFETCH(QString, keptAs);
    ProgramFixture f;
    const std::string damaged = "\"Berlin\",1,2,0,0,1\r\n\"Paris\",x\r\n";
    f.writeDataFile(kConfigFileName, damaged);
    for (const QString& name : earlier) {
        f.writeDataFile(name.toStdString().c_str(),
                        "kept in an earlier run: " + name.toStdString());
    }
    f.platform.expectMessage(kQuestion, MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages()[0].text, kQuestion + "\r\n\r\nOK keeps the damaged file as \"" +
                                                f.dir.filePath(keptAs) + "\".");
    QCOMPARE(f.readDataFile(keptAs.toStdString().c_str()), damaged);
    for (const QString& name : earlier) {
        QCOMPARE(f.readDataFile(name.toStdString().c_str()),
                 "kept in an earlier run: " + name.toStdString());
    }
    QVERIFY(f.readDataFile(kConfigFileName) != damaged); // the defaults took its place
}

// No room for the copy of the damaged file.
void SetupLoaderTest::damagedFileThatCannotBeKept() {
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    ProgramFixture f;
    const std::string damaged = "\"Berlin\",1,2,0,0,1\r\n\"Paris\",x\r\n";
    f.writeDataFile(kConfigFileName, damaged);
    f.platform.expectMessage(kQuestion, MessageAnswer::Ok);
    f.platform.expectMessage(QStringLiteral("could not be kept"), MessageAnswer::Ok);
    {
        // Too small for the copy of the damaged file; the defaults are then never tried.
        FileSizeLimit limit(20);
        QVERIFY(f.start());
    }
    QVERIFY(f.platform.allExpectedShown());
    const QString path = f.dir.filePath(kConfigFileName);
    QCOMPARE(f.platform.messages()[0].text,
             kQuestion + "\r\n\r\nOK keeps the damaged file as \"" + path + ".damaged\".");
    QCOMPARE(f.platform.messages()[1].text,
             "The file \"" + path +
                 "\" is left as it was and not replaced in this run:\r\nit "
                 "could not be kept as \"" +
                 path + ".damaged\" (" + reason + ").");
    QCOMPARE(f.readDataFile(kConfigFileName), damaged);

    // A later save (the save dialog's, or quitting's) is refused too: the file is still the
    // only copy of what the user had.
    f.program->setup.taskbarTime = 0;
    f.platform.expectMessage(kNotReplaced, MessageAnswer::Ok);
    QVERIFY(!saveSetup(*f.program));
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.readDataFile(kConfigFileName), damaged);
    QCOMPARE(f.program->setup.taskbarTime, 0);
}

// Root reads any file: the reader here is a child that dropped to an unprivileged user.
void SetupLoaderTest::forbiddenFileSaysWhy() {
    ProgramFixture f;
    writeWorldConfig(f);
    const QString path = f.dir.filePath(kConfigFileName);
    QVERIFY(::chmod(encoded(f.dir.path()).constData(), 0777) == 0);
    QVERIFY(::chmod(encoded(path).constData(), 0600) == 0);
    const std::string before = f.readDataFile(kConfigFileName);
    f.platform.expectMessage(kQuestion, MessageAnswer::Cancel);
    const QByteArray report = runInChild(
        [&] {
            const bool loaded = loadSetup(*f.program);
            std::string shown;
            for (const MessageRequest& m : f.platform.messages()) {
                shown += m.text.toStdString() + "|";
            }
            return std::string(loaded ? "loaded " : "ended ") + shown;
        },
        ChildRights::Unprivileged);
    QCOMPARE(QString::fromUtf8(report), "ended " + kQuestion + "\r\n\r\n\"" + path +
                                            "\" cannot be read: " + std::strerror(EACCES) + "|");
    QCOMPARE(f.readDataFile(kConfigFileName), before);
}

QTEST_MAIN(SetupLoaderTest)
#include "test_setup_loader.moc"
