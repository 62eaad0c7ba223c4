/*
 * Checks that a file is replaced as a whole or left as it was, that a damaged file can be copied
 * aside, and that several files can be staged and then brought into place by one commit. Each test
 * works in its own temporary directory and compares bytes, mode bits and directory listings
 * afterwards; the listings are what reveal a temporary file left behind. A direct write takes one
 * call, while staging collects entries in a vector that the commit then empties. Refusals come
 * back as results with a reason, and most tests pin its text.
 */
#include "storage/atomic_file.h"
#include "support/file_size_limit_fixture.h"
#include "support/printable_bytes.h"
#include "support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace orvant;
using namespace orvant::test;

namespace {

// Follows links, so for a link it gives the mode of the target. The failure value has bits outside
// 07777, so it can never equal a real mode.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(encoded(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

} // namespace

// The tests share no files, but the umask belongs to the whole process, so each test that sets it
// must put it back.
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
    void keepDamagedOfUnreadable();
    void linkToNoRegularFile();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void readOnlyFileIsNotReplaced_data();
    void readOnlyFileIsNotReplaced();
    void stagedFilesComeInPlaceTogether();
    void stagingRefused_data();
    void stagingRefused();
    void commitThatCannotRenameLeavesNoTemporary();
};

void AtomicFileTest::createsFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    // Fixed so that the expected mode does not depend on who runs the test. It is restored before
    // the first check, because a failing check returns from the function.
    const mode_t previousMask = ::umask(022);
    const WriteResult result = writeFileAtomically(path.toStdString(), "abc\r\n");
    ::umask(previousMask);
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(readAll(path), QByteArray("abc\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
    // Created as any new file would be, not private to the owner.
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    // 0666 without the bits of 022 is 0644. A private temporary renamed into place with its mode
    // unchanged would show 0600.
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
}

void AtomicFileTest::replacesWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    // Much longer than the 20 bytes that replace it, so writing over the old file without cutting
    // it would leave a tail of x.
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
    // Differs from the 0644 that a new file gets under the usual umask of 022, so the mode can
    // only have come from the old file.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(writeFileAtomically(path.toStdString(), "new").ok);
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void AtomicFileTest::failureKeepsOldFile_data() {
    QTest::addColumn<QString>("target"); // relative to the temporary directory
    QTest::addColumn<QString>("reason");
    // The expected text is taken from strerror, so the test holds whatever wording the system
    // uses.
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
    // Would be lost if the directory were cleared away to make room for the file.
    QVERIFY(writeRaw(dir.filePath("orvant.cfg/inside"), "kept\r\n"));
    QVERIFY(writeRaw(dir.filePath("orvant.dat"), "\"Paris\",1,2,0,0,1\r\n"));
    // Taken after the setup and compared after the failure. It also shows that the folder
    // "missing" is not created on the way.
    const QStringList before = entries(dir.path());

    const WriteResult result = writeFileAtomically(dir.filePath(target).toStdString(), "new");
    QVERIFY(!result.ok);
    // The result's own truth value must agree with its ok field, as callers may test either.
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
        // 50000 bytes run past a limit of 1000, so the failure comes while writing and not on
        // opening. The block ends the fixture's life before the old file is read back and the
        // directory is listed.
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
    // The length is given because the bytes include a NUL, at which a plain C string would end.
    // With the byte FC, which is not valid UTF-8, it shows that the copy does not pass through
    // text.
    const QByteArray damaged("\"half\",1\r\n\"cut\xFC\0x", 17);
    QVERIFY(writeRaw(path, damaged));
    // Takes the first name, so the copy must move on to ".damaged.2" and not overwrite older
    // evidence.
    QVERIFY(writeRaw(path + ".damaged", "an older damaged file, longer than the new one"));

    std::string keptAs;
    const WriteResult result = keepDamagedFile(path.toStdString(), keptAs);
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(QString::fromStdString(keptAs), path + ".damaged.2");
    QCOMPARE(readAll(path + ".damaged.2"), damaged);
    QCOMPARE(readAll(path + ".damaged"), "an older damaged file, longer than the new one");
    // The damaged file is copied, not moved: it is still there under its own name.
    QCOMPARE(readAll(path), damaged);
    QCOMPARE(entries(dir.path()),
             (QStringList{"orvant.alm", "orvant.alm.damaged", "orvant.alm.damaged.2"}));
}

void AtomicFileTest::keepDamagedWithoutFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starts with a value, so the test can tell that the name is cleared. Having no file to keep
    // is a success with an empty name, not a failure.
    std::string keptAs = "x";
    const WriteResult result = keepDamagedFile(dir.filePath("orvant.alm").toStdString(), keptAs);
    QVERIFY(result.ok);
    QVERIFY(keptAs.empty());
    QVERIFY(entries(dir.path()).isEmpty());
}

