// The "User Program" menu entry and the check at start-up, driven through the main window.

#include "accessories/user_program.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

// Starts the whole program on a prepared configuration, triggers the main window's user program
// entry and checks the dialogs shown and the state left behind. Each test writes the configuration
// before start(), then queues the answers to the coming input and message boxes on the fake
// platform before trigger(), because the dialogs are answered while trigger() runs. Afterwards the
// platform's recorded requests give the exact texts, and the program's setup and userProgramState
// show whether the line was kept.
const QString kPrompt = QStringLiteral("Setup for User Program (Calendar/Timer)\n\r"
                                       "in Alarm Setup Window\n\r\n\r"
                                       "Type into Textbox :\n\r\n\r"
                                       "Path Programname.Extension Parameters\n\r"
                                       "(words split as a shell does: 'a b', \"a b\", a\\ b;\n\r"
                                       "no shell runs it, $ * ; | are plain)\n\r\n\r"
                                       "Current setting :");

void writeConfig(ProgramFixture& f, const std::string& userProgram) {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    // Set after the defaults, so that they cannot overwrite the line under test.
    setup.userProgram = userProgram;
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
}

} // namespace

class TestUserProgramMenu : public QObject {
    Q_OBJECT
private slots:
    void startUpDerivesTheCaption_data();
    void startUpDerivesTheCaption();
    void cancelOrEmptyDisables_data();
    void cancelOrEmptyDisables();
    void acceptedAfterConfirming();
    void noAsksAgainWithTheEnteredText();
    void refused_data();
    void refused();
};

void TestUserProgramMenu::startUpDerivesTheCaption_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("caption");
    QTest::newRow("windows program") << "c:\\cal\\calendar.exe year.cal"
                                     << "CALENDAR";
    // Has no extension, so this row needs an executable sh on the PATH of the machine running the
    // test.
    QTest::newRow("program on PATH") << "sh -c date"
                                     << "SH";
    // With nothing configured the caption after start-up is empty; the text "no user program"
    // appears only once the menu entry has disabled the program.
    QTest::newRow("none") << ""
                          << "";
}

void TestUserProgramMenu::startUpDerivesTheCaption() {
    QFETCH(QString, commandLine);
    QFETCH(QString, caption);
    ProgramFixture f;
    writeConfig(f, commandLine.toStdString());
    QVERIFY(f.start());
    QCOMPARE(QString::fromStdString(f.program->userProgramState.userProgramCaption), caption);
    // Checked for the row without a program too: the entry must stay usable, as it is the way to
    // enter one.
    QVERIFY(f.program->windows.main->userProgramEntry->isEnabled());
}

void TestUserProgramMenu::cancelOrEmptyDisables_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("blanks only") << false;
}

void TestUserProgramMenu::cancelOrEmptyDisables() {
    QFETCH(bool, cancel);
    ProgramFixture f;
    // Starts with an accepted program, so that disabling it changes something and the preset of
    // the input box can be checked.
    writeConfig(f, "calendar.exe");
    QVERIFY(f.start());
    Program& p = *f.program;
    // An empty optional plays the Cancel button, while three blanks play OK on a line that is
    // empty once trimmed; both must end the same way.
    f.platform.expectInput(cancel ? std::nullopt : std::optional<QString>(QStringLiteral("   ")));
    f.platform.expectMessage(QStringLiteral("No User Program enabled"), MessageAnswer::Ok);
    p.windows.main->userProgramEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    const auto& input = f.platform.inputs().back();
    // Compares the whole prompt, including its line ends, which are \n\r and not the usual \r\n.
    QCOMPARE(input.prompt, kPrompt);
    QCOMPARE(input.title, "User Program");
    QCOMPARE(input.preset, "calendar.exe");
    const MessageRequest& said = f.platform.messages().back();
    QCOMPARE(said.text, "No User Program enabled\n\r");
    QCOMPARE(said.title, "User Program");
    QVERIFY(said.icon == MessageIcon::Exclamation);
    QCOMPARE(p.setup.userProgram, std::string());
    QCOMPARE(p.userProgramState.userProgramCaption, std::string("no user program"));
    // The file still holds calendar.exe while the setup in memory is now empty, so the change
    // counts as unsaved.
    QVERIFY(setupDiffersFromSaved(p));
}

