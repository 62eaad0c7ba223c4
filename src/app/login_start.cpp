/*
 * Keeps the menu entry for a start at login in step with a desktop entry file in the autostart
 * folder. The file's existence is the setting itself; no other record of it is kept here. Marking
 * reads the file's state into the menu, toggling carries the menu's state to the file and takes
 * the mark back when that fails.
 */
#include "app/login_start.h"

#include "accessories/autostart_entry.h"
#include "app/single_instance.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/atomic_file.h"
#include "storage/file_messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvant {

namespace {

bool writeLoginEntry(Program& p, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        sayProblem(p, QCoreApplication::translate("LoginStart", "The folder \"%1\" cannot be made.")
                          .arg(folder));
        return false;
    }
    // Both paths are made absolute, because at login the working directory may be a different one.
    const std::optional<std::string> text =
        autostartEntryText(QCoreApplication::applicationFilePath().toStdString(),
                           QDir(p.files.dir).absolutePath().toStdString());
    if (!text) {
        sayProblem(p, QCoreApplication::translate(
                          "LoginStart",
                          "A start at login cannot be written for the data folder \"%1\": "
                          "its name holds a line break or a control character.")
                          .arg(p.files.dir));
        return false;
    }
    return reportWriteFailure(p, path.toStdString(),
                              writeFileAtomically(path.toStdString(), *text));
}

bool removeLoginEntry(Program& p, const QString& path) {
    QFile file(path);
    // A file that is already gone counts as removed, since the wanted state is reached.
    if (!file.exists() || file.remove()) {
        return true;
    }
    sayProblem(
        p, QCoreApplication::translate("LoginStart", "The file \"%1\" could not be removed:\r\n%2")
               .arg(path, file.errorString()));
    return false;
}

} // namespace

// The name is derived from the data folder, so marking, writing and removing all reach the same
// file.
QString loginEntryPath(Program& p) {
    return QDir(p.platform.autostartFolder())
        .filePath(SingleInstance::serverName(p.files.dir) + QStringLiteral(".desktop"));
}

void markLoginStart(Program& p) {
    p.windows.main->startAtLoginEntry->setChecked(QFileInfo::exists(loginEntryPath(p)));
}

void toggleLoginStart(Program& p) {
    QAction* entry = p.windows.main->startAtLoginEntry;
    // The action has already changed its mark when this runs, so the mark is the state the user
    // wants.
    const bool on = entry->isChecked();
    const QString path = loginEntryPath(p);
    if (!(on ? writeLoginEntry(p, path) : removeLoginEntry(p, path))) {
        entry->setChecked(!on);
    }
}

} // namespace orvant
