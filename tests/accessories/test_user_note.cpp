// The user note window driven through the main window's menu: what it shows for each file,
// the bytes a save writes, and what closing asks.

#include "accessories/user_note_window.h"
#include "mainwin/main_window.h"
#include "support/find_control.h"
#include "support/palette_rgb.h"
#include "support/printable_bytes.h"
#include "support/program_fixture.h"
#include "support/raw_files.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

using namespace orvant;
using namespace orvant::test;

namespace {

// Compared whole, with its leading, trailing and doubled blanks. The window holds \\n between the
// lines, while a saved file holds \\r\\n.
const QString kNotFound = QStringLiteral("  ORVANT.NOT User Note File not found !  \n\n"
                                         "  Insert Informations and save New Text  ");
const QString kQuestion = QStringLiteral("Text Changed ! Save Changes ?");

// Uses the menu entry as a user would and returns the pointer the program keeps. With a note
// window open already, that same window comes back.
UserNoteWindow* openNote(Program& p) {
    p.windows.main->userNoteEntry->trigger();
    return p.windows.userNote;
}

// Gives the bytes as they lie on disk, so that line ends and encoding can be compared and not just
// the text.
QByteArray noteFile(const ProgramFixture& f) {
    return readAll(f.dir.filePath(QStringLiteral("orvant.not")));
}

void click(QPushButton* button) {
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// The window was closed and is gone.
bool closedAndGone(Program& p) {
    // Lets pending events and deferred deletion run first; read at once, the pointer could still
    // show a window that is on its way out.
    QTest::qWait(0);
    return p.windows.userNote == nullptr;
}

// The window's controls by their names.
QPlainTextEdit* noteText(const UserNoteWindow* note) {
    return control<QPlainTextEdit>(note, QStringLiteral("Text1"));
}

QPushButton* saveButton(const UserNoteWindow* note) {
    return control<QPushButton>(note, QStringLiteral("save"));
}

QPushButton* doneButton(const UserNoteWindow* note) {
    return control<QPushButton>(note, QStringLiteral("done"));
}

// In a text edit, Text is the colour of the letters and Base the colour behind them. The pair
// tells a real note, black on yellow, from the not-found text, white on blue.
void compareColors(const UserNoteWindow& note, const QColor& text, const QColor& back) {
    QCOMPARE(noteText(&note)->palette().color(QPalette::Text), text);
    QCOMPARE(noteText(&note)->palette().color(QPalette::Base), back);
}

} // namespace

// Each test starts a program with its own data folder, so a file written by one is not seen by the
// next. Messages a test expects are announced to the test platform before the step that raises
// them.
class UserNoteTest : public QObject {
    Q_OBJECT
private slots:
    void theWindow();
    void saveAndReopen_data();
    void saveAndReopen();
    void whatTheFileShows_data();
    void whatTheFileShows();
    void notFoundTextSavedAsTheNote();
    void closing_data();
    void closing();
    void failedSaveKeepsTheText();
    void unreadableFileIsNotReplaced();
    void oneWindowAtATime();
};

void UserNoteTest::theWindow() {
    StartedWorld s;
    QVERIFY(s.p().windows.main->userNoteEntry->isEnabled());
    UserNoteWindow* note = openNote(s.p());
    QVERIFY(note != nullptr);
    QVERIFY(note->isVisible());
    QVERIFY(!note->isModal());
    QCOMPARE(note->objectName(), "userhelp");
    QCOMPARE(note->windowTitle(), "User Note");
    QCOMPARE(saveButton(note)->text(), "Save NewText");
    QCOMPARE(doneButton(note)->text(), "Done");
    QCOMPARE(noteText(note)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const Qt::WindowFlags flags = note->windowFlags();
    // Qt::Tool shares bits with other window types, so the type is masked out and compared as a
    // whole.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // no taskbar entry
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    // (Qt gives a window with a minimise button the system menu hint as well.)
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint); // the window manager's close works too
    // Opening the note is no editing window: the watches do not wait for it.
    QCOMPARE(s.p().editWindowOpen, false);

    // The title follows the window state in both directions, and is compared straight after each
    // change with no wait between.
    note->setWindowState(Qt::WindowMinimized);
    QCOMPARE(note->windowTitle(), "Orvant Note");
    note->setWindowState(Qt::WindowNoState);
    QCOMPARE(note->windowTitle(), "User Note");
}

// The file is one quote, the text with each line break as \\r\\n, one more quote and a final
// \\r\\n. Quotes within the text are not doubled, so the text \"quoted\", with its own quotes,
// shows two at each end.
void UserNoteTest::saveAndReopen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("one line") << "Dentist on Friday" << QByteArray("\"Dentist on Friday\"\r\n");
    QTest::newRow("line breaks") << "first\nsecond\n\nfourth"
                                 << QByteArray("\"first\r\nsecond\r\n\r\nfourth\"\r\n");
    QTest::newRow("double quotes")
        << "say \"hi\", \"\" and \"" << QByteArray("\"say \"hi\", \"\" and \"\"\r\n");
    QTest::newRow("quote at both ends") << "\"quoted\"" << QByteArray("\"\"quoted\"\"\r\n");
    QTest::newRow("break at both ends") << "\nmiddle\n" << QByteArray("\"\r\nmiddle\r\n\"\r\n");
    QTest::newRow("blanks and commas") << "  a, b ,c  " << QByteArray("\"  a, b ,c  \"\r\n");
    // The non-breaking space has to reach the file as its two UTF-8 bytes, C2 A0, and not as an
    // ordinary blank.
    QTest::newRow("non-ASCII, non-breaking space")
        << QString::fromUtf8("Grüße\u00A0€ 東京") << QByteArray("\"Grüße\xC2\xA0€ 東京\"\r\n");
    // An empty note still takes four bytes: the two quotes and the line end.
    QTest::newRow("empty") << "" << QByteArray("\"\"\r\n");
}

