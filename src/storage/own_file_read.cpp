/*
 * Runs a caller's parser over one file and turns a failure into at most one message for the user.
 * A missing file gives false without a word, an unreadable one takes its reason from the read, and
 * a damaged one takes it from the RecordReadError that the parser throws.
 */
#include "storage/own_file_read.h"

#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/read_problem_text.h"
#include "storage/record_line.h"

#include <QCoreApplication>

namespace orvant {

bool readOwnFile(Program& p, const std::string& path,
                 const std::function<void(std::string_view bytes)>& read, const QString& without) {
    // A file found unreadable or damaged before in this run has been said already.
    const bool saidBefore =
        p.files.safety.damaged.count(path) != 0 || p.files.safety.held.count(path) != 0;
    const ReadResult file = readDataFile(p.files, path);
    if (file.missing) {
        return false;
    }
    QString problem = fileReasonText(file.why);
    if (file.ok) {
        try {
            read(file.bytes);
            return true;
        } catch (const RecordReadError& error) {
            noteDamagedFile(p.files, path);
            problem = readProblemText(error.facts());
        }
    }
    if (!saidBefore) {
        sayProblem(p, QCoreApplication::translate("FileMessages",
                                                  "The file \"%1\" cannot be read:\r\n%2\r\n\r\n%3")
                          .arg(QString::fromStdString(path), problem, without));
    }
    return false;
}

} // namespace orvant
