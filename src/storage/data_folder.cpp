#include "storage/data_folder.h"

#include "storage/atomic_file.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvant {

namespace {

constexpr std::size_t kRandomPart = 6; // what mkstemp puts in place of XXXXXX

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool matchesPattern(std::string_view name, const std::string& pattern) {
    const std::string_view fixed =
        std::string_view(pattern).substr(0, pattern.size() - kRandomPart);
    if (name.size() != pattern.size() || !name.starts_with(fixed)) {
        return false;
    }
    for (const char c : name.substr(fixed.size())) {
        if (!isAsciiAlnum(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool holdsNoDataFiles(const std::string& directory) {
    for (const char* name : kDataFileNames) {
        struct stat info {};
        // Anything but a plain "no such file" may be a file we cannot see: not a first start.
        if (::lstat((directory + "/" + name).c_str(), &info) == 0 || errno != ENOENT) {
            return false;
        }
    }
    return true;
}

bool isStaleTemporaryName(std::string_view name) {
    for (const char* dataFile : kDataFileNames) {
        const std::string base(dataFile);
        if (matchesPattern(name, temporaryNamePattern(base)) ||
            matchesPattern(name, temporaryNamePattern(base + ".damaged"))) {
            return true;
        }
    }
    return false;
}

int removeStaleTemporaries(const std::string& directory) {
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) {
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        if (isStaleTemporaryName(entry->d_name)) {
            stale.push_back(directory + "/" + entry->d_name);
        }
    }
    ::closedir(folder);
    int removed = 0;
    for (const std::string& path : stale) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace orvant
