#pragma once
// Runs a piece of a test in a child process and returns its report, a line of text. The child
// is killed after a deadline, so a reader that blocks fails the test instead of hanging it. An
// unprivileged child cannot read what its owner forbids: under root it drops to the user 65534
// first (root reads any file).

#include <QByteArray>
#include <QThread>
#include <csignal>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t kUnprivilegedId = 65534;

enum class ChildRights { Same, Unprivileged };

// The child's report, or a text starting with "child:" when it could not run, report or end.
inline QByteArray runInChild(const std::function<std::string()>& body,
                             ChildRights rights = ChildRights::Same, int deadlineSeconds = 20) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "child: no pipe";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "child: no fork";
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string report;
        if (rights == ChildRights::Unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
             ::setuid(kUnprivilegedId) != 0)) {
            report = "child: could not drop privileges";
        } else {
            report = body();
        }
        const ssize_t written = ::write(channel[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++waited) {
        if (waited >= deadlineSeconds * 100) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(channel[0]);
            return "child: still running after the deadline";
        }
        QThread::msleep(10);
    }
    QByteArray report;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, got);
    }
    ::close(channel[0]);
    if (ended != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child: ended abnormally: " + report;
    }
    return report;
}
