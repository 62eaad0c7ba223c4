/*
 * Decides whether a user's program entry is acceptable and which caption it gets, without starting
 * anything. checkUserProgram() first judges the text by its extension, with no look at the disk;
 * if that does not accept it, the entry is split as a command line and its first word is sought as
 * an executable file.
 */
#include "accessories/user_program.h"

#include "accessories/command_split.h"

#include <array>
#include <sys/stat.h>
#include <unistd.h>

namespace orvant {

namespace {

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay whole.
std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// What follows the last "/" or "\".
std::string lastPathPart(const std::string& text) {
    const auto separator = text.find_last_of("/\\");
    return separator == std::string::npos ? text : text.substr(separator + 1);
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    // The test for a regular file keeps out directories, which usually carry the execute
    // permission too.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

UserProgramState checkByExtension(const std::string& userProgram) {
    UserProgramState state; // refused, without a caption
    const std::string name = lastPathPart(userProgram);
    const auto point = name.find('.');
    if (point == std::string::npos) {
        return state;
    }
    constexpr std::array<const char*, 4> kAccepted{"EXE", "COM", "PIF", "BAT"};
    // The first point counts and three characters after it: "calc.exe -s" gives EXE and the
    // caption CALC, while "my.tool.exe" gives TOO and is not accepted here.
    const std::string extension = upper(name.substr(point + 1, 3));
    for (const char* accepted : kAccepted) {
        if (extension == accepted) {
            state.userProgramCaption = upper(name.substr(0, point));
            state.userProgramStatus = point == 0 ? kUserProgramNoName : kUserProgramAccepted;
            return state;
        }
    }
    return state;
}

// A file name without its last extension; a leading point starts no extension.
std::string withoutExtension(const std::string& name) {
    // "backup.tar.gz" becomes "backup.tar", and ".profile" stays whole.
    const auto point = name.rfind('.');
    return point == std::string::npos || point == 0 ? name : name.substr(0, point);
}

} // namespace

std::string findExecutable(const std::string& word, const std::string& pathVariable) {
    if (word.empty()) {
        return {};
    }
    // A word with a slash is taken as a path itself, and PATH is not searched.
    if (word.find('/') != std::string::npos) {
        return isExecutableFile(word) ? word : std::string();
    }
    std::size_t start = 0;
    // Equality is included so that an empty PATH, or one ending in a colon, still yields its last,
    // empty entry.
    while (start <= pathVariable.size()) {
        auto end = pathVariable.find(':', start);
        if (end == std::string::npos) {
            end = pathVariable.size();
        }
        // An empty entry of PATH stands for the working directory.
        std::string directory = pathVariable.substr(start, end - start);
        const std::string candidate = (directory.empty() ? "." : directory) + "/" + word;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

UserProgramState checkUserProgram(const std::string& userProgram, const std::string& pathVariable) {
    UserProgramState state = checkByExtension(userProgram);
    if (state.userProgramStatus == kUserProgramAccepted) {
        return state;
    }
    const std::optional<std::vector<std::string>> words = splitCommandLine(userProgram);
    // The order matters: front() may be called only on a list that exists and is not empty.
    // Arguments play no part, so "/usr/bin/xclock -digital" gets the caption XCLOCK if that file
    // is executable.
    if (words && !words->empty() && !findExecutable(words->front(), pathVariable).empty()) {
        state.userProgramCaption = upper(withoutExtension(lastPathPart(words->front())));
        state.userProgramStatus = kUserProgramAccepted;
    }
    // When this search fails too, the state from the extension check stands, including
    // kUserProgramNoName for an entry such as ".exe".
    return state;
}

} // namespace orvant