void UserNoteTest::saveAndReopen() {
    QFETCH(QString, text);
    QFETCH(QByteArray, file);
    StartedWorld s;
    UserNoteWindow* note = openNote(s.p());
    noteText(note)->setPlainText(text);
    // Holds for the empty row too, because the empty text replaces the not-found text that was
    // showing.
    QVERIFY(note->hasUnsavedChanges());
    click(saveButton(note));
    QVERIFY(!note->hasUnsavedChanges());
    QCOMPARE(noteFile(s.f), file);
    click(doneButton(note)); // saved: nothing to ask
    // No message was announced for this close, and the window has to go without one.
    QVERIFY(closedAndGone(s.p()));

    note = openNote(s.p());
    // QPlainTextEdit hands back a non-breaking space as a plain blank in toPlainText(), so the
    // expected text is changed the same way. The byte comparison at the end is what proves that
    // the character itself survives.
    QCOMPARE(noteText(note)->toPlainText(), QString(text).replace(QChar::Nbsp, QLatin1Char(' ')));
    compareColors(*note, expectedRgb(kBlack), expectedRgb(kYellow));
    QVERIFY(!note->hasUnsavedChanges());
    // Saved again as it was read, the file stays byte for byte the same.
    click(saveButton(note));
    // Guards against a save that adds quotes or line ends each time round, or that loses the
    // non-breaking space on the way through the editor.
    QCOMPARE(noteFile(s.f), file);
}

void UserNoteTest::whatTheFileShows_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown"); // empty: the not-found text
    QTest::addColumn<bool>("isNote");
    // This row and the four after it lack the two bytes that have to stand around a text, so they
    // count as no note at all.
    QTest::newRow("no file") << false << QByteArray() << QString() << false;
    QTest::newRow("empty file") << true << QByteArray() << QString() << false;
    QTest::newRow("only a line end") << true << QByteArray("\r\n") << QString() << false;
    QTest::newRow("one byte") << true << QByteArray("\"") << QString() << false;
    QTest::newRow("one byte and a line end") << true << QByteArray("\"\r\n") << QString() << false;
    // The smallest note: two quotes with nothing between them. It shows an empty text and not the
    // not-found one.
    QTest::newRow("empty note") << true << QByteArray("\"\"\r\n") << "" << true;
    QTest::newRow("a note") << true << QByteArray("\"Call Anna\"\r\n") << "Call Anna" << true;
    // The line is not parsed: its last two bytes and the two around the text are dropped.
    QTest::newRow("no line end") << true << QByteArray("\"abcd\"") << "abcd" << true;
    QTest::newRow("a bare LF line end") << true << QByteArray("\"abcd\"\n") << "abcd" << true;
    // The first and last bytes of the line go whatever they are, so abcd is left as bc.
    QTest::newRow("not in quotes") << true << QByteArray("abcd\r\n") << "bc" << true;
    // The bytes E9 and 80 are not valid UTF-8 where they stand here; read as Windows-1252 they are
    // é and €.
    QTest::newRow("Windows-1252") << true << QByteArray("\"caf\xE9 \x80 5\"\r\n")
                                  << QString::fromUtf8("café € 5") << true;
    // The three bytes of the mark come before the opening quote. Unless they are skipped, the
    // wrong byte would be dropped as the quote.
    QTest::newRow("byte-order mark") << true << QByteArray("\xEF\xBB\xBF\"na\xC3\xAFve\"\r\n")
                                     << QString::fromUtf8("naïve") << true;
    // Each \\n\\r pair is one break, which makes two. Taken as \\n, \\r\\n, \\r the same four
    // bytes would give three.
    QTest::newRow("LF CR breaks") << true << QByteArray("\"a\n\r\n\rb\"\r\n") << "a\n\nb" << true;
    QTest::newRow("LF and CR breaks") << true << QByteArray("\"a\nb\rc\"\r\n") << "a\nb\nc" << true;
}

