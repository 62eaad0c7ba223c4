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
    void temporariesBesideLinkTargets();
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
    stale << madeTemporary(dir.path(), "orvant.alm.damaged")
          << madeTemporary(dir.path(), "orvant.cfg.damaged.12");
    QVERIFY(!stale.contains(QString()));
    // The user's own files, however much they look like a data file's neighbours, and names
    // that miss the writer's pattern by one thing.
    const QStringList kept = {
        "orvant.cfg",
        "orvant.cfg.damaged",
        ".orvant.cfg.backup",
        ".orvant.not.Monday",
        ".orvant.alm.BACKUP",
        ".orvant.dat.mycopy",
        ".orvant.cfg.damaged.old123",
        ".orvant.cfg.Ab3xYz",
        ".orvant.cfg.orvant-tmp-Ab3xY",
        ".orvant.cfg.orvant-tmp-Ab3xYz7",
        ".orvant.cfg.orvant-tmp-Ab-xYz",
        ".orvant.cfgx.orvant-tmp-Ab3xYz",
        "orvant.cfg.orvant-tmp-Ab3xYz",
        ".orvant.txt.orvant-tmp-Ab3xYz",
        ".orvant.cfg.orvant-tmp-Ab3xYz~",
        ".orvant.ini.damagedX.orvant-tmp-Ab3xYz",
        ".orvant.ini.damaged.2x.orvant-tmp-Ab3xYz",
        ".orvant.ini.damaged..orvant-tmp-Ab3xYz",
        "..orvant.cfg.orvant-tmp-Ab3xYz",
        ".other.orvant-tmp-Ab3xYz",
        ".orvant-tmp-Ab3xYz",
        ".orvant.alm.old.orvant-tmp-Ab3xYz",
        ".bashrc",
    };
    for (const QString& name : kept) {
        QVERIFY(writeRaw(dir.filePath(name), "keep"));
    }
    // Matching names that are not the writer's files: a directory and a link.
    QVERIFY(QDir(dir.path()).mkdir(".orvant.dat.orvant-tmp-Q1w2E3"));
    QVERIFY(::symlink("orvant.cfg",
                      encoded(dir.filePath(".orvant.not.orvant-tmp-Q1w2E3")).constData()) == 0);

    QCOMPARE(removeStaleTemporaries(dir.path().toStdString()), int(stale.size()));
    QStringList left = kept;
    left << ".orvant.dat.orvant-tmp-Q1w2E3"
         << ".orvant.not.orvant-tmp-Q1w2E3";
    left.sort();
    QCOMPARE(entries(dir.path()), left);
    QCOMPARE(removeStaleTemporaries(dir.filePath("missing").toStdString()), 0);
}

// A data file that is a link is replaced beside its target, in another folder: the temporaries
// an interrupted save leaves there go too, and nothing else of that folder.
void DataFolderTest::temporariesBesideLinkTargets() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("data"));
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    const QString data = dir.filePath("data");
    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(writeRaw(elsewhere + "/my.cfg", "0\r\n"));
    QVERIFY(::symlink("../elsewhere/my.cfg", encoded(data + "/orvant.cfg").constData()) == 0);
    // A chain of two links, ending in a file not made yet.
    QVERIFY(::symlink(encoded(elsewhere + "/step").constData(),
                      encoded(data + "/orvant.alm").constData()) == 0);
    QVERIFY(::symlink("alarms.txt", encoded(elsewhere + "/step").constData()) == 0);
    const QStringList stale = {madeTemporary(elsewhere, "my.cfg"),
                               madeTemporary(elsewhere, "my.cfg"),
                               madeTemporary(elsewhere, "alarms.txt")};
    QVERIFY(!stale.contains(QString()));
    const QStringList kept = {".my.cfg.backup", ".other.cfg.orvant-tmp-Ab3xYz",
                              ".orvant.cfg.orvant-tmp-Ab3xYz~", ".step.orvant-tmp-Ab3xYz"};
    for (const QString& name : kept) {
        QVERIFY(writeRaw(elsewhere + "/" + name, "keep"));
    }

    QCOMPARE(removeStaleTemporaries(data.toStdString()), int(stale.size()));
    QStringList left = kept;
    left << "my.cfg"
         << "step";
    left.sort();
    QCOMPARE(entries(elsewhere), left);
    QCOMPARE(entries(data), (QStringList{"orvant.alm", "orvant.cfg"}));
}

QTEST_APPLESS_MAIN(DataFolderTest)
#include "test_data_folder.moc"