void TestUserProgramMenu::acceptedAfterConfirming() {
    ProgramFixture f;
    writeConfig(f, "");
    QVERIFY(f.start());
    Program& p = *f.program;
    // The outer blanks must go before the line is shown for confirmation and stored, but the
    // quotes stay: they hold "date; sleep 1" together as one argument.
    f.platform.expectInput(QStringLiteral("  sh -c \"date; sleep 1\"  "));
    f.platform.expectMessage(QStringLiteral("sh -c \"date; sleep 1\""), MessageAnswer::Yes);
    p.windows.main->userProgramEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    const MessageRequest& confirm = f.platform.messages().back();
    QCOMPARE(confirm.text, "sh -c \"date; sleep 1\"");
    QVERIFY(confirm.buttons == MessageButtons::YesNo);
    QVERIFY(confirm.icon == MessageIcon::Information);
    QCOMPARE(p.setup.userProgram, std::string("sh -c \"date; sleep 1\""));
    QCOMPARE(p.userProgramState.userProgramStatus, kUserProgramAccepted);
    // Comes from the program word alone; neither -c nor the quoted argument plays a part.
    QCOMPARE(p.userProgramState.userProgramCaption, std::string("SH"));
}

void TestUserProgramMenu::noAsksAgainWithTheEnteredText() {
    ProgramFixture f;
    writeConfig(f, "");
    QVERIFY(f.start());
    // Misspelt on purpose: answering No must bring the input box back with this text as its
    // preset, ready for correction.
    f.platform.expectInput(QStringLiteral("calender.exe"));
    f.platform.expectMessage(QStringLiteral("calender.exe"), MessageAnswer::No);
    f.platform.expectInput(QStringLiteral("calendar.exe orvant.cal"));
    f.platform.expectMessage(QStringLiteral("calendar.exe orvant.cal"), MessageAnswer::Yes);
    f.program->windows.main->userProgramEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    // Exactly two rounds: No repeats the question, Yes ends it.
    QCOMPARE(f.platform.inputs().size(), std::size_t{2});
    QCOMPARE(f.platform.inputs()[1].preset, "calender.exe");
    // Would read CALENDER if the rejected first entry had been kept.
    QCOMPARE(f.program->userProgramState.userProgramCaption, std::string("CALENDAR"));
}

void TestUserProgramMenu::refused_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("other extension") << "notes.txt"
                                     << "Extension not found\n\r\n\rUser Program Disabled";
    // Relies on no program of this name being on the machine's PATH.
    QTest::newRow("no extension, no such program")
        << "no-such-program-here"
        << "Extension not found\n\r\n\rUser Program Disabled";
    // The extension is accepted but no name precedes it, hence a different message from the rows
    // above.
    QTest::newRow("nothing before the point") << "c:\\bin\\.exe"
                                              << "Program not found\n\r\n\rUser Program Disabled";
}

void TestUserProgramMenu::refused() {
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    ProgramFixture f;
    writeConfig(f, "");
    QVERIFY(f.start());
    f.platform.expectInput(commandLine);
    // The user confirms first and the line is judged afterwards, so even a line that will be
    // refused gets a Yes here before the refusal is shown.
    f.platform.expectMessage(commandLine, MessageAnswer::Yes);
    f.platform.expectMessage(message, MessageAnswer::Ok);
    f.program->windows.main->userProgramEntry->trigger();
    QVERIFY(f.platform.allExpectedShown());
    const MessageRequest& said = f.platform.messages().back();
    QCOMPARE(said.text, message);
    QCOMPARE(said.title, "User Program");
    // The refusal has no icon, unlike the exclamation mark shown after Cancel or an empty line.
    QVERIFY(said.icon == MessageIcon::None);
    QCOMPARE(f.program->setup.userProgram, std::string());
    // Start-up with an empty line leaves the caption empty, so this text shows that the refusal
    // itself set it.
    QCOMPARE(f.program->userProgramState.userProgramCaption, std::string("no user program"));
}

// Unlike the test of the plain functions, this one opens the main window, and widgets need the
// application object that QTEST_MAIN creates.
QTEST_MAIN(TestUserProgramMenu)
#include "test_user_program_menu.moc"
