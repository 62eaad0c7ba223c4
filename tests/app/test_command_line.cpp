// The command line: what each form of it asks for, and what the program does with it.

#include "app/command_line.h"
#include "app/headless_print.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "support/program_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sstream>

using namespace orvant;
using namespace orvant::test;

// Checks the command line at two levels: the parsing functions are called directly with rows of
// data, and the built program is run as a child process to see its exit code and its output. The
// two meet in the print tests, where one configuration file is read both by a window in this
// process and by a child run with --print, and the texts are compared line by line. Each table
// function hands its rows to the test of the same name through QFETCH, so column names and types
// must agree on both sides.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The list starts with the first argument, not with the program's name, because parseCommandLine
// is given the arguments alone.
std::vector<std::string> words(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& w : list) {
        result.push_back(w.toStdString());
    }
    return result;
}

// What a finished child leaves behind. The exit code means something only after the process has
// ended by itself.
struct Run {
    int status;
    QString out;
    QString err;
};

// Blocks for up to 20 seconds and reads both streams after the wait, so that callers get the whole
// output. The child inherits this test's environment; a test that needs another one has to drive
// QProcess itself.
Run runOrvant(const QStringList& args) {
    QProcess process;
    // QStringLiteral needs a string literal, so the build has to define ORVANT_BINARY with its
    // quotes.
    process.start(QStringLiteral(ORVANT_BINARY), args);
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// Qt Test pairs a slot with its table by the suffix _data. Renaming one without the other leaves
// QFETCH without its data.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void toolkitOptions_data();
    void toolkitOptions();
    void moments_data();
    void moments();
    void exitStatus_data();
    void exitStatus();
    void atSaysWhy_data();
    void atSaysWhy();
    void defaultDataDir_data();
    void defaultDataDir();
    void withoutAGraphicalSession_data();
    void withoutAGraphicalSession();
    void printAgreesWithTheWindow_data();
    void printAgreesWithTheWindow();
    void printWritesNothing();
    void printShowsEveryLineOfOddNames_data();
    void printShowsEveryLineOfOddNames();
};

// An action of Error goes with an empty dataDir and no moment in all these rows, whatever was read
// before the mistake.
void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("dataDir");
    // Only whether a moment came through; its value is checked by moments().
    QTest::addColumn<bool>("hasAt");
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << A::Run << "" << false;
    QTest::newRow("data dir") << QStringList{"--data-dir", "/tmp/x"} << A::Run << "/tmp/x" << false;
    QTest::newRow("data dir with =") << QStringList{"--data-dir=d"} << A::Run << "d" << false;
    // Help replaces the action but does not wipe what was read before it: dataDir is still "d".
    QTest::newRow("help wins") << QStringList{"--data-dir", "d", "--help"} << A::Help << "d"
                               << false;
    QTest::newRow("version") << QStringList{"--version"} << A::Version << "" << false;
    QTest::newRow("print") << QStringList{"--print"} << A::Print << "" << false;
    QTest::newRow("print at") << QStringList{"--print", "--at", "2026-03-29 01:59:30"} << A::Print
                              << "" << true;
    // The order of the two is free, so whether --at has its --print can be decided only after the
    // last argument.
    QTest::newRow("at before print")
        << QStringList{"--at=2026-03-29 01:59:30", "--print"} << A::Print << "" << true;
    // The moment itself is good, yet hasAt is false: a refused line hands no moment on.
    QTest::newRow("at without print")
        << QStringList{"--at", "2026-03-29 01:59:30"} << A::Error << "" << false;
    QTest::newRow("unknown") << QStringList{"--fast"} << A::Error << "" << false;
    QTest::newRow("stray word") << QStringList{"orvant.cfg"} << A::Error << "" << false;
    QTest::newRow("data dir missing") << QStringList{"--data-dir"} << A::Error << "" << false;
    // Fits the form digit by digit, but February has no 30th; the calendar check makes this an
    // error.
    QTest::newRow("bad moment") << QStringList{"--print", "--at", "2026-02-30 10:00:00"} << A::Error
                                << "" << false;
}

