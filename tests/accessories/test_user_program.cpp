// The user program's check (which command lines give the setup dialog a button, and its caption)
// and the split of a command line into program and arguments.

#include "accessories/command_split.h"
#include "accessories/user_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

// Runs checkUserProgram and splitCommandLine over tables of command lines, each test reading its
// rows from the _data function that shares its name. initTestCase has to come first, because rows
// of the check rely on what it lays out under dir_: a bin directory with executable and
// non-executable files, and a path containing a blank. The split tests use none of these files;
// they compare lists of words or, for unfinished quoting, expect no result at all.
class TestUserProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void splitAsAShell_data();
    void splitAsAShell();
    void unfinishedLineIsRefused_data();
    void unfinishedLineIsRefused();

private:
    QString bin() const { return dir_.filePath(QStringLiteral("bin")); }
    // Lives as long as the test object, so the tree made once by initTestCase serves all rows;
    // QTemporaryDir deletes it on destruction.
    QTemporaryDir dir_;
};

void TestUserProgram::initTestCase() {
    // mkpath also creates the missing parent, so this one call makes bin itself and, inside it, a
    // directory that merely has a program's name.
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
        // A newly created file has no execute bit, so it must be set here. Leaving it off makes
        // plain the counterexample to gcal in the same directory.
        QVERIFY(file.setPermissions(permissions));
    };
    makeFile(bin() + "/gcal", true);
    makeFile(bin() + "/my.tool.sh", true);
    makeFile(bin() + "/plain", false);
    makeFile(dir_.filePath(QStringLiteral("with space/Run")), true);
}

// An @ in a command line stands for the temporary directory, whose path is known only at run time;
// check() fills it in. The expected status is 1 with a caption, 0 for a refused line, and 3 when
// the extension is accepted but no name precedes it.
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
    // The last backslash lies in the parameter, so the name judged is notes.txt instead of
    // cal.exe, and .txt is refused.
    QTest::newRow("backslash in parameter decides") << "c:\\cal\\cal.exe d:\\data\\notes.txt"
                                                    << "" << 0;
    // Programs without extension, as on this system.
    QTest::newRow("executable on PATH") << "gcal --week"
                                        << "GCAL" << 1;
    QTest::newRow("executable whose parameter has another extension") << "gcal notes.txt"
                                                                      << "GCAL" << 1;
    // Only the last extension goes, so my.tool.sh becomes MY.TOOL, and the slashes in /tmp/y do
    // not shift the caption to the parameter.
    QTest::newRow("executable by path, extension dropped") << "@/bin/my.tool.sh -x /tmp/y"
                                                           << "MY.TOOL" << 1;
    // The quotes must keep the path whole: cut at its blank, the program would be "@/with", which
    // does not exist.
    QTest::newRow("quoted path with a blank") << "\"@/with space/Run\" now"
                                              << "RUN" << 1;
    QTest::newRow("not executable") << "plain"
                                    << "" << 0;
    // An accepted extension is never looked for on disk; only a line the extensions refuse
    // needs an executable file.
    QTest::newRow("a directory named like a program passes by its extension") << "@/bin/folder.exe"
                                                                              << "FOLDER" << 1;
    // Directories carry execute bits too, so the bit alone must not make bin count as a program.
    QTest::newRow("a directory without accepted extension") << "@/bin"
                                                            << "" << 0;
    QTest::newRow("missing path") << "@/bin/nothing"
                                  << "" << 0;
}

void TestUserProgram::check() {
    QFETCH(QString, commandLine);
    QFETCH(QString, caption);
    QFETCH(int, status);
    // Replaces each @ in the line, so a row cannot contain a literal one.
    commandLine.replace(QLatin1Char('@'), dir_.path());
    // The search path is passed in, so the expected results do not hang on the machine's PATH. Its
    // first entry does not exist: gcal is found only if the search goes on past a missing
    // directory.
    const UserProgramState s =
        checkUserProgram(commandLine.toStdString(), "/nonexistent:" + bin().toStdString());
    QCOMPARE(QString::fromStdString(s.userProgramCaption), caption);
    QCOMPARE(s.userProgramStatus, status);
}

