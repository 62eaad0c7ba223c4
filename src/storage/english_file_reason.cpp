/*
 * Builds the English reason by switching on the problem; a hold's sentence wraps the text of the
 * reason inside it.
 */
#include "storage/english_file_reason.h"

namespace orvant {

std::string englishReason(const FileReason& r) {
    switch (r.problem) {
    case FileProblem::System:
        // The system's message is passed on unchanged.
        return r.system;
    case FileProblem::NotRegularFile:
        return "not a regular file";
    case FileProblem::TooLarge:
        return "larger than 64 MiB";
    case FileProblem::ReadOnly:
        return "the file is read-only";
    case FileProblem::DamagedCopiesFull:
        return "there are " + std::to_string(r.copies) + " damaged copies already";
    }
    // Reached only by a value that matches no case; the reason is then empty.
    return {};
}

std::string englishReason(const FileHold& h) {
    if (h.cause == HoldCause::Unreadable) {
        return "it could not be read (" + englishReason(h.reason) + ")";
    }
    return "it could not be kept as \"" + h.keptAs + "\" (" + englishReason(h.reason) + ")";
}

} // namespace orvant
