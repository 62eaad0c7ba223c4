/*
 * Turns the argument words into a CommandLine, and also supplies the help text and the default
 * data folder. The words are taken from left to right: the program's own options are tried first,
 * then the table of toolkit options, and the first word that fits neither ends the parse. The
 * moment given with --at passes through parseMoment, which checks form, calendar and year in that
 * order. Errors travel back as a value with the Error action; nothing is printed and the program
 * is not ended here.
 */
#include "app/command_line.h"

#include <charconv>

namespace orvant {

namespace {

// Reads exactly `digits` decimal digits at `pos`. The digits are checked one by one because
// from_chars alone would take a minus sign and would stop quietly at the first other character:
// "-5" and "5x" would both pass as two-digit fields.
bool readNumber(const std::string& text, std::size_t pos, std::size_t digits, int& value) {
    if (pos + digits > text.size()) {
        return false;
    }
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const char* first = text.data() + pos;
    return std::from_chars(first, first + digits, value).ec == std::errc{};
}

// The toolkit's own options, which it takes out of the arguments when it starts; one dash or two,
// as the toolkit reads them. `withValue`: the next word (or "=VALUE") belongs to it.
struct ToolkitOption {
    const char* name;
    bool withValue;
};

// Names stand without dashes. An option not in this table is refused as an unknown argument, and a
// wrong `withValue` would either skip a word that is an argument of its own or refuse a value as
// unknown.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"reverse", false},
    {"widgetcount", false},    {"sync", false},
    {"nograb", false},         {"dograb", false},
    {"testability", false},
};

// The option `arg` names, without its dashes and any "=VALUE".
const ToolkitOption* toolkitOption(const std::string& arg) {
    if (arg.size() < 2 || arg[0] != '-') {
        return nullptr;
    }
    // For "--style=fusion" this leaves "style=fusion", and the next step leaves "style". Without a
    // "=", find gives npos and substr keeps the whole name.
    std::string name = arg.substr(arg[1] == '-' ? 2 : 1);
    name = name.substr(0, name.find('='));
    for (const ToolkitOption& option : kToolkitOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so a data folder or moment read before the error is not in the
// result.
CommandLine failure(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(message);
    return line;
}

} // namespace

std::optional<SerialDate> parseMoment(const std::string& text, std::string* problem) {
    auto refuse = [&](const char* why) -> std::optional<SerialDate> {
        if (problem != nullptr) {
            *problem = why;
        }
        return std::nullopt;
    };
    constexpr const char* kNotOfTheForm =
        "is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\"";
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length comes first, so that the fixed positions after it exist; the ranges come last,
    // when all six numbers have been read. "24:00:00" and a leap second such as "23:59:60" are
    // refused here.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || !readNumber(text, 0, 4, year) ||
        !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day) ||
        !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) ||
        !readNumber(text, 17, 2, second) || month < 1 || month > 12 || day < 1 || hour > 23 ||
        minute > 59 || second > 59) {
        return refuse(kNotOfTheForm);
    }
    // The form test sets no upper limit for the day, because that depends on month and year:
    // 2023-02-29 gets this far and is refused by ok(), while 2024-02-29 passes.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{unsigned(month)},
                                           std::chrono::day{unsigned(day)}};
    if (!date.ok()) {
        return refuse("is a date that does not exist");
    }
    if (year < 1900) {
        return refuse("lies before 1900");
    }
    return makeDateTime(year, month, day, hour, minute, second);
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool print = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the value from "--at=X" or from the next word. The second form moves `i` on, so
        // the loop does not read the value as an argument. "--at" as the last word gives nothing,
        // but "--at=" gives an empty string, which the caller has to judge.
        auto value = [&](const char* option) -> std::optional<std::string> {
            const std::string prefix = std::string(option) + "=";
            if (arg.rfind(prefix, 0) == 0) {
                return arg.substr(prefix.size());
            }
            if (arg == option && i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        // Help and version end the parse at once: words after them are not looked at, but a bad
        // word before them has already failed.
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (arg == "--print") {
            print = true;
        } else if (arg == "--data-dir" || arg.rfind("--data-dir=", 0) == 0) {
            const auto dir = value("--data-dir");
            // An empty name is refused because an empty dataDir stands for an option that was not
            // given.
            if (!dir || dir->empty()) {
                return failure("--data-dir needs a directory");
            }
            line.dataDir = *dir;
        } else if (arg == "--at" || arg.rfind("--at=", 0) == 0) {
            const auto text = value("--at");
            if (!text) {
                return failure("--at needs a date and time, \"YYYY-MM-DD HH:MM:SS\"");
            }
            std::string problem;
            line.at = parseMoment(*text, &problem);
            if (!line.at) {
                return failure("--at: \"" + *text + "\" " + problem);
            }
        } else if (const ToolkitOption* option = toolkitOption(arg)) {
            const std::string name = option->name;
            if (name == "display" || name == "platform") {
                line.displayChosen = true;
            }
            // With "-style=fusion" the value is in the same word. Otherwise the next word is
            // skipped unread, whatever it looks like: in "-title --help" the second word is the
            // title and no help is shown.
            if (option->withValue && arg.find('=') == std::string::npos) {
                if (i + 1 >= args.size()) {
                    return failure(arg + " needs a value");
                }
                ++i;
            }
        } else {
            return failure("unknown argument \"" + arg + "\"");
        }
    }
    // Tested after the loop, so that --at may stand before or after --print.
    if (line.at && !print) {
        return failure("--at goes with --print");
    }
    line.action = print ? CommandLine::Action::Print : CommandLine::Action::Run;
    return line;
}

std::string usageText() {
    return "Usage: orvant [--data-dir DIR] [QT-OPTIONS]\n"
           "       orvant [--data-dir DIR] --print [--at \"YYYY-MM-DD HH:MM:SS\"]\n"
           "\n"
           "A world clock with alarms: the date and time of twelve locations at once.\n"
           "\n"
           "  --data-dir DIR  keep the data files in DIR (created if missing);\n"
           "                  without it, in $XDG_DATA_HOME/orvant\n"
           "                  (~/.local/share/orvant)\n"
           "  --print         print the texts the windows would show, one line each,\n"
           "                  fields separated by a tab, and exit; shows no window and\n"
           "                  writes nothing\n"
           "  --at MOMENT     with --print: take MOMENT (UTC) as the computer's clock\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "\n"
           "The standard options of Qt are accepted as well, among them\n"
           "  -style NAME, -stylesheet FILE, -platform NAME, -display DISPLAY,\n"
           "  -reverse, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,\n"
           "  -qwindowicon FILE, -platformtheme NAME and -name NAME.\n";
}

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    // The leading slash rules out an empty value as well as a relative path; both fall through to
    // the home folder.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome) + "/orvant";
    }
    // An empty home counts as none, or the path would start at the root, as
    // "/.local/share/orvant".
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/orvant";
    }
    return ".";
}

} // namespace orvant
