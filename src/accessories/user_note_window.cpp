#include "accessories/user_note_window.h"

#include "accessories/user_note_file.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "widgets/centre_over.h"
#include "widgets/escape_close.h"
#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/ui_fonts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

const QString kCaption = QStringLiteral("User Note");
const QString kMinimisedCaption = QStringLiteral("Orvant Note");

void paintText(QPlainTextEdit& edit, PaletteIndex text, PaletteIndex back) {
    QPalette palette = edit.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, paletteColor(text));
        palette.setColor(group, QPalette::Base, paletteColor(back));
    }
    edit.setPalette(palette);
}

// The box's text as the note holds it: lines separated by '\n', every character kept (a plain
// text export would turn non-breaking spaces into blanks).
std::string textOf(const QPlainTextEdit& edit) {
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
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    build();
}

void UserNoteWindow::build() {
    setFont(sansSerifFont(8.25, false));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(sansSerifFont(9.75, false));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true); // Tab goes on to the buttons, as in every other window
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setFixedSize(420, 260);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { noteChanged = 1; });

    save = new QPushButton(QStringLiteral("Save NewText"), this);
    save->setObjectName(QStringLiteral("save"));
    done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("done"));
    for (QPushButton* button : {save, done}) {
        pressOnReturn(button);
    }
    connect(save, &QPushButton::clicked, this, [this] { saveNote(); });
    connect(done, &QPushButton::clicked, this, &QWidget::close);

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(done);
    outer->addLayout(buttons);
}

void UserNoteWindow::load() {
    noteChanged = 0;
    // A file that is no regular file or too large to be a note shows no note either; it is
    // then not replaced in this run, and a save says why.
    const ReadResult read = readDataFile(program_, program_.dataPath(kNoteFileName));
    const std::optional<std::string> note = read.ok ? noteFromFileBytes(read.bytes) : std::nullopt;
    if (note) {
        Text1->setPlainText(QString::fromStdString(*note));
        paintText(*Text1, kBlack, kYellow);
    } else {
        Text1->setPlainText(QString::fromStdString(withNewlines(kNoteNotFoundText)));
        paintText(*Text1, kWhite, kBlue);
    }
    noteChanged = 0;
}

bool UserNoteWindow::saveNote() {
    if (!writeDataFile(program_, program_.dataPath(kNoteFileName), noteFileBytes(textOf(*Text1)))) {
        return false;
    }
    noteChanged = 0;
    return true;
}

void UserNoteWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        setWindowTitle(isMinimized() ? kMinimisedCaption : kCaption);
    }
}

void UserNoteWindow::closeEvent(QCloseEvent* event) {
    if (noteChanged == 1) {
        MessageRequest question;
        question.text = QStringLiteral("Text Changed ! Save Changes ?");
        question.buttons = MessageButtons::YesNo;
        question.icon = MessageIcon::Question;
        if (program_.platform.messageBox(question) == MessageAnswer::Yes && !saveNote()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

UserNoteWindow* openUserNote(Program& p) {
    if (UserNoteWindow* open = p.userNote) {
        if (open->isMinimized()) {
            open->showNormal();
        }
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* note = new UserNoteWindow(p, p.mainWindow);
    p.userNote = note;
    note->load();
    note->adjustSize();
    centreOver(*note, p.mainWindow);
    note->show();
    return note;
}

} // namespace orvant