// The table was made once with Python's shlex.split, which splits as a POSIX shell does.
void TestUserProgram::splitAsAShell_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("words") << QString::fromUtf8("xterm -e top")
                           << QStringList{QString::fromUtf8("xterm"), QString::fromUtf8("-e"),
                                          QString::fromUtf8("top")};
    // Leading, trailing and repeated blanks yield no empty words; those come from empty quotes, as
    // a later row shows.
    QTest::newRow("runs of blanks and tabs")
        << QString::fromUtf8("  xterm \t -e   top  ")
        << QStringList{QString::fromUtf8("xterm"), QString::fromUtf8("-e"),
                       QString::fromUtf8("top")};
    QTest::newRow("single quotes keep blanks")
        << QString::fromUtf8("cal 'a b' c")
        << QStringList{QString::fromUtf8("cal"), QString::fromUtf8("a b"), QString::fromUtf8("c")};
    QTest::newRow("single quotes keep everything")
        << QString::fromUtf8("echo '\\ \" $HOME *'")
        << QStringList{QString::fromUtf8("echo"), QString::fromUtf8("\\ \" $HOME *")};
    QTest::newRow("double quotes keep blanks")
        << QString::fromUtf8("\"/opt/my tools/cal\" \"a b\" c")
        << QStringList{QString::fromUtf8("/opt/my tools/cal"), QString::fromUtf8("a b"),
                       QString::fromUtf8("c")};
    // In double quotes a backslash disappears before a quote or another backslash but stays before
    // $ and n, so the last two pairs reach the word unchanged.
    QTest::newRow("backslash in double quotes")
        << QString::fromUtf8("echo \"a\\\"b\\\\c\\$d\\n\"")
        << QStringList{QString::fromUtf8("echo"), QString::fromUtf8("a\"b\\c\\$d\\n")};
    // Quoted and bare pieces with no blank between them form one word: "--name=", "a b", "c", "d
    // e" and "f" run together.
    QTest::newRow("quotes join a word") << QString::fromUtf8("--name=\"a b\"c'd e'f")
                                        << QStringList{QString::fromUtf8("--name=a bcd ef")};
    QTest::newRow("backslash escapes a blank")
        << QString::fromUtf8("cal a\\ b")
        << QStringList{QString::fromUtf8("cal"), QString::fromUtf8("a b")};
    QTest::newRow("backslash escapes quotes")
        << QString::fromUtf8("echo \\'x\\\" \\\\")
        << QStringList{QString::fromUtf8("echo"), QString::fromUtf8("'x\""),
                       QString::fromUtf8("\\")};
    QTest::newRow("empty quotes are an empty word")
        << QString::fromUtf8("a '' \"\" b")
        << QStringList{QString::fromUtf8("a"), QString::fromUtf8(""), QString::fromUtf8(""),
                       QString::fromUtf8("b")};
    // A backslash has no effect in single quotes, so the quote after it closes the word and c
    // stands apart.
    QTest::newRow("quote after backslash in single quotes ends")
        << QString::fromUtf8("a 'b\\' c")
        << QStringList{QString::fromUtf8("a"), QString::fromUtf8("b\\"), QString::fromUtf8("c")};
    // Blanks alone cut this line, into nine words; the semicolon does not end a word and $(e) is
    // not expanded.
    QTest::newRow("shell characters are plain")
        << QString::fromUtf8("a;b | c > d $(e) `f` & *")
        << QStringList{QString::fromUtf8("a;b"), QString::fromUtf8("|"), QString::fromUtf8("c"),
                       QString::fromUtf8(">"),   QString::fromUtf8("d"), QString::fromUtf8("$(e)"),
                       QString::fromUtf8("`f`"), QString::fromUtf8("&"), QString::fromUtf8("*")};
    QTest::newRow("non-ASCII") << QString::fromUtf8("kalé '日 本' 🕰")
                               << QStringList{QString::fromUtf8("kalé"), QString::fromUtf8("日 本"),
                                              QString::fromUtf8("🕰")};
    // An empty list of words is a valid result, distinct from the refusal of an unfinished line.
    QTest::newRow("empty") << QString::fromUtf8("") << QStringList{};
    QTest::newRow("only blanks") << QString::fromUtf8(" \t ") << QStringList{};
}

void TestUserProgram::splitAsAShell() {
    QFETCH(QString, commandLine);
    QFETCH(QStringList, words);
    const auto split = splitCommandLine(commandLine.toStdString());
    // Must precede the loop: a failed QVERIFY returns from the test, so *split is not read from an
    // empty optional.
    QVERIFY(split.has_value());
    QStringList ours;
    for (const std::string& word : *split) {
        ours << QString::fromStdString(word);
    }
    QCOMPARE(ours, words);
}

// shlex refuses these too ("No closing quotation", "No escaped character").
void TestUserProgram::unfinishedLineIsRefused_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("single quote open") << "say 'hello";
    QTest::newRow("double quote open") << "say \"hello";
    // The backslash takes the last quote into the word, which leaves the opening quote unclosed.
    QTest::newRow("escaped closing quote") << "say \"hello\\\"";
    QTest::newRow("lone backslash at the end") << "end\\";
}

void TestUserProgram::unfinishedLineIsRefused() {
    QFETCH(QString, commandLine);
    QVERIFY(!splitCommandLine(commandLine.toStdString()).has_value());
}

// Creates no application object, as the functions under test work on plain strings and need no
// event loop. The moc include that follows is required because a Q_OBJECT class is declared in a
// .cpp file.
QTEST_APPLESS_MAIN(TestUserProgram)
#include "test_user_program.moc"
