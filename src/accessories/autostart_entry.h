#pragma once
// The desktop entry that starts ORVANT on one data folder when the user logs in.

#include <optional>
#include <string>
#include <vector>

namespace orvant {

// One argument of an Exec line as the desktop entry format wants it: quoted when it holds a
// reserved character, "%" doubled, backslashes escaped for the string. Nothing for an argument
// with a line break or a control character, which the format cannot carry.
std::optional<std::string> execArgument(const std::string& argument);

// The whole entry for `program --data-dir dataDir`; nothing when an argument cannot be written.
std::optional<std::string> autostartEntryText(const std::string& program,
                                              const std::string& dataDir);

} // namespace orvant
