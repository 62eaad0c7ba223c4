#pragma once
// How often a data file is read and replaced, as the kernel reports it.

#include <QFile>
#include <QString>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvant::test {

// Counts the opens of a data file (its reads: a write goes to a temporary file) and the renames
// onto it (its atomic writes), as the kernel reports them.
class FileAccessCounter {
public:
    FileAccessCounter(const QString& dir, const char* name)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(name) {
        inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_OPEN | IN_MOVED_TO);
    }
    ~FileAccessCounter() { ::close(fd_); }
    FileAccessCounter(const FileAccessCounter&) = delete;
    FileAccessCounter& operator=(const FileAccessCounter&) = delete;
    bool watching() const { return fd_ >= 0; }
    // The events since the last call.
    void take(int& opens, int& renames) {
        opens = 0;
        renames = 0;
        alignas(inotify_event) char buffer[16384];
        ssize_t got = 0;
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name_ == event->name) {
                    opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
                    renames += (event->mask & IN_MOVED_TO) != 0 ? 1 : 0;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    int fd_;
    std::string name_;
};

} // namespace orvant::test
