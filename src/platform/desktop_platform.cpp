#include "platform/desktop_platform.h"

#include "platform/help_window.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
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

} // namespace

MessageAnswer DesktopPlatform::messageBox(const MessageRequest& request) {
    QMessageBox box(qtIcon(request.icon), request.title, shownText(request.text));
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
    const int pressed = box.exec();
    for (const Choice& c : choices) {
        if (pressed == c.button) {
            return c.answer;
        }
    }
    return choices.size() == 1 ? choices.front().answer : MessageAnswer::Cancel;
}

std::optional<QString> DesktopPlatform::inputBox(const QString& prompt, const QString& title,
                                                 const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, shownText(prompt), QLineEdit::Normal, preset, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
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