void UserNoteTest::whatTheFileShows() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(bool, isNote);
    StartedWorld s;
    if (exists) {
        // Written before the window opens, since the note is read on opening.
        s.f.writeDataFile("orvant.not", toStd(file));
    }
    UserNoteWindow* note = openNote(s.p());
    QCOMPARE(noteText(note)->toPlainText(), isNote ? shown : kNotFound);
    if (isNote) {
        compareColors(*note, expectedRgb(kBlack), expectedRgb(kYellow));
    } else {
        compareColors(*note, expectedRgb(kWhite), expectedRgb(kBlue));
    }
    QVERIFY(!note->hasUnsavedChanges());
    click(doneButton(note)); // showing the text is no change: nothing is asked, nothing written
    QVERIFY(closedAndGone(s.p()));
    // Looking at the note must not create a file where there was none.
    QCOMPARE(s.f.dataFileExists("orvant.not"), exists);
    if (exists) {
        QCOMPARE(noteFile(s.f), file);
    }
}

void UserNoteTest::notFoundTextSavedAsTheNote() {
    StartedWorld s;
    UserNoteWindow* note = openNote(s.p());
    // Nothing has been typed, yet the save goes ahead and the not-found text becomes the content
    // of the file.
    click(saveButton(note));
    QCOMPARE(noteFile(s.f), QByteArray("\"  ORVANT.NOT User Note File not found !  \r\n\r\n"
                                       "  Insert Informations and save New Text  \"\r\n"));
    click(doneButton(note));
    QVERIFY(closedAndGone(s.p()));
    note = openNote(s.p());
    QCOMPARE(noteText(note)->toPlainText(), kNotFound);
    // The text is the same as before the save; only the colours show that it now comes from a
    // file.
    compareColors(*note, expectedRgb(kBlack), expectedRgb(kYellow)); // now it is the note
}

// Done and the window manager's close have to behave alike, so each is tried unchanged, with Yes
// and with No. The answer 0 is a filler for the rows where nothing is asked.
void UserNoteTest::closing_data() {
    QTest::addColumn<bool>("byDone"); // else the window manager's close
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer"); // to the question, when asked
    QTest::addColumn<bool>("written");
    QTest::newRow("Done, unchanged") << true << false << 0 << false;
    QTest::newRow("close, unchanged") << false << false << 0 << false;
    QTest::newRow("Done, changed, Yes") << true << true << int(MessageAnswer::Yes) << true;
    QTest::newRow("Done, changed, No") << true << true << int(MessageAnswer::No) << false;
    QTest::newRow("close, changed, Yes") << false << true << int(MessageAnswer::Yes) << true;
    QTest::newRow("close, changed, No") << false << true << int(MessageAnswer::No) << false;
}

void UserNoteTest::closing() {
    QFETCH(bool, byDone);
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, written);
    StartedWorld s;
    // Kept for the end, where the No rows and the unchanged rows must find these very bytes.
    const QByteArray before("\"old\"\r\n");
    s.f.writeDataFile("orvant.not", toStd(before));
    UserNoteWindow* note = openNote(s.p());
    if (typed) {
        // The keys go in at the cursor. Moving it to the end makes the text \"old and new\", as
        // the last comparison expects.
        noteText(note)->moveCursor(QTextCursor::End);
        QTest::keyClicks(noteText(note), " and new");
        QVERIFY(note->hasUnsavedChanges());
        // Announced before the window is closed, because the answer has to be ready at the moment
        // the question comes.
        s.f.platform.expectMessage(kQuestion, static_cast<MessageAnswer>(answer));
    }
    if (byDone) {
        click(doneButton(note));
    } else {
        note->close();
    }
    QVERIFY(s.f.platform.allExpectedShown());
    // Only these rows have asked anything; in the others the list of messages could be empty, and
    // back() needs at least one.
    if (typed) {
        const MessageRequest& asked = s.f.platform.messages().back();
        QCOMPARE(asked.text, kQuestion);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.icon, MessageIcon::Question);
    }
    QVERIFY(closedAndGone(s.p()));
    QCOMPARE(noteFile(s.f), written ? QByteArray("\"old and new\"\r\n") : before);
}

