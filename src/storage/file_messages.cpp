#include "storage/file_messages.h"

#include "app/program.h"

namespace orvant {

bool reportWriteFailure(Program& p, const std::string& path, const WriteResult& result) {
    if (result.ok) {
        return true;
    }
    MessageRequest request;
    request.text = QStringLiteral("The file \"%1\" could not be written:\r\n%2\r\n\r\n"
                                  "The previous file is left as it was.")
                       .arg(QString::fromStdString(path), QString::fromStdString(result.reason));
    request.icon = MessageIcon::Exclamation;
    p.platform.messageBox(request);
    return false;
}

bool keepDamagedFileOrSay(Program& p, const std::string& path) {
    const WriteResult kept = keepDamagedFile(path);
    if (kept.ok) {
        return true;
    }
    MessageRequest request;
    request.text = QStringLiteral("The damaged file \"%1\" could not be kept as \"%1.damaged\":"
                                  "\r\n%2\r\n\r\nIt is left as it was and not replaced.")
                       .arg(QString::fromStdString(path), QString::fromStdString(kept.reason));
    request.icon = MessageIcon::Exclamation;
    p.platform.messageBox(request);
    return false;
}

} // namespace orvant
