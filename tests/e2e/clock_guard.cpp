// Preloaded into the program an end-to-end test runs: every call that would set or steer the
// computer's clock is refused (EPERM, as for a user without the right) and written down in the
// file named by ORVANT_CLOCK_GUARD_LOG, one line each, so that a test can tell that none was
// made. The tests run as whoever starts them, root included: the machine's clock stays as it is
// whatever the program does. Calls that only read (adjtimex with no mode set) go through.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/timex.h>
#include <unistd.h>

namespace {

void note(const char* what) {
    const char* path = std::getenv("ORVANT_CLOCK_GUARD_LOG");
    if (path == nullptr || path[0] == '\0') {
        return;
    }
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "%s %ld\n", what, static_cast<long>(getpid()));
    if (length <= 0) {
        return;
    }
    // One write of a whole line with O_APPEND: lines of processes writing at once never mix.
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<size_t>(length));
        close(fd);
    }
}

int refuse(const char* what) {
    note(what);
    errno = EPERM;
    return -1;
}

__attribute__((constructor)) void loaded() {
    note("loaded");
}

} // namespace

extern "C" {

int clock_settime(clockid_t, const struct timespec*) noexcept {
    return refuse("clock_settime");
}

int settimeofday(const struct timeval* tv, const struct timezone* tz) noexcept {
    if (tv == nullptr && tz == nullptr) {
        return 0;
    }
    return refuse("settimeofday");
}

int adjtime(const struct timeval* delta, struct timeval* olddelta) noexcept {
    if (delta == nullptr) {
        // Reading what is left of an adjustment: there is none to report.
        if (olddelta != nullptr) {
            olddelta->tv_sec = 0;
            olddelta->tv_usec = 0;
        }
        return 0;
    }
    return refuse("adjtime");
}

int adjtimex(struct timex* buf) noexcept {
    if (buf->modes == 0) {
        return static_cast<int>(syscall(SYS_adjtimex, buf));
    }
    return refuse("adjtimex");
}

int ntp_adjtime(struct timex* buf) noexcept {
    if (buf->modes == 0) {
        return static_cast<int>(syscall(SYS_adjtimex, buf));
    }
    return refuse("ntp_adjtime");
}

int clock_adjtime(clockid_t clock, struct timex* buf) noexcept {
    if (buf->modes == 0) {
        return static_cast<int>(syscall(SYS_clock_adjtime, clock, buf));
    }
    return refuse("clock_adjtime");
}
}
