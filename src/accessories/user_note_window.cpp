/*
 * Lets the user edit one note and carries it between the text box and the note file.
 * openUserNote() creates the window and calls load(), which reads the file and picks the colours;
 * saveNote() turns the box's text back into file bytes. unsavedChanges_ links the steps: edits set
 * it, loading and a successful save clear it, and closeEvent() asks its question while it is set.
 */
#include "accessories/user_note_window.h"

#include "accessories/user_note_file.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "widgets/centre_over.h"
#include "widgets/escape_close.h"
#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

// The note file's own header needs no Qt; the text shown is marked for translation here.
constexpr const char* kNotFoundText = QT_TRANSLATE_NOOP(
    "orvant::UserNoteWindow", "  ORVANT.NOT User Note File not found !  \n\r\n\r  "
                              "Insert Informations and save New Text  ");
// Stops the build when one of the two copies of the text is changed without the other.
static_assert(std::string_view(kNotFoundText) == kNoteNotFoundText);

void paintText(QPlainTextEdit& edit, PaletteIndex text, PaletteIndex back) {
    QPalette palette = edit.palette();
    // Both groups are set so that the colours stay the same when the window loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, paletteColor(text));
        palette.setColor(group, QPalette::Base, paletteColor(back));
    }
    edit.setPalette(palette);
}

// The box's text as the note holds it: lines separated by '\n', every character kept (a plain
// text export would turn non-breaking spaces into blanks).
std::string textOf(const QPlainTextEdit& edit) {
    // toRawText() separates paragraphs with U+2029, which the note format does not use, so each is
    // turned into a line feed.
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

} // namespace

UserNoteWindow::UserNoteWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName(QStringLiteral("userhelp"));
    setWindowTitle(tr("User Note"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    build();
}

void UserNoteWindow::build() {
    setFont(sansSerifFont(8.25, false));
    noteText_ = new QPlainTextEdit(this);
    noteText_->setObjectName(QStringLiteral("Text1"));
    noteText_->setFont(sansSerifFont(9.75, false));
    noteText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    noteText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteText_->setTabChangesFocus(true); // Tab goes on to the buttons, as in every other window
    noteText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    noteText_->setFixedSize(420, 260);
    // Fires for setPlainText() as well as for typing, which is why load() has to reset the flag
    // afterwards.
    connect(noteText_, &QPlainTextEdit::textChanged, this, [this] { unsavedChanges_ = true; });

    saveButton_ = new QPushButton(tr("Save NewText"), this);
    saveButton_->setObjectName(QStringLiteral("save"));
    doneButton_ = new QPushButton(tr("Done"), this);
    doneButton_->setObjectName(QStringLiteral("done"));
    for (QPushButton* button : {saveButton_, doneButton_}) {
        pressOnReturn(button);
    }
    // The result can be dropped here: after a failed save the flag is still set, so closing asks
    // again.
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveNote(); });
    connect(doneButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* outer = new QVBoxLayout(this);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(noteText_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addStretch(1);
    buttons->addWidget(doneButton_);
    outer->addLayout(buttons);
}

void UserNoteWindow::load() {
    unsavedChanges_ = false;
    // A file that is no regular file or too large to be a note shows no note either; it is
    // then not replaced in this run, and a save says why.
    const ReadResult read = readDataFile(program_.files, program_.files.path(kNoteFileName));
    // A failed read and a file without a note both end in the not-found text. A file holding just
    // two quotes is a note, though an empty one, and gives an empty yellow box.
    const std::optional<std::string> note = read.ok ? noteFromFileBytes(read.bytes) : std::nullopt;
    if (note) {
        noteText_->setPlainText(QString::fromStdString(*note));
        paintText(*noteText_, kBlack, kYellow);
    } else {
        // Translated first, because the lookup needs the marked text unchanged; then each LF CR
        // pair becomes one line break, so the two pairs in the text leave one empty line between
        // its sentences.
        noteText_->setPlainText(
            QString::fromStdString(withNewlines(tr(kNotFoundText).toStdString())));
        paintText(*noteText_, kWhite, kBlue);
    }
    // Has to follow setPlainText(), whose change signal set the flag; otherwise closing an
    // untouched note would ask about saving.
    unsavedChanges_ = false;
}

bool UserNoteWindow::saveNote() {
    if (!writeDataFile(program_, program_.files.path(kNoteFileName),
                       noteFileBytes(textOf(*noteText_)))) {
        return false;
    }
    unsavedChanges_ = false;
    return true;
}

void UserNoteWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Qt sends this event after the state has changed, so isMinimized() already tells the new
        // state.
        setWindowTitle(isMinimized() ? tr("Orvant Note") : tr("User Note"));
    }
}

void UserNoteWindow::closeEvent(QCloseEvent* event) {
    if (unsavedChanges_) {
        MessageRequest question;
        question.text = tr("Text Changed ! Save Changes ?");
        question.buttons = MessageButtons::YesNo;
        question.icon = MessageIcon::Question;
        // saveNote() runs only after a Yes. Any other answer goes on to accept the close, and the
        // changes are dropped. Ignoring the event after a failed save also prevents the deletion
        // that WA_DeleteOnClose would bring.
        if (program_.platform.messageBox(question) == MessageAnswer::Yes && !saveNote()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

UserNoteWindow* openUserNote(Program& p) {
    // An open window is not loaded again, as that would overwrite text not yet saved.
    if (UserNoteWindow* open = p.windows.userNote) {
        // Raising alone does not restore a minimized window.
        if (open->isMinimized()) {
            open->showNormal();
        }
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* note = new UserNoteWindow(p, p.windows.main);
    p.windows.userNote = note;
    note->load();
    // The size must be settled before centring, which depends on it.
    note->adjustSize();
    centreOver(*note, p.windows.main);
    note->show();
    return note;
}

} // namespace orvant