// A FIFO cannot be copied aside: it fails at once, and nothing is made.
void AtomicFileTest::keepDamagedOfUnreadable() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("orvant.cfg");
    // Opening a FIFO for reading in the ordinary way waits until a writer comes. None does here,
    // so code that opened it without care would hang the test.
    QVERIFY(::mkfifo(encoded(path).constData(), 0600) == 0);
    std::string keptAs;
    const WriteResult result = keepDamagedFile(path.toStdString(), keptAs);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, std::string("not a regular file"));
    QCOMPARE(entries(dir.path()), QStringList{"orvant.cfg"});
}

// A link to something that is no regular file (here a FIFO, in a real case a device) is not
// replaced through.
void AtomicFileTest::linkToNoRegularFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath("pipe");
    QVERIFY(::mkfifo(encoded(pipe).constData(), 0600) == 0);
    // The link text is relative, so it is resolved from the folder that holds the link and not
    // from the working directory.
    QVERIFY(::symlink("pipe", encoded(dir.filePath("orvant.cfg")).constData()) == 0);
    const WriteResult result = writeFileAtomically(dir.filePath("orvant.cfg").toStdString(), "x");
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, std::string("not a regular file"));
    struct stat info {};
    // Asks about the FIFO itself. Had a temporary been renamed over the link's target, a regular
    // file would stand here.
    QVERIFY(::lstat(encoded(pipe).constData(), &info) == 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QCOMPARE(entries(dir.path()), (QStringList{"orvant.cfg", "pipe"}));
}

void AtomicFileTest::writesThroughLinks_data() {
    QTest::addColumn<QString>("link");   // what the data file's link points to
    QTest::addColumn<QString>("second"); // a second link in the chain, or empty
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("relative link") << "real/orvant.cfg"
                                   << "" << true;
    // The temporary directory is known only at run time, so the marker is replaced in the test
    // body.
    QTest::newRow("absolute link") << "<abs>/real/orvant.cfg"
                                   << "" << true;
    // The second link lies in "real" and its text counts from there. Resolved from the first
    // link's folder, "orvant.cfg" would lead back to the first link and go round in a loop.
    QTest::newRow("chain of two links") << "real/step"
                                        << "orvant.cfg" << true;
    QTest::newRow("dangling link: its target is made") << "real/orvant.cfg"
                                                       << "" << false;
}

void AtomicFileTest::writesThroughLinks() {
    QFETCH(QString, link);
    QFETCH(QString, second);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString target = dir.filePath("real/orvant.cfg");
    if (targetExists) {
        QVERIFY(writeRaw(target, "old target\r\n"));
        // An unusual mode, different from the 0644 of a new file, so a kept mode can be told from
        // a fresh one.
        QVERIFY(::chmod(encoded(target).constData(), 0604) == 0);
    }
    link.replace("<abs>", dir.path());
    const QString path = dir.filePath("orvant.cfg");
    QVERIFY(::symlink(encoded(link).constData(), encoded(path).constData()) == 0);
    if (!second.isEmpty()) {
        QVERIFY(::symlink(encoded(second).constData(),
                          encoded(dir.filePath("real/step")).constData()) == 0);
    }
    // Both listings are taken once the links exist, so "real/step" is part of what must remain.
    const QStringList linksFolder = entries(dir.path());
    // With a dangling link the write makes the target, so one more name is expected in "real".
    // That folder is empty in this case, so the order of the list does not matter.
    const QStringList targetFolder = targetExists ? entries(dir.filePath("real"))
                                                  : entries(dir.filePath("real")) << "orvant.cfg";

    const mode_t previousMask = ::umask(022);
    const WriteResult result = writeFileAtomically(path.toStdString(), "new\r\n");
    ::umask(previousMask);
    QVERIFY2(result.ok, result.reason.c_str());
    // The link stays a link to the same place, and its target has the new bytes and old mode.
    QVERIFY(QFileInfo(path).isSymLink());
    char pointsTo[4096] = {};
    // readlink adds no terminating NUL. The zeroed buffer and the one byte held back provide it.
    QVERIFY(::readlink(encoded(path).constData(), pointsTo, sizeof pointsTo - 1) > 0);
    QCOMPARE(QString::fromLocal8Bit(pointsTo), link);
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    QCOMPARE(readAll(target), QByteArray("new\r\n"));
    // An existing target keeps its 0604; one just made gets 0666 without the umask's 022.
    QCOMPARE(modeOf(target), targetExists ? mode_t(0604) : mode_t(0644));
    // No temporary file is left on either side.
    QCOMPARE(entries(dir.path()), linksFolder);
    QCOMPARE(entries(dir.filePath("real")), targetFolder);
}

