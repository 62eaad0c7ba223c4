/*
 * Starts a command as a detached process, its first word the program and the rest passed as
 * separate arguments without a shell; failures return QProcess's error text.
 */
#include "platform/desktop_platform.h"

#include <QCoreApplication>
#include <QProcess>

namespace orvant {

CommandResult DesktopPlatform::startCommand(const QStringList& words) {
    if (words.isEmpty()) {
        return {false, QCoreApplication::translate("UserProgram", "The command line is empty.")};
    }
    QProcess process;
    process.setProgram(words.first());
    process.setArguments(words.mid(1));
    if (!process.startDetached()) {
        return {false, process.errorString()};
    }
    return {true, {}};
}

} // namespace orvant