void CommandLineTest::parse() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, dataDir);
    QFETCH(bool, hasAt);
    const CommandLine line = parseCommandLine(words(args));
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.dataDir), dataDir);
    QCOMPARE(line.at.has_value(), hasAt);
    // Holds in both directions: an error has a text, and any other action has none.
    QCOMPARE(line.error.empty(), action != CommandLine::Action::Error);
}

// Options meant for Qt have to pass through without being taken for mistakes. They come with one
// dash or two, and with the value as the next word or after "=".
void CommandLineTest::toolkitOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<bool>("displayChosen");
    using A = CommandLine::Action;
    QTest::newRow("-style NAME") << QStringList{"-style", "fusion"} << A::Run << "" << false;
    QTest::newRow("-style=NAME") << QStringList{"-style=fusion"} << A::Run << "" << false;
    QTest::newRow("two dashes") << QStringList{"--style", "fusion"} << A::Run << "" << false;
    // -reverse takes no value, so --data-dir after it is still the program's own. -qwindowgeometry
    // does take one, and must swallow the next word or that would count as a stray argument.
    QTest::newRow("among the program's own")
        << QStringList{"-reverse", "--data-dir", "d", "-qwindowgeometry", "300x200+10+10"} << A::Run
        << "d" << false;
    // The value is the option's, even when it looks like one of the program's.
    QTest::newRow("a value like an option")
        << QStringList{"-qwindowtitle", "--print", "--data-dir", "e"} << A::Run << "e" << false;
    // Naming a display or a platform is the one thing here that sets displayChosen; the other
    // toolkit options leave it false.
    QTest::newRow("-display") << QStringList{"-display", ":3"} << A::Run << "" << true;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << A::Run << "" << true;
    QTest::newRow("with print") << QStringList{"-stylesheet", "a.qss", "--print"} << A::Print << ""
                                << false;
    QTest::newRow("without its value") << QStringList{"-style"} << A::Error << "" << false;
    // Shares its first letters with -style, so names have to be compared whole and not by their
    // beginning.
    QTest::newRow("a word like one") << QStringList{"-stylish"} << A::Error << "" << false;
    QTest::newRow("no dash") << QStringList{"style", "fusion"} << A::Error << "" << false;
}

void CommandLineTest::toolkitOptions() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, dataDir);
    QFETCH(bool, displayChosen);
    const CommandLine line = parseCommandLine(words(args));
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.dataDir), dataDir);
    QCOMPARE(line.displayChosen, displayChosen);
}

// The form is strict: "2026-1-1" names a real day but lacks the leading zeros, and is refused like
// a day that does not exist.
void CommandLineTest::moments_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary") << "2026-12-20 03:09:51" << true;
    QTest::newRow("leap day") << "2024-02-29 23:59:59" << true;
    QTest::newRow("no leap day") << "2026-02-29 12:00:00" << false;
    QTest::newRow("hour 24") << "2026-01-01 24:00:00" << false;
    QTest::newRow("minute 60") << "2026-01-01 10:60:00" << false;
    QTest::newRow("T separator") << "2026-01-01T10:00:00" << false;
    QTest::newRow("short") << "2026-1-1 10:00:00" << false;
    QTest::newRow("letters") << "2026-0a-01 10:00:00" << false;
}

