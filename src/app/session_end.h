#pragma once
// However the program is ended from outside, it ends as "Exit Orvant" does (endUnattended):
// SIGTERM, SIGINT and SIGHUP through a self-pipe, so that the work runs in the event loop and
// never in the signal handler; the session manager's end through Qt, with the Quit question when
// it lets the program ask; a quit that passed none of the program's own steps (aboutToQuit); and
// a lost X connection, on which Qt's xcb platform calls exit(): the atexit handler then writes
// the files and hands the next alarm over, and exit's status stays Qt's.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orvant {

class Program;

class SessionEnd {
public:
    // `releaseLock` lets the data folder go where main's stack is not unwound (exit()).
    SessionEnd(Program& program, std::function<void()> releaseLock);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // Catches the signals from the first moment, before the program has started: one that comes
    // during start-up ends the program as soon as the watch is made after it.
    static void catchEarly();

private:
    void signalled();
    static void atExit();

    Program& program_;
    std::function<void()> releaseLock_;
    int pipe_[2] = {-1, -1};
    // The Qt connections go with the watch.
    std::unique_ptr<QObject> context_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace orvant
