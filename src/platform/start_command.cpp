#include "platform/desktop_platform.h"

#include <QProcess>

namespace orvant {

CommandResult DesktopPlatform::startCommand(const QString& commandLine) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) {
        return {false, QStringLiteral("The command line is empty.")};
    }
    QProcess process;
    process.setProgram(words.takeFirst());
    process.setArguments(words);
    if (!process.startDetached()) {
        return {false, process.errorString()};
    }
    return {true, {}};
}

} // namespace orvant