void AtomicFileTest::readOnlyFileIsNotReplaced_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("mode");
    QTest::newRow("read-only file") << false << 0444;
    // Group and others may write but the owner may not, and the write is still refused. A check
    // for just any write bit would let this mode through.
    QTest::newRow("only others may write") << false << 0466;
    QTest::newRow("read-only target of a link") << true << 0400;
}

// The mode bits are the user's word, also for root, who could write any file.
void AtomicFileTest::readOnlyFileIsNotReplaced() {
    QFETCH(bool, throughLink);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Through a link the read-only file has another name, so the refusal is right only if the link
    // is followed before the mode is looked at.
    const QString target = dir.filePath(throughLink ? "kept.cfg" : "orvant.cfg");
    QVERIFY(writeRaw(target, "kept\r\n"));
    QVERIFY(::chmod(encoded(target).constData(), mode_t(mode)) == 0);
    const QString path = dir.filePath("orvant.cfg");
    if (throughLink) {
        QVERIFY(::symlink("kept.cfg", encoded(path).constData()) == 0);
    }
    const QStringList before = entries(dir.path());

    const WriteResult result = writeFileAtomically(path.toStdString(), "new\r\n");
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, std::string("the file is read-only"));
    QCOMPARE(readAll(path), QByteArray("kept\r\n"));
    // The mode must not be loosened to get the write done, nor be left changed by the refusal.
    QCOMPARE(modeOf(target), mode_t(mode));
    QCOMPARE(entries(dir.path()), before);
}

