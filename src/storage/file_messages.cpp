#include "storage/file_messages.h"

#include "program/program.h"

namespace orvant {

namespace {

void sayFileProblem(Program& p, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.icon = MessageIcon::Exclamation;
    p.platform.messageBox(request);
}

} // namespace

bool reportWriteFailure(Program& p, const std::string& path, const WriteResult& result) {
    if (!result.ok) {
        sayFileProblem(
            p, QStringLiteral("The file \"%1\" could not be written:\r\n%2\r\n\r\n"
                              "The previous file is left as it was.")
                   .arg(QString::fromStdString(path), QString::fromStdString(result.reason)));
    }
    return result.ok;
}

bool keepDamagedFileOrSay(Program& p, const std::string& path) {
    const WriteResult kept = keepDamagedFile(path);
    if (!kept.ok) {
        sayFileProblem(p,
                       QStringLiteral("The damaged file \"%1\" could not be kept as "
                                      "\"%1.damaged\":\r\n%2\r\n\r\nIt is left as it was and "
                                      "not replaced.")
                           .arg(QString::fromStdString(path), QString::fromStdString(kept.reason)));
    }
    return kept.ok;
}

} // namespace orvant