void CommandLineTest::moments() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto moment = parseMoment(text.toStdString());
    QCOMPARE(moment.has_value(), valid);
    if (valid) {
        // Days since 30 December 1899 and the fraction of the day, by Qt's own calendar.
        const QDateTime expected = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
        // Guards the reference value: an invalid QDateTime would make the comparison below
        // meaningless.
        QVERIFY(expected.isValid());
        // For 2026-12-20 03:09:51 this gives 46376 days, and the time adds 11391 / 86400, about
        // 0.13184.
        const double days = double(QDate(1899, 12, 30).daysTo(expected.date()));
        const double dayFraction = expected.time().msecsSinceStartOfDay() / 86400000.0;
        // The day must match exactly. At 23:59:59 on 29 February 2024 the number has to stay below
        // 45352, so a time rounded up into the next day fails here.
        QCOMPARE(std::floor(*moment), days);
        // Most seconds have no exact binary fraction of a day. Half a second of tolerance lets
        // rounding pass and still catches a time that is one second out.
        QVERIFY(std::abs(*moment - (days + dayFraction)) < 0.5 / 86400);
    }
}

// Which reason is given depends on how far the text gets: month 13 and day 0 are outside what the
// form allows, 31 February is within it but not in the calendar, and the last row is a real date
// that is too early.
void CommandLineTest::atSaysWhy_data() {
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("why");
    QTest::newRow("31 February") << "2027-02-31 12:00:00"
                                 << "is a date that does not exist";
    QTest::newRow("29 February of a common year") << "2027-02-29 12:00:00"
                                                  << "is a date that does not exist";
    QTest::newRow("month 13") << "2027-13-01 12:00:00"
                              << "is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\"";
    QTest::newRow("day 0") << "2027-01-00 12:00:00"
                           << "is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\"";
    QTest::newRow("before 1900") << "1899-12-31 12:00:00"
                                 << "lies before 1900";
}

void CommandLineTest::atSaysWhy() {
    QFETCH(QString, at);
    QFETCH(QString, why);
    // --print is given so that the complaint about --at standing alone cannot take the place of
    // the one under test.
    const CommandLine line = parseCommandLine({"--print", "--at", at.toStdString()});
    QCOMPARE(line.action, CommandLine::Action::Error);
    // The whole message is compared, so the text is quoted back as typed: --at: "2027-02-31
    // 12:00:00" is a date that does not exist.
    QCOMPARE(QString::fromStdString(line.error), "--at: \"" + at + "\" " + why);
}

// The sentinel keeps a variable that is not set apart from one set to nothing, a difference that a
// plain string column could not show.
void CommandLineTest::defaultDataDir_data() {
    QTest::addColumn<QString>("xdgDataHome"); // "-": not set
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dir");
    QTest::newRow("XDG_DATA_HOME") << "/srv/data"
                                   << "/home/ann"
                                   << "/srv/data/orvant";
    QTest::newRow("not set") << "-"
                             << "/home/ann"
                             << "/home/ann/.local/share/orvant";
    QTest::newRow("relative: ignored") << "data"
                                       << "/home/ann"
                                       << "/home/ann/.local/share/orvant";
    QTest::newRow("empty: ignored") << ""
                                    << "/home/ann"
                                    << "/home/ann/.local/share/orvant";
    // With neither variable there is nothing to build a path from, and the current directory is
    // used.
    QTest::newRow("no home") << "-"
                             << "-"
                             << ".";
}

void CommandLineTest::defaultDataDir() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, home);
    QFETCH(QString, dir);
    // These strings own the characters that the pointers below refer to, so they must outlive the
    // call.
    const std::string xdg = xdgDataHome.toStdString();
    const std::string homeDir = home.toStdString();
    // The qualification is needed: inside this class the bare name finds the test slot, not the
    // function under test.
    const std::string chosen = orvant::defaultDataDir(xdgDataHome == "-" ? nullptr : xdg.c_str(),
                                                      home == "-" ? nullptr : homeDir.c_str());
    QCOMPARE(QString::fromStdString(chosen), dir);
}

void CommandLineTest::withoutAGraphicalSession_data() {
    QTest::addColumn<QString>("display"); // "-": not set
    QTest::addColumn<QString>("stderrPart");
    QTest::newRow("no display at all") << "-"
                                       << "needs one";
    QTest::newRow("a display nobody serves") << ":4711"
                                             << "needs a graphical session";
}

