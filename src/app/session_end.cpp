#include "app/session_end.h"

#include "app/quitting.h"
#include "program/program.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace orvant {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the self-pipe, for the handler; -1 when no watch is installed.
volatile std::sig_atomic_t signalPipe = -1;
// A pipe made by catchEarly, for the watch to take over; -1 when there is none.
int earlyPipe[2] = {-1, -1};
SessionEnd* installed = nullptr;
bool atExitRegistered = false;

extern "C" void onSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    if (signalPipe >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
    }
    errno = saved;
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals) {
        ::sigaction(number, &action, nullptr);
    }
}

} // namespace

void SessionEnd::catchEarly() {
    if (earlyPipe[0] < 0 && ::pipe2(earlyPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalPipe = earlyPipe[1];
        handleSignals(onSignal);
    }
}

SessionEnd::SessionEnd(Program& program, std::function<void()> releaseLock)
    : program_(program), releaseLock_(std::move(releaseLock)),
      context_(std::make_unique<QObject>()) {
    // A signal caught since catchEarly waits in its pipe and is taken at the first turn of the
    // event loop.
    if (earlyPipe[0] >= 0) {
        pipe_[0] = earlyPipe[0];
        pipe_[1] = earlyPipe[1];
        earlyPipe[0] = earlyPipe[1] = -1;
    } else if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
    }
    if (pipe_[0] >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                         [this] { signalled(); });
        signalPipe = pipe_[1];
        handleSignals(onSignal);
    }
    installed = this;
    if (!atExitRegistered) {
        atExitRegistered = std::atexit(atExit) == 0;
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::commitDataRequest, context_.get(),
                         [this](QSessionManager& manager) {
                             bool ended = false;
                             bool answered = false;
                             QEventLoop wait;
                             // Asking for it takes the turn to interact from the session
                             // manager; release() gives it back once the question is answered.
                             const bool mayAsk = manager.allowsInteraction();
                             endForTheSession(program_, mayAsk, [&](bool end) {
                                 ended = end;
                                 answered = true;
                                 wait.quit();
                             });
                             if (!answered) {
                                 wait.exec();
                             }
                             if (mayAsk) {
                                 manager.release();
                             }
                             if (!ended) {
                                 manager.cancel();
                             }
                         });
        // Nothing of ORVANT's own to keep for the session: ORVANT starts at login by its own
        // entry, if the user chose it.
        QObject::connect(app, &QGuiApplication::saveStateRequest, context_.get(),
                         [](QSessionManager& manager) {
                             manager.setRestartHint(QSessionManager::RestartNever);
                         });
        QObject::connect(app, &QCoreApplication::aboutToQuit, context_.get(),
                         [this] { endUnattended(program_); });
    }
}

SessionEnd::~SessionEnd() {
    handleSignals(SIG_DFL);
    signalPipe = -1;
    installed = nullptr;
    context_.reset();
    notifier_.reset();
    for (const int fd : pipe_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void SessionEnd::signalled() {
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    endUnattended(program_);
}

void SessionEnd::atExit() {
    if (installed == nullptr) {
        return; // main returned: its own end has run
    }
    SessionEnd& watch = *installed;
    installed = nullptr;
    endUnattended(watch.program_);
    if (watch.releaseLock_) {
        watch.releaseLock_();
    }
}

} // namespace orvant