void UserNoteTest::failedSaveKeepsTheText() {
    StartedWorld s;
    Program& p = s.p();
    UserNoteWindow* note = openNote(p);
    noteText(note)->setPlainText(QStringLiteral("keep me"));
    // Kept so that the folder can be put back later, when the same text is saved after all.
    const QString dataDir = p.files.dir;
    p.files.dir = s.f.dir.filePath(QStringLiteral("gone")); // nothing can be written there
    const QString failed = QStringLiteral("orvant.not\" could not be written");

    s.f.platform.expectMessage(failed, MessageAnswer::Ok);
    click(saveButton(note));
    // The failed save must not mark the text as saved, or the next close would drop it without
    // asking.
    QVERIFY(note->hasUnsavedChanges());

    // Yes to the question, and the save fails: the window stays with its text.
    s.f.platform.expectMessage(kQuestion, MessageAnswer::Yes);
    // Two messages follow from the one click: first the question, then, after Yes, the report that
    // the file could not be written.
    s.f.platform.expectMessage(failed, MessageAnswer::Ok);
    click(doneButton(note));
    QVERIFY(s.f.platform.allExpectedShown());
    // Gives a window wrongly set for deletion the time to go, so that the checks below mean
    // something.
    QTest::qWait(0);
    QVERIFY(p.windows.userNote == note);
    QVERIFY(note->isVisible());
    QVERIFY(note->hasUnsavedChanges());
    QCOMPARE(noteText(note)->toPlainText(), "keep me");
    // Looks in the real data folder: the failed saves must not have ended up there either.
    QVERIFY(!s.f.dataFileExists("orvant.not"));

    // Once the folder is back, the same question saves it.
    p.files.dir = dataDir;
    // The question comes again because the text still counts as unsaved; this time Yes writes it
    // and the window closes.
    s.f.platform.expectMessage(kQuestion, MessageAnswer::Yes);
    click(doneButton(note));
    QVERIFY(closedAndGone(p));
    QCOMPARE(noteFile(s.f), QByteArray("\"keep me\"\r\n"));
}

void UserNoteTest::unreadableFileIsNotReplaced() {
    StartedWorld s;
    const QString path = s.f.dir.filePath(QStringLiteral("orvant.not"));
    // A FIFO exists but holds no note that can be read. With no writer at the other end, an
    // ordinary blocking open for reading would stop here for good.
    QVERIFY(::mkfifo(encoded(path).constData(), 0600) == 0);
    UserNoteWindow* note = openNote(s.p()); // a FIFO is not waited on
    QCOMPARE(noteText(note)->toPlainText(), kNotFound);
    QTest::keyClicks(noteText(note), "new");
    s.f.platform.expectMessage(QStringLiteral("is left as it was and not replaced"),
                               MessageAnswer::Ok);
    click(saveButton(note));
    QVERIFY(s.f.platform.allExpectedShown());
    // As with a failed save, the typed text still counts as unsaved after the refusal.
    QVERIFY(note->hasUnsavedChanges());
    struct stat after {};
    // lstat looks at the entry itself and would not follow a link put in its place. It must still
    // be the FIFO, not an ordinary file written over it.
    QVERIFY(::lstat(encoded(path).constData(), &after) == 0);
    QVERIFY(S_ISFIFO(after.st_mode));
}

void UserNoteTest::oneWindowAtATime() {
    StartedWorld s;
    Program& p = s.p();
    UserNoteWindow* note = openNote(p);
    // Text that is in no file: if the second opening read the note again, it would be lost.
    noteText(note)->setPlainText(QStringLiteral("unsaved"));
    note->setWindowState(Qt::WindowMinimized);
    // The menu entry finds the open window, brings it back from its minimised state and makes no
    // new one.
    QCOMPARE(openNote(p), note);
    QVERIFY(!note->isMinimized());
    QCOMPARE(note->windowTitle(), "User Note");
    QCOMPARE(noteText(note)->toPlainText(), "unsaved"); // not read again
    int windows = 0;
    // The list of top-level widgets includes hidden ones, so a second note window would be counted
    // even if it were not showing.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows += window->objectName() == "userhelp" ? 1 : 0;
    }
    QCOMPARE(windows, 1);
}

QTEST_MAIN(UserNoteTest)
#include "test_user_note.moc"
