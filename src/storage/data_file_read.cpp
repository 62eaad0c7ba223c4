/*
 * Reads a whole file into memory through one descriptor, checking type and size on that open
 * descriptor before any byte is read. Each failure goes through one helper that fills both the
 * English and the structured reason.
 */
#include "storage/data_file_read.h"

#include "storage/english_file_reason.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvant {

namespace {

ReadResult failed(FileReason why) {
    ReadResult result;
    // The English text must be made before `why` is moved from on the next line.
    result.reason = englishReason(why);
    result.why = std::move(why);
    return result;
}

ReadResult failedWith(int error) {
    return failed({FileProblem::System, std::strerror(error), 0});
}

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

} // namespace

ReadResult readDataFileBytes(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is copied at once, because building the result may make calls that change it.
        const int error = errno;
        ReadResult result = failedWith(error);
        result.missing = error == ENOENT;
        return result;
    }
    // Declared only after the descriptor is known to be valid; from here each return closes it.
    const FdCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return failedWith(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return failed({FileProblem::NotRegularFile, {}, 0});
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxDataFileBytes) {
        return failed({FileProblem::TooLarge, {}, 0});
    }
    ReadResult result;
    // The size only sets the space reserved; the loop reads on until read gives 0.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The bytes read so far are dropped: the caller gets a fresh result with ok false.
            return failedWith(errno);
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (result.bytes.size() + static_cast<std::size_t>(got) > kMaxDataFileBytes) {
            return failed({FileProblem::TooLarge, {}, 0});
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    result.ok = true;
    return result;
}

} // namespace orvant