// Starts the child by hand instead of through runOrvant, because it needs its own environment and
// has to tell an exit from a crash.
void CommandLineTest::withoutAGraphicalSession() {
    QFETCH(QString, display);
    QFETCH(QString, stderrPart);
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three have to go. A Wayland display or a platform such as "offscreen" left in the
    // environment could let the child open its window, and it would then run until the wait gives
    // up.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    // Puts back DISPLAY alone, so that the second row fails while connecting and not for want of a
    // name.
    if (display != "-") {
        env.insert("DISPLAY", display);
    }
    // Takes effect only for a start that comes after it.
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORVANT_BINARY), {"--data-dir", dir.path()});
    QVERIFY(process.waitForFinished(20000));
    // A plain exit with a word, not Qt's abort.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 1 stands for a run that could not be done; a mistake in the arguments gives 2, as
    // exitStatus() checks.
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(QString::fromUtf8(process.readAllStandardError()).contains(stderrPart),
             qPrintable(stderrPart));
}

// Runs the real program, so these rows also cover what is done with the parsed line: an answer on
// standard output with status 0, or a complaint on standard error with status 2.
void CommandLineTest::exitStatus_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutPart");
    QTest::addColumn<QString>("stderrPart");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--data-dir DIR"
                          << "";
    // Only the major number is fixed, so a new minor version does not break the test.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "orvant 1."
                             << "";
    QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << ""
                             << "unknown argument \"--bogus\"";
    QTest::newRow("help names the toolkit's options") << QStringList{"--help"} << 0 << "-style NAME"
                                                      << "";
    QTest::newRow("a toolkit option")
        << QStringList{"-style", "fusion", "--version"} << 0 << "orvant 1."
        << "";
    QTest::newRow("a toolkit option without its value") << QStringList{"-style"} << 2 << ""
                                                        << "-style needs a value";
    QTest::newRow("at alone") << QStringList{"--at", "2026-01-01 00:00:00"} << 2 << ""
                              << "--at goes with --print";
}

// Looks for parts of the output, so the help may grow without a change here; on a failure the
// whole stream is printed.
void CommandLineTest::exitStatus() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, stdoutPart);
    QFETCH(QString, stderrPart);
    const Run run = runOrvant(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.contains(stdoutPart), qPrintable(run.out));
    QVERIFY2(run.err.contains(stderrPart), qPrintable(run.err));
}

void CommandLineTest::printAgreesWithTheWindow_data() {
    // Index into the table that the test fills: 0 is Tokyo, 1 New York, 2 Berlin and 6 Lord Howe.
    QTest::addColumn<int>("localSlot");
    QTest::addColumn<QString>("at");     // UTC; the computer is on UTC, the local row is not
    QTest::addColumn<QString>("berlin"); // Berlin's row and clock, as the zone database has it
    QTest::addColumn<QString>("berlinClock");
    // Tokyo, east of GMT, around Berlin's start of summer time at 01:00 GMT on 29 March.
    QTest::newRow("east, before a change") << 0 << "2026-03-29 00:59:30"
                                           << "29 Mar  01:59:30"
                                           << "29 Mar  01:59";
    // One minute after the row above, Berlin's offset has gone from +1 to +2: 00:59:30 became
    // 01:59:30, and 01:00:30 becomes 03:00:30.
    QTest::newRow("east, after a change") << 0 << "2026-03-29 01:00:30"
                                          << "29 Mar  03:00:30"
                                          << "29 Mar  03:00";
    // New York, west of GMT, around Berlin's end of summer time at 01:00 GMT on 25 October.
    QTest::newRow("west, before a change") << 1 << "2026-10-25 00:59:30"
                                           << "25 Oct  02:59:30"
                                           << "25 Oct  02:59";
    // Here the offset falls from +2 to +1, so one minute later the clock shows an earlier time:
    // 02:59:30, then 02:00:30.
    QTest::newRow("west, after a change") << 1 << "2026-10-25 01:00:30"
                                          << "25 Oct  02:00:30"
                                          << "25 Oct  02:00";
    // Berlin itself local, in the first and the second pass of the hour it shows twice.
    QTest::newRow("Berlin, first 02:30") << 2 << "2027-10-31 00:30:00"
                                         << "31 Oct  02:30:00"
                                         << "31 Oct  02:30";
    // 00:30 GMT plus two hours and 01:30 GMT plus one hour both give 02:30. The text is the same,
    // so a moment taken back from local time would be ambiguous.
    QTest::newRow("Berlin, second 02:30") << 2 << "2027-10-31 01:30:00"
                                          << "31 Oct  02:30:00"
                                          << "31 Oct  02:30";
    // Lord Howe local, just after it went back half an hour at 15:00 GMT.
    QTest::newRow("Lord Howe, after its change") << 6 << "2027-04-03 15:00:30"
                                                 << "03 Apr  17:00:30"
                                                 << "03 Apr  17:00";
}

