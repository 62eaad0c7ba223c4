#include "storage/atomic_file.h"

#include "storage/data_file_read.h"
#include "storage/english_file_reason.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvant {

namespace {

constexpr int kMaxDamagedCopies = 999;

WriteResult failed(FileReason why) {
    WriteResult result;
    result.ok = false;
    result.reason = englishReason(why);
    result.why = std::move(why);
    return result;
}

WriteResult failure(int error) {
    return failed({FileProblem::System, std::strerror(error), 0});
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write replaces: `path` itself, or the end of the chain of links it names (which
// may not exist yet). Empty, with `error` set, when the chain cannot be followed.
std::string followLinks(const std::string& path, int& error) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                return current;
            }
            error = errno;
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            return current;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (length < 0) {
            error = errno;
            return {};
        }
        if (static_cast<std::size_t>(length) == sizeof buffer) {
            error = ENAMETOOLONG;
            return {};
        }
        const std::string target(buffer, static_cast<std::size_t>(length));
        current = target.starts_with('/') ? target : directoryOf(current) + "/" + target;
    }
    error = ELOOP;
    return {};
}

// The mode a newly created file would get, so that the replacement is not left at mkstemp's 0600.
mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a file system that cannot sync a directory is no failure.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Puts the finished temporary in `path`'s place; with `replace` false, fails with EEXIST when
// anything (even a dangling link) is there, without a moment in which either name is missing.
int moveIntoPlace(const std::string& temporary, const std::string& path, bool replace) {
    if (replace) {
        return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the exclusive rename: a hard link is exclusive too.
    if (::link(temporary.c_str(), path.c_str()) != 0) {
        return errno;
    }
    ::unlink(temporary.c_str());
    return 0;
}

// The new bytes in a temporary file beside `path`, with the mode the replaced file has; the
// file is left open for its sync. With `replace` false, `taken` tells that something already
// has the name.
WriteResult writeTemporary(const std::string& path, std::string_view bytes, bool replace,
                           StagedWrite& staged, bool* taken = nullptr) {
    struct stat existing {};
    if (!replace && ::lstat(path.c_str(), &existing) == 0) {
        *taken = true;
        return failure(EEXIST);
    }
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    // Only a regular file is replaced: renaming over a device or FIFO a link leads to would
    // take it away from everyone else.
    if (exists && S_ISDIR(existing.st_mode)) {
        return failure(EISDIR);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return failed({FileProblem::NotRegularFile, {}, 0});
    }
    if (exists && (existing.st_mode & S_IWUSR) == 0) {
        return failed({FileProblem::ReadOnly, {}, 0});
    }
    const mode_t mode = exists ? (existing.st_mode & 07777) : modeForNewFile();

    const std::string directory = directoryOf(path);
    std::string temporary = directory + "/" + temporaryNamePattern(baseNameOf(path));
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return failure(errno);
    }
    temporary = name.data();
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(error);
    }
    staged = {path, std::move(temporary), fd, replace};
    return {};
}

// Syncs the temporary and closes it; on failure it is gone.
WriteResult syncStaged(const StagedWrite& staged) {
    if (::fsync(staged.fd) != 0) {
        const int error = errno;
        ::close(staged.fd);
        ::unlink(staged.temporary.c_str());
        return failure(error);
    }
    if (::close(staged.fd) != 0) {
        const int error = errno;
        ::unlink(staged.temporary.c_str());
        return failure(error);
    }
    return {};
}

// Puts the synced temporary in `staged.path`'s place; the directory is left to the caller.
WriteResult moveStaged(const StagedWrite& staged, bool* taken = nullptr) {
    if (const int error = moveIntoPlace(staged.temporary, staged.path, staged.replace);
        error != 0) {
        ::unlink(staged.temporary.c_str());
        if (taken != nullptr) {
            *taken = error == EEXIST;
        }
        return failure(error);
    }
    return {};
}

