/*
 * Builds the text of a desktop entry whose Exec line starts the program on a given data folder.
 * execArgument() escapes each argument in two layers, and autostartEntryText() joins the results
 * with blanks, giving up altogether if one argument cannot be written.
 */
#include "accessories/autostart_entry.h"

#include <string_view>

namespace orvant {

namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

bool isControl(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters without the cast.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

} // namespace

std::optional<std::string> execArgument(const std::string& argument) {
    std::string quoted;
    // An empty argument needs quotes as well, or it would vanish from the line.
    const bool needsQuotes =
        argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    for (const char c : argument) {
        if (isControl(c)) {
            return std::nullopt;
        }
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            quoted += '\\';
        }
        quoted += c;
    }
    if (needsQuotes) {
        quoted = '"' + quoted + '"';
    }
    // The string's own escapes are undone before the quoting is read: each backslash doubles.
    std::string written;
    // For example, a$b is first quoted as "a\$b" and then written as "a\\$b". A percent sign is
    // doubled because a single one starts a field code in Exec.
    for (const char c : quoted) {
        if (c == '\\') {
            written += "\\\\";
        } else if (c == '%') {
            written += "%%";
        } else {
            written += c;
        }
    }
    return written;
}

std::optional<std::string> autostartEntryText(const std::string& program,
                                              const std::string& dataDir) {
    std::string exec;
    for (const std::string& argument : {program, std::string("--data-dir"), dataDir}) {
        const std::optional<std::string> written = execArgument(argument);
        if (!written) {
            return std::nullopt;
        }
        exec += (exec.empty() ? "" : " ") + *written;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=ORVANT\n"
           "Comment=The world clock with alarms, started at login\n"
           "Exec=" +
           exec +
           "\n"
           "Icon=internal.orvant.Orvant\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

} // namespace orvant
