#include "platform/desktop_platform.h"

#include "platform/desktop_notices.h"
#include "platform/help_window.h"
#include "platform/sound_queue.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace orvant {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Texts break their lines with CR LF, or a few with LF CR; on screen a line break is one LF.
QString shownText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\n\r"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A box opens over the modal window that blocks all others (the alarm window over the list,
// say), else over the active window, so that it never falls behind the window it blocks.
QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

// A window kept on top would cover a box that blocks it; the box then stays on top too.
void placeAboveAll(QDialog& box) {
    box.setWindowModality(Qt::ApplicationModal);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool topmostShown = std::any_of(windows.begin(), windows.end(), [&box](QWidget* w) {
        return w != &box && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (topmostShown) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

} // namespace

MessageAnswer DesktopPlatform::messageBox(const MessageRequest& request) {
    // On the heap: the window it opens over may close meanwhile and take the box with it.
    QPointer<QMessageBox> owned =
        new QMessageBox(qtIcon(request.icon), request.title, shownText(request.text),
                        QMessageBox::NoButton, ownerWindow());
    QMessageBox& box = *owned;
    struct Choice {
        QMessageBox::StandardButton button;
        MessageAnswer answer;
    };
    std::vector<Choice> choices;
    switch (request.buttons) {
    case MessageButtons::Ok:
        choices = {{QMessageBox::Ok, MessageAnswer::Ok}};
        break;
    case MessageButtons::OkCancel:
        choices = {{QMessageBox::Ok, MessageAnswer::Ok},
                   {QMessageBox::Cancel, MessageAnswer::Cancel}};
        break;
    case MessageButtons::YesNo:
        choices = {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MessageAnswer::Yes},
                   {QMessageBox::No, MessageAnswer::No},
                   {QMessageBox::Cancel, MessageAnswer::Cancel}};
        break;
    }
    for (const Choice& c : choices) {
        box.addButton(c.button);
    }
    const auto defaultIndex = static_cast<std::size_t>(request.defaultButton);
    if (defaultIndex < choices.size()) {
        box.setDefaultButton(choices[defaultIndex].button);
    }
    placeAboveAll(box);
    const int pressed = box.exec();
    delete owned.data();
    for (const Choice& c : choices) {
        if (pressed == c.button) {
            return c.answer;
        }
    }
    return choices.size() == 1 ? choices.front().answer : MessageAnswer::Cancel;
}

std::optional<QString> DesktopPlatform::inputBox(const QString& prompt, const QString& title,
                                                 const QString& preset) {
    QPointer<QInputDialog> dialog = new QInputDialog(ownerWindow());
    dialog->setWindowTitle(title);
    dialog->setLabelText(shownText(prompt));
    dialog->setTextValue(preset);
    placeAboveAll(*dialog);
    const bool ok = dialog->exec() == QDialog::Accepted && dialog;
    const QString text = dialog ? dialog->textValue() : QString();
    delete dialog.data();
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

std::optional<QString> DesktopPlatform::openFileDialog(const QString& title, const QString& folder,
                                                       const QString& filter) {
    const QString file = QFileDialog::getOpenFileName(ownerWindow(), title, folder, filter);
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file;
}

void DesktopPlatform::setBusyCursor(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

DesktopPlatform::DesktopPlatform() = default;
DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::openHelp(const QString& page) {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
    }
    help_->showPage(page);
}

void DesktopPlatform::closeHelp() {
    if (help_) {
        help_->close();
    }
}

void DesktopPlatform::endProgram() {
    // Every event loop returns, nested ones included, whichever windows are still open.
    QCoreApplication::exit(0);
}

} // namespace orvant