WriteResult writeFile(const std::string& path, std::string_view bytes, bool replace,
                      bool* taken = nullptr) {
    StagedWrite staged;
    if (const WriteResult written = writeTemporary(path, bytes, replace, staged, taken); !written) {
        return written;
    }
    if (const WriteResult synced = syncStaged(staged); !synced) {
        return synced;
    }
    if (const WriteResult moved = moveStaged(staged, taken); !moved) {
        return moved;
    }
    syncDirectory(directoryOf(path));
    return {};
}

} // namespace

std::string temporaryNamePattern(const std::string& baseName) {
    return "." + baseName + kTemporaryMarker + "XXXXXX";
}

std::string writeTargetOf(const std::string& path) {
    int error = 0;
    return followLinks(path, error);
}

WriteResult writeFileAtomically(const std::string& linkOrFile, std::string_view bytes) {
    int linkError = 0;
    const std::string path = followLinks(linkOrFile, linkError);
    if (path.empty()) {
        return failure(linkError);
    }
    return writeFile(path, bytes, true);
}

WriteResult stageFileAtomically(const std::string& linkOrFile, std::string_view bytes,
                                std::vector<StagedWrite>& staged) {
    int linkError = 0;
    const std::string path = followLinks(linkOrFile, linkError);
    if (path.empty()) {
        return failure(linkError);
    }
    StagedWrite write;
    if (const WriteResult written = writeTemporary(path, bytes, true, write); !written) {
        return written;
    }
    // The disk starts on it now: the first sync of the batch then finds the others' bytes
    // written too, and one journal commit covers them all.
    ::sync_file_range(write.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    staged.push_back(std::move(write));
    return {};
}

std::vector<std::pair<std::string, WriteResult>>
commitStagedFiles(std::vector<StagedWrite>& staged) {
    std::vector<std::pair<std::string, WriteResult>> failed;
    // All synced before any is renamed: the first sync's journal commit takes the others' new
    // sizes along, where a rename between two syncs would make each sync commit again.
    std::vector<const StagedWrite*> synced;
    for (const StagedWrite& write : staged) {
        if (const WriteResult result = syncStaged(write); !result) {
            failed.emplace_back(write.path, result);
        } else {
            synced.push_back(&write);
        }
    }
    std::vector<std::string> directories;
    for (const StagedWrite* write : synced) {
        if (const WriteResult moved = moveStaged(*write); !moved) {
            failed.emplace_back(write->path, moved);
            continue;
        }
        const std::string directory = directoryOf(write->path);
        if (std::find(directories.begin(), directories.end(), directory) == directories.end()) {
            directories.push_back(directory);
        }
    }
    staged.clear();
    for (const std::string& directory : directories) {
        syncDirectory(directory);
    }
    return failed;
}

std::string damagedCopyName(const std::string& path, int number) {
    return path + ".damaged" + (number == 1 ? std::string() : "." + std::to_string(number));
}

std::string freeDamagedCopyName(const std::string& path) {
    for (int number = 1; number < kMaxDamagedCopies; ++number) {
        struct stat info {};
        const std::string name = damagedCopyName(path, number);
        if (::lstat(name.c_str(), &info) != 0 && errno == ENOENT) {
            return name;
        }
    }
    return damagedCopyName(path, kMaxDamagedCopies);
}

WriteResult keepDamagedFile(const std::string& path, std::string& keptAs) {
    keptAs = damagedCopyName(path, 1);
    const ReadResult damaged = readDataFileBytes(path);
    if (damaged.missing) {
        keptAs.clear();
        return {};
    }
    if (!damaged.ok) {
        return failed(damaged.why);
    }
    // A copy, not a rename: the damaged file stays in place until its replacement is written.
    // An earlier copy, or anything else in the way, is never replaced: the next number is taken.
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        keptAs = damagedCopyName(path, number);
        bool taken = false;
        const WriteResult written = writeFile(keptAs, damaged.bytes, false, &taken);
        if (!taken) {
            return written;
        }
    }
    return failed({FileProblem::DamagedCopiesFull, {}, kMaxDamagedCopies});
}

} // namespace orvant
