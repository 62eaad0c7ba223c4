// The user program's check (which command lines give the setup dialog a button, and its caption)
// and the split of a command line into program and arguments.

#include "accessories/command_split.h"
#include "accessories/user_program.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

class TestUserProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void splitAgreesWithTheProcessStart_data();
    void splitAgreesWithTheProcessStart();

private:
    QString bin() const { return dir_.filePath(QStringLiteral("bin")); }
    QTemporaryDir dir_;
};

void TestUserProgram::initTestCase() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("bin/folder.exe")));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("with space")));
    auto makeFile = [](const QString& path, bool executable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        QVERIFY(file.setPermissions(permissions));
    };
    makeFile(bin() + "/gcal", true);
    makeFile(bin() + "/my.tool.sh", true);
    makeFile(bin() + "/plain", false);
    makeFile(dir_.filePath(QStringLiteral("with space/Run")), true);
}

void TestUserProgram::check_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("status");
    QTest::newRow("program and parameter") << "calendar.exe orvant.cal"
                                           << "CALENDAR" << 1;
    QTest::newRow("lower-case extension") << "c:\\tools\\timer.com"
                                          << "TIMER" << 1;
    QTest::newRow("each accepted extension") << "a.pif"
                                             << "A" << 1;
    QTest::newRow("batch file, extension in any case") << "Run.BaT x"
                                                       << "RUN" << 1;
    QTest::newRow("slash separates too") << "/opt/cal/Calendar.EXE"
                                         << "CALENDAR" << 1;
    QTest::newRow("nothing before the point") << "c:\\tools\\.exe"
                                              << "" << 3;
    QTest::newRow("other extension") << "notes.txt"
                                     << "" << 0;
    QTest::newRow("no point, not a file") << "calendar"
                                          << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("backslash in parameter decides") << "c:\\cal\\cal.exe d:\\data\\notes.txt"
                                                    << "" << 0;
    // Programs without extension, as on this system.
    QTest::newRow("executable on PATH") << "gcal --week"
                                        << "GCAL" << 1;
    QTest::newRow("executable whose parameter has another extension") << "gcal notes.txt"
                                                                      << "GCAL" << 1;
    QTest::newRow("executable by path, extension dropped") << "@/bin/my.tool.sh -x /tmp/y"
                                                           << "MY.TOOL" << 1;
    QTest::newRow("quoted path with a blank") << "\"@/with space/Run\" now"
                                              << "RUN" << 1;
    QTest::newRow("not executable") << "plain"
                                    << "" << 0;
    // An accepted extension is never looked for on disk; only a line the extensions refuse
    // needs an executable file.
    QTest::newRow("a directory named like a program passes by its extension") << "@/bin/folder.exe"
                                                                              << "FOLDER" << 1;
    QTest::newRow("a directory without accepted extension") << "@/bin"
                                                            << "" << 0;
    QTest::newRow("missing path") << "@/bin/nothing"
                                  << "" << 0;
}

void TestUserProgram::check() {
    QFETCH(QString, commandLine);
    QFETCH(QString, caption);
    QFETCH(int, status);
    commandLine.replace(QLatin1Char('@'), dir_.path());
    const UserProgramState s =
        checkUserProgram(commandLine.toStdString(), "/nonexistent:" + bin().toStdString());
    QCOMPARE(QString::fromStdString(s.userProgramCaption), caption);
    QCOMPARE(s.userProgramStatus, status);
}

void TestUserProgram::splitAgreesWithTheProcessStart_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("words") << "xterm -e top";
    QTest::newRow("runs of blanks and tabs") << "  xterm \t -e   top  ";
    QTest::newRow("quoted blank") << "\"/opt/my tools/cal\" \"a b\" c";
    QTest::newRow("quote inside a word") << "--name=\"a b\"c d";
    QTest::newRow("three quotes are one") << "echo \"\"\"quoted\"\"\"";
    QTest::newRow("two quotes are nothing") << "a \"\" b";
    QTest::newRow("unclosed quote") << "say \"hello there";
    QTest::newRow("unicode blanks") << QString::fromUtf8("a\u00a0b\u2003c\u3000d é");
    QTest::newRow("empty") << "";
    QTest::newRow("only blanks") << " \t ";
}

void TestUserProgram::splitAgreesWithTheProcessStart() {
    QFETCH(QString, commandLine);
    QStringList ours;
    for (const std::string& word : splitCommandLine(commandLine.toStdString())) {
        ours << QString::fromStdString(word);
    }
    QCOMPARE(ours, QProcess::splitCommand(commandLine));
}

QTEST_APPLESS_MAIN(TestUserProgram)
#include "test_user_program.moc"
