#pragma once
// The program's command line: --help, --version, --data-dir DIR, --print [--at "..."], and the
// standard options of the toolkit (-style, -platform, -display, ...), which are left to it.

#include "core/serial_date.h"

#include <optional>
#include <string>
#include <vector>

namespace orvant {

struct CommandLine {
    enum class Action { Run, Help, Version, Print, Error };
    Action action = Action::Run;
    std::string dataDir;          // empty: not given, defaultDataDir()
    std::optional<SerialDate> at; // --at: the computer's UTC clock for this run
    std::string error;            // for Action::Error
    bool displayChosen = false;   // -display or -platform: a window may open without $DISPLAY
};

// `args` without the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);
// "YYYY-MM-DD HH:MM:SS" as a local date and time; nothing when it is not a real moment, with
// why in `problem` when given.
std::optional<SerialDate> parseMoment(const std::string& text, std::string* problem = nullptr);

std::string usageText();

// Where the data files live when --data-dir is not given: $XDG_DATA_HOME/orvant when that is an
// absolute path, else ~/.local/share/orvant; the current directory when there is no home.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

} // namespace orvant
