// The data folder as a whole: whether it is a first start, and which stale temporary files of
// interrupted saves are removed (those of the atomic writer, nothing else).

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <unistd.h>
#include <vector>

using namespace orvant;
using namespace orvant::test;

namespace {

// The name the atomic writer's mkstemp really gives a temporary file of `base`.
QString madeTemporary(const QString& directory, const std::string& base) {
    std::string pattern = directory.toStdString() + "/" + temporaryNamePattern(base);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return {};
    }
    ::close(fd);
    return QFileInfo(QString::fromStdString(name.data())).fileName();
}

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void firstStart_data();
    void firstStart();
    void staleTemporaries();
};

void DataFolderTest::firstStart_data() {
    QTest::addColumn<QString>("present"); // "" nothing, "link:NAME" a dangling link
    QTest::addColumn<bool>("first");
    QTest::newRow("empty folder") << "" << true;
    QTest::newRow("only a kept damaged file") << "orvant.cfg.damaged" << true;
    QTest::newRow("only a stranger's file") << "notes.txt" << true;
    for (const char* name : kDataFileNames) {
        QTest::addRow("%s alone", name) << name << false;
    }
    QTest::newRow("a dangling link as the note") << "link:orvant.not" << false;
    QTest::newRow("a directory as the layout file") << "dir:orvant.ini" << false;
}

void DataFolderTest::firstStart() {
    QFETCH(QString, present);
    QFETCH(bool, first);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present.startsWith("link:")) {
        QVERIFY(::symlink("gone", encoded(dir.filePath(present.mid(5))).constData()) == 0);
    } else if (present.startsWith("dir:")) {
        QVERIFY(QDir(dir.path()).mkdir(present.mid(4)));
    } else if (!present.isEmpty()) {
        QVERIFY(writeRaw(dir.filePath(present), "0\r\n"));
    }
    QCOMPARE(holdsNoDataFiles(dir.path().toStdString()), first);
}

void DataFolderTest::staleTemporaries() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList stale;
    for (const char* name : kDataFileNames) {
        stale << madeTemporary(dir.path(), name);
    }
    stale << madeTemporary(dir.path(), "orvant.alm.damaged");
    QVERIFY(!stale.contains(QString()));
    const QStringList kept = {
        "orvant.cfg",          "orvant.cfg.damaged",     ".orvant.cfg.Ab3xY", ".orvant.cfg.Ab3xYz7",
        ".orvant.cfg.Ab-xYz",  ".orvant.cfgx.Ab3xYz",    "orvant.cfg.Ab3xYz", ".orvant.txt.Ab3xYz",
        ".orvant.cfg.Ab3xYz~", ".orvant.ini.damagedX",   ".bashrc",           "..orvant.cfg.Ab3xYz",
        ".other.Ab3xYz",       ".orvant.alm.old.Ab3xYz",
    };
    for (const QString& name : kept) {
        QVERIFY(writeRaw(dir.filePath(name), "keep"));
    }
    // Matching names that are not the writer's files: a directory and a link.
    QVERIFY(QDir(dir.path()).mkdir(".orvant.dat.Q1w2E3"));
    QVERIFY(::symlink("orvant.cfg", encoded(dir.filePath(".orvant.not.Q1w2E3")).constData()) == 0);

    QCOMPARE(removeStaleTemporaries(dir.path().toStdString()), int(stale.size()));
    QStringList left = kept;
    left << ".orvant.dat.Q1w2E3"
         << ".orvant.not.Q1w2E3";
    left.sort();
    QCOMPARE(entries(dir.path()), left);
    QCOMPARE(removeStaleTemporaries(dir.filePath("missing").toStdString()), 0);
}

QTEST_APPLESS_MAIN(DataFolderTest)
#include "test_data_folder.moc"