// Stages a plain file that exists, a new one and one behind a link, then the first again, and
// looks at the folder both before and after the commit.
void AtomicFileTest::stagedFilesComeInPlaceTogether() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString cfg = dir.filePath("orvant.cfg");
    QVERIFY(writeRaw(cfg, "old\r\n"));
    QVERIFY(::chmod(encoded(cfg).constData(), 0640) == 0);
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString alarms = dir.filePath("real/alarms");
    QVERIFY(writeRaw(alarms, "old alarms\r\n"));
    QVERIFY(::chmod(encoded(alarms).constData(), 0604) == 0);
    QVERIFY(::symlink("real/alarms", encoded(dir.filePath("orvant.alm")).constData()) == 0);
    const QStringList before = entries(dir.path());

    const mode_t previousMask = ::umask(022);
    std::vector<StagedWrite> staged;
    // The first entry spells out the pair type and the others take it from there. "orvant.cfg"
    // comes twice, to see which bytes win.
    for (const auto& [name, bytes] : {std::pair{"orvant.cfg", "new\r\n"},
                                      {"orvant.dat", "dat\r\n"},
                                      {"orvant.alm", "alarms\r\n"},
                                      {"orvant.cfg", "newer\r\n"}}) {
        const WriteResult result =
            stageFileAtomically(dir.filePath(name).toStdString(), bytes, staged);
        QVERIFY2(result.ok, result.reason.c_str());
    }
    ::umask(previousMask);
    // The second staging of "orvant.cfg" adds an entry of its own and does not take the place of
    // the first.
    QCOMPARE(staged.size(), std::size_t(4));
    // Until the commit every name holds what it held; only temporaries are new.
    QCOMPARE(readAll(cfg), QByteArray("old\r\n"));
    QCOMPARE(readAll(alarms), QByteArray("old alarms\r\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath("orvant.dat")));
    // Four files are staged but only three temporaries appear here, two for "orvant.cfg" and one
    // for "orvant.dat". The fourth is not in this folder, as its target lies in "real". A rename
    // works only within one file system, so a temporary belongs beside its target.
    QCOMPARE(entries(dir.path()).size(), before.size() + 3);

    // The commit returns only the files that failed, so an empty list means that all are in place.
    // It also empties the vector, which leaves nothing to be committed a second time.
    QVERIFY(commitStagedFiles(staged).empty());
    QVERIFY(staged.empty());
    // The last of one name wins; each keeps its mode; a link stays one and its target changes.
    QCOMPARE(readAll(cfg), QByteArray("newer\r\n"));
    QCOMPARE(modeOf(cfg), mode_t(0640));
    QCOMPARE(readAll(dir.filePath("orvant.dat")), QByteArray("dat\r\n"));
    QCOMPARE(modeOf(dir.filePath("orvant.dat")), mode_t(0644));
    QVERIFY(QFileInfo(dir.filePath("orvant.alm")).isSymLink());
    QCOMPARE(readAll(alarms), QByteArray("alarms\r\n"));
    QCOMPARE(modeOf(alarms), mode_t(0604));
    // With no other names in either folder, the temporary of the earlier "orvant.cfg" is gone too,
    // not just the one that won.
    QCOMPARE(entries(dir.path()), (QStringList{"orvant.alm", "orvant.cfg", "orvant.dat", "real"}));
    QCOMPARE(entries(dir.filePath("real")), QStringList{"alarms"});
}

// These cases must be refused while staging, when a caller can still give up the whole group with
// no file changed.
void AtomicFileTest::stagingRefused_data() {
    QTest::addColumn<QString>("target"); // relative to the temporary directory
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory missing")
        << "missing/orvant.cfg" << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("directory in place of the file")
        << "orvant.cfg" << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("read-only file") << "orvant.dat"
                                    << "the file is read-only";
}

void AtomicFileTest::stagingRefused() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("orvant.cfg"));
    QVERIFY(writeRaw(dir.filePath("orvant.dat"), "kept\r\n"));
    QVERIFY(::chmod(encoded(dir.filePath("orvant.dat")).constData(), 0444) == 0);
    // Includes the directory and the read-only file, so the later comparison shows that neither
    // was removed and no temporary was added.
    const QStringList before = entries(dir.path());

    std::vector<StagedWrite> staged;
    const WriteResult result =
        stageFileAtomically(dir.filePath(target).toStdString(), "new", staged);
    QVERIFY(!result.ok);
    QCOMPARE(QString::fromStdString(result.reason), reason);
    // A refused file leaves no entry, so a later commit of the same vector would not try it again.
    QVERIFY(staged.empty());
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(readAll(dir.filePath("orvant.dat")), QByteArray("kept\r\n"));
}

// Something takes a staged file's place before the commit: that file fails alone, the others
// come in place, and no temporary is left.
void AtomicFileTest::commitThatCannotRenameLeavesNoTemporary() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::vector<StagedWrite> staged;
    const std::string cfg = dir.filePath("orvant.cfg").toStdString();
    const std::string dat = dir.filePath("orvant.dat").toStdString();
    // Staged before the other file, so the failing entry comes first in the vector and the commit
    // has to carry on past it.
    QVERIFY(stageFileAtomically(dat, "dat\r\n", staged).ok);
    QVERIFY(stageFileAtomically(cfg, "cfg\r\n", staged).ok);
    // Made only after staging, since staging refuses a name that is already a directory. A file
    // cannot be renamed over a directory, so this entry must fail at the commit.
    QVERIFY(QDir(dir.path()).mkdir("orvant.dat"));
    QVERIFY(writeRaw(dir.filePath("orvant.dat/inside"), "kept\r\n"));

    const auto failed = commitStagedFiles(staged);
    QCOMPARE(failed.size(), std::size_t(1));
    // A failure is paired with the path that was given when staging, so the caller can tell which
    // file it concerns.
    QCOMPARE(failed[0].first, dat);
    QVERIFY(!failed[0].second.ok);
    // Only the presence of a reason is checked here, not its wording.
    QVERIFY(!failed[0].second.reason.empty());
    QCOMPARE(readAll(dir.filePath("orvant.cfg")), QByteArray("cfg\r\n"));
    QCOMPARE(readAll(dir.filePath("orvant.dat/inside")), QByteArray("kept\r\n"));
    QCOMPARE(entries(dir.path()), (QStringList{"orvant.cfg", "orvant.dat"}));
}

// Runs without an application object, as these tests use no event loop.
QTEST_APPLESS_MAIN(AtomicFileTest)
#include "test_atomic_file.moc"