// The window supplies the expected text for the headers and rows, and the table's Berlin columns
// check both against the zone database. Without those, a mistake shared by window and print would
// go unnoticed.
void CommandLineTest::printAgreesWithTheWindow() {
    QFETCH(int, localSlot);
    QFETCH(QString, at);
    QFETCH(QString, berlin);
    QFETCH(QString, berlinClock);
    ProgramFixture f;
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    table.slot[0] = {"Tokyo", 9, 9, 0, 0, 0, 0};
    table.slot[1] = {"New York", -5, -4, 0, 0, 0, 2};
    table.slot[2] = {"Berlin", 1, 2, 0, 0, 0, 1};
    table.slot[3] = {"London", 0, 1, 0, 0, 0, 4};
    table.slot[4] = {"Sydney", 10, 11, 0, 0, 0, 4121};
    table.slot[5] = {"Kathmandu", 5.75, 5.75, 0, 0, 0, 0};
    table.slot[6] = {"Lord Howe", 10.5, 11, 0, 0, 0, 4121};
    // Slots 0 to 11 are the rows, so slot 12 is the first of the clocks and is printed as clock1.
    table.slot[12] = {"Berlin", 1, 2, 0, 0, 0, 1};
    table.localSlot = static_cast<std::int16_t>(localSlot);
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 2;
    setup.localDstNow = localSlot == 1 ? 1 : 0; // New York is on summer time in October
    // Has to be written before the start below; the child later reads the same file.
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
    const QDateTime moment = QDateTime::fromString(at, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(moment.isValid());
    // The fields are passed on unchanged as GMT, the same reading that --at gives the text.
    f.platform.setGmt(makeDateTime(moment.date().year(), moment.date().month(), moment.date().day(),
                                   moment.time().hour(), moment.time().minute(),
                                   moment.time().second()));
    // The clock is set first, so the labels filled at the start already show the wanted moment.
    QVERIFY(f.start());
    const MainWindow& mainWindow = *f.program->windows.main;

    // Built in the form of the printed lines: two headers with two fields each, then the rows with
    // three, separated by tabs.
    QStringList shown;
    shown << "systemtime\t" + mainWindow.localTimeHeader->text()
          << "gmttime\t" + mainWindow.gmtTimeHeader->text();
    for (int i = 0; i < kRowCount; ++i) {
        // Name and time go in with one call, so a percent sign and digit inside a name cannot be
        // taken for the place of the time.
        shown << QStringLiteral("row%1\t%2\t%3")
                     .arg(i)
                     .arg(mainWindow.rowNames[static_cast<std::size_t>(i)]->text(),
                          mainWindow.rowTimes[static_cast<std::size_t>(i)]->text());
    }
    // The child does not see the fixture's clock, so the moment has to reach it through --at.
    const Run run = runOrvant({"--data-dir", f.dir.path(), "--print", "--at", at});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Two headers, twelve rows and eight clocks make 22 lines.
    QCOMPARE(lines.size(), 2 + 12 + 8);
    QCOMPARE(lines.mid(0, 14), shown);
    QCOMPARE(lines[4].section(QLatin1Char('\t'), 2), berlin); // the local row's name is marked
    QCOMPARE(lines[14], "clock1\tBerlin\t" + berlinClock);
}

// Printing must leave the data directory as it found it, both when there is no configuration and
// when it cannot be used.
void CommandLineTest::printWritesNothing() {
    QTemporaryDir dir;
    const Run missing = runOrvant({"--data-dir", dir.path(), "--print"});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.contains("orvant.cfg"), qPrintable(missing.err));
    QVERIFY(missing.out.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());

    // A single place record where a whole configuration is expected.
    QFile damaged(dir.filePath("orvant.cfg"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("\"Berlin\",1,2,0,0,1\r\n");
    // Closing flushes the bytes; until then the child might find an empty file.
    damaged.close();
    const Run cut = runOrvant({"--data-dir", dir.path(), "--print"});
    QCOMPARE(cut.status, 1);
    // Still just the one file: no replacement or second copy was put beside the damaged one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"orvant.cfg"});
}

void CommandLineTest::printShowsEveryLineOfOddNames_data() {
    QTest::addColumn<QByteArray>("name"); // as the file holds it, between the quotes
    QTest::addColumn<QByteArray>("shown");
    // The length is given because a QByteArray made from a plain literal would end at the NUL and
    // hold only "New".
    QTest::newRow("NUL inside") << QByteArray("New\0York", 8) << QByteArray("New York");
    QTest::newRow("NUL first") << QByteArray("\0Oslo", 5) << QByteArray(" Oslo");
    // The escape byte becomes a space, while "[2J" is printable and stays. The tab matters too,
    // since it would otherwise add a field to the line.
    QTest::newRow("tab and escape") << QByteArray("A\tB\x1b[2J") << QByteArray("A B [2J");
}

// A name with bytes no terminal should be given: every line is printed all the same, each with
// its three fields, and the control bytes are shown as spaces.
void CommandLineTest::printShowsEveryLineOfOddNames() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    ProgramFixture f;
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    // Slots 1 and 13 carry a name that can be found again in the bytes; they are printed as row1
    // and clock2.
    table.slot[1].name = "Lima";
    table.slot[13].name = "Lima";
    // Keeps row1 from being the local row, whose name is marked and would not match the plain text
    // expected below.
    table.localSlot = 0;
    std::string bytes = configFileBytes(table, setup);
    // Put the raw bytes in the file in the place of both names.
    for (int i = 0; i < 2; ++i) {
        // Each pass finds the first "Lima" still there, so the second reaches the clock's name.
        // The 6 counts four letters and two quotes.
        bytes.replace(bytes.find("\"Lima\""), 6, "\"" + name.toStdString() + "\"");
    }
    f.writeDataFile(kConfigFileName, bytes);
    // The output is needed as raw bytes to look for control characters, and runOrvant hands back
    // decoded text.
    QProcess process;
    process.start(QStringLiteral(ORVANT_BINARY),
                  {"--data-dir", f.dir.path(), "--print", "--at", "2026-06-01 12:00:00"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(!out.contains('\0') && !out.contains('\x1b'), out.constData());
    const QList<QByteArray> lines = out.split('\n');
    QCOMPARE(lines.size(), 2 + 12 + 8 + 1); // the last line ends in '\n' too
    QVERIFY(lines.back().isEmpty());
    // Stops before the empty piece after the last line break. A tab let through from a name would
    // give its line three tabs instead of two.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QCOMPARE(lines[i].count('\t'), i < 2 ? 1 : 2);
    }
    QVERIFY2(lines[3].startsWith("row1\t" + shown + "\t"), lines[3].constData());
    QVERIFY2(lines[15].startsWith("clock2\t" + shown + "\t"), lines[15].constData());
}

// Creates the application object before any test runs, which the fixture's widgets need. The
// include after it is required because a class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
