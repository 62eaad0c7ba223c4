#pragma once
// What the operating system provides to the program: the clock and its zone, message boxes and
// the busy pointer. The desktop implementation talks to the real system; tests use a fake.

#include "core/clock.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace orvant {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title = QStringLiteral("ORVANT");
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 0; // 0 = first button, 1 = second, ...
};

// Whether a command line could be started, and why not.
struct CommandResult {
    bool started = false;
    QString error;
};

// ---- Starting ORVANT while it is not running: the desktop's scheduler and autostart ----

// Whether the desktop's scheduler (the user's systemd) can take a timer, and why not.
struct SchedulerCheck {
    bool available = false;
    QString reason; // for the user, when not available
};

// A timer of the user's systemd that starts `program` with `arguments` once, at `onCalendar`
// (a calendar expression such as "2027-03-20 13:00:00 UTC"); `unit` names the timer and the
// service it starts.
struct TimedStart {
    QString unit;
    QString onCalendar;
    QString program;
    QStringList arguments;
};

// Whether the scheduler did what it was asked, and why not.
struct SchedulerResult {
    bool done = false;
    QString error;
};

// ---- end of the scheduler's block ----

// ---- The desktop's notifications ----

// A notification for the desktop's notification service; the platform adds ORVANT's icon.
struct DesktopNotice {
    QString title;
    QString body; // plain text
    bool critical = false;
    // Each action as the key the program is told and the label the user sees, in order.
    std::vector<std::pair<QString, QString>> actions;
};

// ---- end of the notifications' block ----

// The help's contents page.
inline const QString kHelpContents = QStringLiteral("contents");

class Platform : public Clock {
public:
    // GMT now. The program never moves the computer's clock: a Linux computer counts UTC and
    // its zone moves only the local time it shows, which the program does not use.
    SerialDate utcNow() const override = 0;
    // Calls `changed` on the user-interface thread whenever the computer's zone may have changed
    // while the program runs (its zone file replaced, the time service's signal); once set, for
    // the whole run.
    virtual void watchComputerZone(std::function<void()> changed) = 0;
    // Shows a modal message box and returns the button pressed (closing counts as Cancel, or
    // as the only button of an OK box).
    virtual MessageAnswer messageBox(const MessageRequest& request) = 0;
    // Shows a modal input box with a prompt, a title and preset text; nullopt on Cancel.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& preset) = 0;
    // Shows a modal file dialog for opening one file, of the kinds `filter` names ("Wave files
    // (*.wav)"), starting in `folder`; nullopt on Cancel.
    virtual std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                                  const QString& filter) = 0;
    // The screen-wide hourglass pointer; calls nest.
    virtual void setBusyCursor(bool busy) = 0;
    // Starts a wave file and returns at once; sounds play one after another, never together.
    // `ended` runs on the user-interface thread once the sound has been heard to the end,
    // unless `receiver` is gone by then. No sound device or no file is silence that ends at once.
    // `volume` is a share of the file's own loudness, in per cent (100 plays it as it is).
    virtual void playWave(const QString& file, int volume, QObject* receiver,
                          std::function<void()> ended) = 0;
    // One short beep, queued and ended like a wave file.
    virtual void beep(QObject* receiver, std::function<void()> ended) = 0;
    // Starts the program (the first word) with the other words as its arguments, exactly as they
    // are and with no shell, and does not wait for it.
    virtual CommandResult startCommand(const QStringList& words) = 0;
    // Ends the program: its event loops return as soon as the caller does.
    virtual void endProgram() = 0;
    // Shows the program's help at one of its pages (kHelpContents for the contents), above
    // every window, also above a modal one.
    virtual void openHelp(const QString& page) = 0;
    // Closes the help when it is open.
    virtual void closeHelp() = 0;

    // ---- Starting ORVANT while it is not running ----
    // Whether timers can be handed to the user's systemd at all.
    virtual SchedulerCheck userScheduler() = 0;
    // Hands a timer over; it outlives the program.
    virtual SchedulerResult scheduleStart(const TimedStart& start) = 0;
    // Removes the timer named `unit` if it is still there; one that is gone already is no error.
    virtual SchedulerResult cancelStart(const QString& unit) = 0;
    // The folder whose desktop entries the session starts at login
    // ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart).
    virtual QString autostartFolder() = 0;
    // ---- end of the scheduler's block ----

    // ---- The desktop's notifications and the computer's sleep ----
    // Shows `notice` through the desktop's notification service and returns at once; one shown
    // before for the same `owner` and still out is replaced. `acted` runs on the user-interface
    // thread with the key of an action the user chose there, while `owner` lives. Without a
    // notification service nothing happens and nothing is said.
    virtual void showNotice(const DesktopNotice& notice, QObject* owner,
                            std::function<void(const QString& action)> acted) = 0;
    // Withdraws the notice shown for `owner`, if one is still out.
    virtual void withdrawNotice(QObject* owner) = 0;
    // Calls `changed` on the user-interface thread with true just before the computer goes to
    // sleep and with false once it has woken, for the whole run. False when the system
    // announces no sleeps (no logind on the system bus): only the clocks can then tell.
    virtual bool watchSleep(std::function<void(bool asleep)> changed) = 0;
    // ---- end of the notifications' and sleep's block ----
};

} // namespace orvant
