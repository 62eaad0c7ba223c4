/*
 * Keeps the command line in the settings in step with the caption and status derived from it, and
 * starts that command as a list of words. A new line passes a loop of input box and confirmation,
 * then the check; one that the check rejects is cleared again. Starting does not repeat the check:
 * it splits the stored line, hands the words to the platform and reports a failure in a message.
 */
#include "accessories/user_program_start.h"

#include "accessories/command_split.h"
#include "accessories/user_program.h"
#include "program/program.h"

#include <QCoreApplication>
#include <cstdlib>

namespace orvant {

namespace {

QString title() {
    return QCoreApplication::translate("UserProgram", "User Program");
}

// These texts break their lines with line feed and carriage return, in that order.
QString prompt() {
    return QCoreApplication::translate("UserProgram",
                                       "Setup for User Program (Calendar/Timer)\n\r"
                                       "in Alarm Setup Window\n\r"
                                       "\n\rType into Textbox :\n\r"
                                       "\n\rPath Programname.Extension Parameters\n\r"
                                       "(words split as a shell does: 'a b', \"a b\", a\\ b;\n\r"
                                       "no shell runs it, $ * ; | are plain)\n\r"
                                       "\n\rCurrent setting :");
}

void say(Program& p, const QString& text, MessageIcon icon) {
    MessageRequest request;
    request.text = text;
    request.title = title();
    request.icon = icon;
    p.platform.messageBox(request);
}

void disable(Program& p) {
    p.setup.userProgram.clear();
    p.userProgramState.userProgramCaption = kNoUserProgram;
}

} // namespace

void checkUserProgram(Program& p) {
    // getenv gives null when PATH is not set, and a std::string must not be built from null, so an
    // empty list of directories takes its place.
    const char* path = std::getenv("PATH");
    p.userProgramState = checkUserProgram(p.setup.userProgram, path != nullptr ? path : "");
}

void startUserProgram(Program& p) {
    const QString command = QString::fromStdString(p.setup.userProgram);
    const std::optional<std::vector<std::string>> words = splitCommandLine(p.setup.userProgram);
    // Preset to the reason for a failed split, so the message below has its text when no words
    // come back; otherwise the platform's result replaces it.
    CommandResult result{
        false, QCoreApplication::translate(
                   "UserProgram", "A quote is not closed, or the line ends in a lone backslash.")};
    if (words) {
        QStringList arguments;
        for (const std::string& word : *words) {
            arguments << QString::fromStdString(word);
        }
        result = p.platform.startCommand(arguments);
    }
    if (!result.started) {
        MessageRequest request;
        // One arg call fills %1 and %2 in a single pass. With two chained calls, a "%2" typed in
        // the command would be taken for the place of the error.
        request.text = QCoreApplication::translate(
                           "UserProgram", "The user program could not be started:\r\n%1\r\n\r\n%2")
                           .arg(command, result.error);
        request.title = title();
        request.icon = MessageIcon::Exclamation;
        p.platform.messageBox(request);
    }
}

void setUserProgram(Program& p) {
    QString preset = QString::fromStdString(p.setup.userProgram);
    for (;;) {
        const std::optional<QString> answer = p.platform.inputBox(prompt(), title(), preset);
        // A cancelled box and an entry of nothing but spaces both end up empty here, and both
        // disable the user program.
        const QString entered = answer.value_or(QString()).trimmed();
        if (entered.isEmpty()) {
            disable(p);
            say(p, QCoreApplication::translate("UserProgram", "No User Program enabled\n\r"),
                MessageIcon::Exclamation);
            return;
        }
        // Stored before the confirmation; after a No, an empty answer in the next round clears it
        // again through disable.
        p.setup.userProgram = entered.toStdString();
        MessageRequest confirm;
        confirm.text = entered;
        confirm.title = title();
        confirm.icon = MessageIcon::Information;
        confirm.buttons = MessageButtons::YesNo;
        if (p.platform.messageBox(confirm) == MessageAnswer::Yes) {
            break;
        }
        preset = entered;
    }
    checkUserProgram(p);
    switch (p.userProgramState.userProgramStatus) {
    case kUserProgramAccepted:
        return;
    case kUserProgramNoName:
        say(p,
            QCoreApplication::translate("UserProgram",
                                        "Program not found\n\r\n\rUser Program Disabled"),
            MessageIcon::None);
        break;
    default:
        say(p,
            QCoreApplication::translate("UserProgram",
                                        "Extension not found\n\r\n\rUser Program Disabled"),
            MessageIcon::None);
        break;
    }
    // Every status but the accepted one arrives here, so a rejected line does not stay in the
    // settings.
    disable(p);
}

} // namespace orvant
