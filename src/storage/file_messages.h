#pragma once
// Telling the user that a data file could not be written, kept aside or read.

#include "storage/atomic_file.h"
#include "storage/data_file_read.h"

#include <QString>
#include <string>

namespace orvant {

class Program;

// Why a file could not be read or written, in the user's language; the system's words as they
// are.
QString fileReasonText(const FileReason& reason);
// Why nothing replaces a file in this run, in the user's language.
QString fileHoldText(const FileHold& hold);

// A message box with the exclamation icon and OK, titled "ORVANT".
void sayProblem(Program& program, const QString& text);
// Shows a message naming the file and the reason when `result` failed (or was refused because
// the file is not to be replaced in this run); returns result.ok.
bool reportWriteFailure(Program& program, const std::string& path, const WriteResult& result);
// Keeps `path` aside (as NAME.damaged, or the next free NAME.damaged.N) before defaults
// replace it; says so when that fails, and then nothing replaces the file in this run.
bool keepDamagedFileOrSay(Program& program, const std::string& path);
// For a file that exists but could not be read: the lines a loader's question adds after its
// own text, naming the file and the reason. Empty for a file that was read or is missing.
QString unreadableFileLines(const std::string& path, const ReadResult& read);
// For a damaged file: the lines a loader's question adds, naming the copy OK keeps it as.
QString damagedCopyLines(const std::string& path);
// A loader's question whether to take the defaults for a missing or damaged file: `question`
// and then `addedLines`, OK and Cancel, the question icon; true on OK.
bool askToTakeDefaults(Program& program, const QString& question, const QString& addedLines,
                       const QString& title = QStringLiteral("ORVANT"));

} // namespace orvant
