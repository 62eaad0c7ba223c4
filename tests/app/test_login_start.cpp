// "Start at login": the desktop entry written to the autostart folder (checked with
// desktop-file-validate where it is installed), its removal, and the check mark that follows
// the file.

#include "app/login_start.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

// A file that cannot be opened reads as empty, so a missing entry shows up as a mismatch in the
// byte comparison.
std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

class LoginStartTest : public QObject {
    Q_OBJECT
private slots:
    void entryIsWrittenAndRemoved();
    void checkMarkFollowsTheFile();
    void folderThatCannotBeMade();
};

void LoginStartTest::entryIsWrittenAndRemoved() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    QAction* entry = p.windows.main->startAtLoginEntry;
    QVERIFY(entry->isEnabled());
    QVERIFY(!entry->isChecked());
    const QString path = loginEntryPath(p);
    // Checked before the first trigger: a path outside the fixture's directory ends the test here,
    // before an entry could be written among the user's own.
    QCOMPARE(QFileInfo(path).absolutePath(), f.dir.filePath(QStringLiteral("autostart")));
    QVERIFY(path.endsWith(QStringLiteral(".desktop")));

    entry->trigger();
    QVERIFY(entry->isChecked());
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    const std::string folder = QDir(f.dir.path()).absolutePath().toStdString();
    // Compared byte for byte, so the order of the lines and the final newline count too. Exec
    // names the running test executable and the fixture's folder as an absolute path.
    QCOMPARE(fileBytes(path), "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=ORVANT\n"
                              "Comment=The world clock with alarms, started at login\n"
                              "Exec=" +
                                  program + " --data-dir " + folder +
                                  "\n"
                                  "Icon=internal.orvant.Orvant\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n");
    // Switching the entry on leaves the setup equal to the saved one; the state lives in the file
    // alone.
    QVERIFY(!setupDiffersFromSaved(p));
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The path is empty where the tool is not found, and the byte comparison above then stands
    // alone.
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {path});
        QVERIFY(check.waitForFinished());
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
        QCOMPARE(check.readAllStandardOutput(), QByteArray());
    }

    // The same action toggles back, and the file itself must go, not merely be marked as disabled.
    entry->trigger();
    QVERIFY(!entry->isChecked());
    QVERIFY(!QFile::exists(path));
}

void LoginStartTest::checkMarkFollowsTheFile() {
    ProgramFixture f;
    writeWorldConfig(f);
    // Opening a QFile for writing does not create missing folders, so the folder has to exist
    // first.
    QDir().mkpath(f.dir.filePath(QStringLiteral("autostart")));
    {
        // A temporary Program on the same folder supplies the path before the fixture starts its
        // own. The block's end closes the file and destroys the probe. The file stays empty, so
        // the mark has to follow its existence, not its content.
        Program probe(f.platform, f.dir.path());
        QFile made(loginEntryPath(probe));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    QVERIFY(f.start());
    QVERIFY(f.program->windows.main->startAtLoginEntry->isChecked());
}

void LoginStartTest::folderThatCannotBeMade() {
    ProgramFixture f;
    writeWorldConfig(f);
    // A file where the folder should be.
    f.writeDataFile("autostart", "x");
    QVERIFY(f.start());
    // Registered ahead of the trigger, during which the message comes up.
    f.platform.expectMessage(QStringLiteral("cannot be made"), MessageAnswer::Ok);
    f.program->windows.main->startAtLoginEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    // Triggering a checkable QAction flips its mark before the handlers run, so after the failure
    // the mark has to be taken back.
    QVERIFY(!f.program->windows.main->startAtLoginEntry->isChecked());
}

QTEST_MAIN(LoginStartTest)
#include "test_login_start.moc"
