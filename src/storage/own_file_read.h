#pragma once
// Reading one of ORVANT's own files beside the described ones (the zones, the alarms-when-closed
// choice): none is no problem; one that cannot be read or is damaged is said once, with what the
// program does without it, and a damaged one is kept aside at its next write.

#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace orvant {

class Program;

// Hands the file's bytes to `read`, which throws RecordReadError for damage; true when it read
// them. `without` tells the user what holds instead ("The cities follow their summer-time
// rules.").
bool readOwnFile(Program& program, const std::string& path,
                 const std::function<void(std::string_view bytes)>& read, const QString& without);

} // namespace orvant
