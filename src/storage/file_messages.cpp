/*
 * Words file problems in the user's language and shows them. reportWriteFailure picks the reason,
 * fileHoldText or fileReasonText words it, and sayProblem delivers it as a message box or, in an
 * unattended run, as a line on stderr. The functions ending in Lines only build text that a loader
 * passes to askToTakeDefaults.
 */
#include "storage/file_messages.h"

#include "program/program.h"
#include "storage/file_guard.h"

#include <QCoreApplication>
#include <cstdio>

namespace orvant {

QString fileHoldText(const FileHold& hold) {
    const QString reason = fileReasonText(hold.reason);
    if (hold.cause == HoldCause::Unreadable) {
        return QCoreApplication::translate("FileMessages", "it could not be read (%1)").arg(reason);
    }
    // The literals given to translate are the keys a translation is looked up by, so a changed
    // wording needs its translations changed too.
    return QCoreApplication::translate("FileMessages", "it could not be kept as \"%1\" (%2)")
        .arg(QString::fromStdString(hold.keptAs), reason);
}

QString fileReasonText(const FileReason& r) {
    switch (r.problem) {
    case FileProblem::System:
        return QString::fromStdString(r.system);
    case FileProblem::NotRegularFile:
        return QCoreApplication::translate("FileMessages", "not a regular file");
    case FileProblem::TooLarge:
        return QCoreApplication::translate("FileMessages", "larger than 64 MiB");
    case FileProblem::ReadOnly:
        return QCoreApplication::translate("FileMessages", "the file is read-only");
    case FileProblem::DamagedCopiesFull:
        return QCoreApplication::translate("FileMessages", "there are %1 damaged copies already")
            .arg(r.copies);
    }
    return {};
}

void sayProblem(Program& p, const QString& text) {
    if (p.unattended) {
        // Each line break becomes one space to keep the message on a single line; the copy is
        // needed because replace changes the string in place.
        std::fprintf(
            stderr, "orvant: %s\n",
            qPrintable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
        return;
    }
    MessageRequest request;
    request.text = text;
    request.icon = MessageIcon::Exclamation;
    p.platform.messageBox(request);
}

bool reportWriteFailure(Program& p, const std::string& path, const WriteResult& result) {
    if (result.ok) {
        return true;
    }
    const QString file = QString::fromStdString(path);
    // A refused write carries its reason in `hold`; a write that was tried and failed carries it
    // in `why`.
    const QString reason = result.refused ? fileHoldText(result.hold) : fileReasonText(result.why);
    if (result.refused) {
        sayProblem(p, QCoreApplication::translate("FileMessages",
                                                  "The file \"%1\" is left as it was and not "
                                                  "replaced in this run:\r\n%2.")
                          .arg(file, reason));
    } else {
        sayProblem(p, QCoreApplication::translate("FileMessages",
                                                  "The file \"%1\" could not be written:\r\n%2"
                                                  "\r\n\r\nThe previous file is left as it was.")
                          .arg(file, reason));
    }
    return false;
}

bool keepDamagedFileOrSay(Program& p, const std::string& path) {
    // Noting comes first, since keepAsideGuarded does nothing for a path not noted as damaged. A
    // path already held stays held, and the refusal is then reported.
    noteDamaged(p.files.safety, path);
    return reportWriteFailure(p, path, keepAsideGuarded(p.files.safety, path));
}

QString unreadableFileLines(const std::string& path, const ReadResult& read) {
    if (read.ok || read.missing) {
        return {};
    }
    return QCoreApplication::translate("FileMessages", "\r\n\r\n\"%1\" cannot be read: %2")
        .arg(QString::fromStdString(path), fileReasonText(read.why));
}

QString damagedCopyLines(const std::string& path) {
    // The name is the one free when the question is built; nothing is kept aside here.
    return QCoreApplication::translate("FileMessages",
                                       "\r\n\r\nOK keeps the damaged file as \"%1\".")
        .arg(QString::fromStdString(freeDamagedCopyName(path)));
}

bool askToTakeDefaults(Program& p, const QString& question, const QString& addedLines,
                       const QString& title) {
    MessageRequest request;
    request.text = question + addedLines;
    request.title = title;
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    // An answer other than OK counts as no.
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

} // namespace orvant
