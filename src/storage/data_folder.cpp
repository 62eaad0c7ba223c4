#include "storage/data_folder.h"

#include "storage/atomic_file.h"

#include <algorithm>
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

// The name of the file whose temporary `name` is (".BASE.orvant-tmp-XXXXXX"); empty if none.
std::string_view temporaryBase(std::string_view name) {
    const std::string_view marker(kTemporaryMarker);
    if (name.size() < 2 + marker.size() + kRandomPart || !name.starts_with('.')) {
        return {};
    }
    const std::size_t random = name.size() - kRandomPart;
    if (name.substr(random - marker.size(), marker.size()) != marker) {
        return {};
    }
    for (const char c : name.substr(random)) {
        if (!isAsciiAlnum(c)) {
            return {};
        }
    }
    return name.substr(1, random - marker.size() - 1);
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A data file's name, or the name of one of its kept damaged copies.
bool isDataFileOrCopy(std::string_view base) {
    for (const char* dataFile : kDataFileNames) {
        const std::string_view name(dataFile);
        if (base == name) {
            return true;
        }
        const std::string copy = std::string(name) + ".damaged";
        if (base == copy ||
            (base.starts_with(copy + ".") && isDigits(base.substr(copy.size() + 1)))) {
            return true;
        }
    }
    return false;
}

template <typename Wanted> int removeRegularFiles(const std::string& directory, Wanted wanted) {
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) {
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        if (wanted(std::string_view(entry->d_name))) {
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
    const std::string_view base = temporaryBase(name);
    return !base.empty() && isDataFileOrCopy(base);
}

int removeStaleTemporaries(const std::string& directory) {
    int removed = removeRegularFiles(directory, isStaleTemporaryName);
    // A data file that is a link is replaced beside its target, wherever that is: the
    // temporaries of that name are looked for there.
    for (const char* name : kDataFileNames) {
        const std::string path = directory + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            continue;
        }
        const std::string target = writeTargetOf(path);
        const auto slash = target.rfind('/');
        if (slash == std::string::npos) {
            continue;
        }
        const std::string targetDirectory = slash == 0 ? "/" : target.substr(0, slash);
        const std::string targetName = target.substr(slash + 1);
        removed += removeRegularFiles(targetDirectory, [&](std::string_view entry) {
            return temporaryBase(entry) == targetName;
        });
    }
    return removed;
}

} // namespace orvant
