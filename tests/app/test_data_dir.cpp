// Where the real executable keeps its data files when started as a desktop launcher starts it:
// no --data-dir, the working folder somewhere else, only HOME and XDG_DATA_HOME to go by.

#include "storage/config_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

namespace {

struct Run {
    int status;
    QString out;
    QString err;
};

// Runs ORVANT in the folder "work" below root, with HOME at root/home and XDG_DATA_HOME as
// given ("-": not set). No graphical session, so a start that gets past the data folder ends
// with status 1 and says why, before any window.
Run runIn(const QString& root, const QString& xdgDataHome, QStringList args) {
    QDir(root).mkpath(QStringLiteral("work"));
    QDir(root).mkpath(QStringLiteral("home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    if (xdgDataHome != QLatin1String("-")) {
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString(xdgDataHome).replace("ROOT", root));
    }
    for (QString& arg : args) {
        arg.replace("ROOT", root);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root + QStringLiteral("/work"));
    process.start(QStringLiteral(ORVANT_BINARY), args);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, {}, QStringLiteral("did not end normally")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Every folder below root, relative to it, in name order.
QStringList foldersBelow(const QString& root) {
    QStringList found;
    const QDir base(root);
    QStringList pending{root};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            found << base.relativeFilePath(info.filePath());
            pending << info.filePath();
        }
    }
    found.sort();
    return found;
}

QByteArray printableConfig() {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    for (LocationSlot& slot : table.slot) {
        slot = {"Tokyo", 9, 9, 0, 0, 0, 0};
    }
    return QByteArray::fromStdString(configFileBytes(table, setup));
}

} // namespace

class DataDirTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFolderIsMade_data();
    void chosenFolderIsMade();
    void folderThatCannotBeMade_data();
    void folderThatCannotBeMade();
    void printReadsTheDefaultFolder();
};

void DataDirTest::chosenFolderIsMade_data() {
    QTest::addColumn<QString>("xdgDataHome"); // "-": not set; ROOT stands for the test's folder
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("folders"); // every folder there afterwards, below ROOT
    const QStringList bare{"home", "work"};
    QTest::newRow("XDG_DATA_HOME")
        << "ROOT/xdg" << QStringList{} << (bare + QStringList{"xdg", "xdg/orvant"});
    QTest::newRow("XDG_DATA_HOME not set")
        << "-" << QStringList{}
        << (bare + QStringList{"home/.local", "home/.local/share", "home/.local/share/orvant"});
    QTest::newRow("XDG_DATA_HOME empty")
        << "" << QStringList{}
        << (bare + QStringList{"home/.local", "home/.local/share", "home/.local/share/orvant"});
    // A relative XDG_DATA_HOME is invalid by the base-directory rules: it must not become a
    // folder below the working folder.
    QTest::newRow("XDG_DATA_HOME relative")
        << "xdg" << QStringList{}
        << (bare + QStringList{"home/.local", "home/.local/share", "home/.local/share/orvant"});
    QTest::newRow("--data-dir wins") << "ROOT/xdg" << QStringList{"--data-dir", "ROOT/given/a"}
                                     << (bare + QStringList{"given", "given/a"});
}

void DataDirTest::chosenFolderIsMade() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QStringList, args);
    QFETCH(QStringList, folders);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const Run run = runIn(root.path(), xdgDataHome, args);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("no graphical session"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("cannot create"), qPrintable(run.err));
    folders.sort();
    QCOMPARE(foldersBelow(root.path()), folders);
}

void DataDirTest::folderThatCannotBeMade_data() {
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("folder"); // the one named in the message
    // A regular file named "file" stands in the way; as root no permission would stop mkdir.
    QTest::newRow("--data-dir below a file")
        << "-" << QStringList{"--data-dir", "ROOT/file/d"} << "ROOT/file/d";
    QTest::newRow("--data-dir is a file")
        << "-" << QStringList{"--data-dir", "ROOT/file"} << "ROOT/file";
    QTest::newRow("XDG_DATA_HOME is a file") << "ROOT/file" << QStringList{} << "ROOT/file/orvant";
}

void DataDirTest::folderThatCannotBeMade() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QStringList, args);
    QFETCH(QString, folder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QFile file(root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const Run run = runIn(root.path(), xdgDataHome, args);
    QCOMPARE(run.status, 1);
    const QString message = QStringLiteral("orvant: cannot create the directory \"%1\"\n")
                                .arg(folder.replace("ROOT", root.path()));
    QCOMPARE(run.err, message);
    QVERIFY(run.out.isEmpty());
}

void DataDirTest::printReadsTheDefaultFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("home/.local/share/orvant")));
    QFile config(root.filePath(QStringLiteral("home/.local/share/orvant/orvant.cfg")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(printableConfig());
    config.close();
    const Run run =
        runIn(root.path(), QStringLiteral("-"), {"--print", "--at", "2026-07-01 03:00:00"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("row1\tTokyo\t01 Jul  12:00 p\n"), qPrintable(run.out));

    // The same with XDG_DATA_HOME elsewhere: the file is not found, and nothing is made there.
    const Run elsewhere = runIn(root.path(), QStringLiteral("ROOT/xdg"), {"--print"});
    QCOMPARE(elsewhere.status, 1);
    QVERIFY2(elsewhere.err.contains(root.path() + "/xdg/orvant/orvant.cfg"),
             qPrintable(elsewhere.err));
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("xdg"))));
}

QTEST_GUILESS_MAIN(DataDirTest)
#include "test_data_dir.moc"
