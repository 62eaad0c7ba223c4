#pragma once
// A platform for tests: a clock the test sets and steps, and message boxes answered from a
// script. A message box the script does not expect fails the running test.
//
// The clock runs in GMT, as a Linux computer's does. The computer's zone is a fixed offset (0 by
// default) or a zone of the database (followZone); setNow takes the computer's local time in
// that zone, as a user setting the clock by hand would give it. Until a test sets the zone the
// program is not told it (utcOffset gives nothing), so that only tests that choose a computer
// zone meet the question about a zone that differs from the local row.

#include "platform/platform.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace orvant::test {

class FakePlatform : public Platform {
public:
    // GMT to the millisecond.
    SerialDate utcNow() const override;
    // The local time; in a repeated hour the first of its two readings.
    void setNow(SerialDate moment);
    void setNow(int year, int month, int day, int hour, int minute, int second);
    void setGmt(SerialDate moment) { moveGmt(moment); }
    SerialDate gmt() const { return gmt_; }
    void advanceSeconds(double seconds) { moveGmt(gmt_ + seconds * kSecond); }

    // The monotonic clock: it follows every move of the clock above forward (time passing),
    // never back, and stands still while the computer sleeps or its clock is set by hand.
    double monotonicSeconds() const override { return monotonic_; }
    // The computer sleeps for `seconds`: GMT moves on, the monotonic clock does not. When the
    // platform announces sleeps, it says so before and after, as logind does.
    void sleepFor(double seconds);
    // The user sets the computer's clock to GMT `moment`: nothing but GMT moves.
    void setClockByHand(SerialDate moment) { gmt_ = moment; }
    // Whether watchSleep finds the system announcing sleeps; false by default.
    void setAnnouncesSleep(bool announces) { announcesSleep_ = announces; }
    bool watchSleep(std::function<void(bool asleep)> changed) override;
    // Sends one announcement alone (true: going to sleep), for the order of the signals.
    void announceSleep(bool asleep);

    // The computer's zone: a fixed offset, or a zone of the database. Either keeps the local time
    // set so far.
    void setFixedOffset(double hours);
    void followZone(const QByteArray& ianaId);
    std::optional<double> utcOffset() const override {
        return zoneKnown_ ? std::optional<double>(offsetHoursAt(gmt_)) : std::nullopt;
    }
    // The followed zone's name; empty for a fixed offset.
    std::string zoneName() const override;
    // The program's watch of the computer's zone: changeZone moves the computer to another zone
    // (keeping GMT) and tells the watch, as a laptop that travels would.
    void watchComputerZone(std::function<void()> changed) override { zoneWatch_ = changed; }
    void changeZone(const QByteArray& ianaId);
    // The computer's local time.
    SerialDate localNow() const;

    // The next message box must contain `textPart` and is answered with `answer`.
    void expectMessage(const QString& textPart, MessageAnswer answer);
    MessageAnswer messageBox(const MessageRequest& request) override;
    // Every message box shown, in order.
    const std::vector<MessageRequest>& messages() const { return shown_; }
    // True when every expected message box was shown.
    bool allExpectedShown() const {
        return expected_.empty() && expectedInputs_.empty() && expectedFiles_.empty();
    }

    // From now on message and input boxes nobody expected are recorded and answered with
    // Cancel instead of failing the test.
    void answerUnexpectedWithCancel() { tolerant_ = true; }

    // The next input box is answered with `answer` (nullopt: Cancel); an unexpected one fails.
    void expectInput(std::optional<QString> answer) { expectedInputs_.push_back(answer); }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& preset) override;
    struct InputShown {
        QString prompt, title, preset;
    };
    const std::vector<InputShown>& inputs() const { return inputs_; }

    // The next file dialog is answered with `answer` (nullopt: Cancel); an unexpected one fails.
    void expectFileChoice(std::optional<QString> answer) { expectedFiles_.push_back(answer); }
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QString& filter) override;
    // The filters of the file dialogs shown, in order.
    const std::vector<QString>& fileDialogFilters() const { return fileFilters_; }

    void setBusyCursor(bool busy) override { busyDepth_ += busy ? 1 : -1; }
    int busyDepth() const { return busyDepth_; }

    // Sounds are recorded and queued as a real platform queues them. Unless held, each ends
    // within the call, after taking its seconds on the clock; held ones end on demand.
    void playWave(const QString& file, int volume, QObject* receiver,
                  std::function<void()> ended) override;
    void beep(QObject* receiver, std::function<void()> ended) override;
    const std::vector<QString>& playedWaves() const { return waves_; }
    // The volume each wave file was asked for, in the order of playedWaves.
    const std::vector<int>& waveVolumes() const { return waveVolumes_; }
    int beepCount() const { return beeps_; }
    void setSoundSeconds(double seconds) { soundSeconds_ = seconds; }
    void holdSounds(bool hold) { holdSounds_ = hold; }
    // Sounds started and not yet ended, the one playing first.
    int soundsPlaying() const { return static_cast<int>(playing_.size()); }
    // Ends the sound that plays; false when none does.
    bool endSound();

    // Commands are recorded and get the scripted result.
    CommandResult startCommand(const QStringList& words) override {
        commands_.push_back(words);
        return commandResult_;
    }
    const std::vector<QStringList>& commands() const { return commands_; }
    void setCommandResult(const CommandResult& result) { commandResult_ = result; }

    // Help pages opened, in order, and how often the help was closed.
    void openHelp(const QString& page) override { helpPages_.push_back(page); }
    void closeHelp() override { ++helpCloses_; }
    const std::vector<QString>& helpPages() const { return helpPages_; }
    int helpCloses() const { return helpCloses_; }

    // The program asked to end; how often.
    void endProgram() override { ++endRequests_; }
    int endRequests() const { return endRequests_; }

    // ---- The desktop's scheduler and autostart folder ----
    // Whether a user systemd is there: scripted. Timers asked for and removed are recorded and
    // get the scripted results.
    SchedulerCheck userScheduler() override { return schedulerCheck_; }
    void setSchedulerCheck(const SchedulerCheck& check) { schedulerCheck_ = check; }
    SchedulerResult scheduleStart(const TimedStart& start) override {
        scheduled_.push_back(start);
        return scheduleResult_;
    }
    const std::vector<TimedStart>& scheduledStarts() const { return scheduled_; }
    void setScheduleResult(const SchedulerResult& result) { scheduleResult_ = result; }
    SchedulerResult cancelStart(const QString& unit) override {
        cancelled_.push_back(unit);
        return cancelResult_;
    }
    const std::vector<QString>& cancelledStarts() const { return cancelled_; }
    void setCancelResult(const SchedulerResult& result) { cancelResult_ = result; }
    QString autostartFolder() override { return autostartFolder_; }
    void setAutostartFolder(const QString& folder) { autostartFolder_ = folder; }
    // ---- end of the scheduler's block ----

    // ---- Desktop notifications ----
    // Every notice shown, in order, and those still out; choosing an action takes the last
    // one out, as a notification service does, and tells its owner.
    struct NoticeShown {
        DesktopNotice notice;
        QPointer<QObject> owner;
        std::function<void(const QString&)> acted;
        bool out = true;
        bool withdrawn = false;
    };
    void showNotice(const DesktopNotice& notice, QObject* owner,
                    std::function<void(const QString& action)> acted) override;
    void withdrawNotice(QObject* owner) override;
    const std::vector<NoticeShown>& notices() const { return notices_; }
    int noticesOut() const;
    // False when no notice is out or its owner is gone.
    bool chooseNoticeAction(const QString& action);
    // ---- end of the notifications' block ----

private:
    void moveGmt(SerialDate to);

    struct Expected {
        QString textPart;
        MessageAnswer answer;
    };
    double offsetHoursAt(SerialDate gmt) const;

    SerialDate gmt_ = 0;
    double monotonic_ = 0;
    bool announcesSleep_ = false;
    std::function<void(bool)> sleepWatch_;
    std::vector<NoticeShown> notices_;
    double fixedOffset_ = 0;
    bool zoneKnown_ = false;
    std::function<void()> zoneWatch_;
    std::optional<QTimeZone> zone_;
    bool tolerant_ = false;
    std::deque<Expected> expected_;
    std::vector<MessageRequest> shown_;
    static constexpr int kUnexpectedLimit = 50;
    int unexpected_ = 0;
    std::deque<std::optional<QString>> expectedInputs_;
    std::vector<InputShown> inputs_;
    std::deque<std::optional<QString>> expectedFiles_;
    std::vector<QString> fileFilters_;
    int busyDepth_ = 0;
    std::vector<QString> waves_;
    std::vector<int> waveVolumes_;
    int beeps_ = 0;
    double soundSeconds_ = 0;
    bool holdSounds_ = false;
    struct Playing {
        QPointer<QObject> receiver;
        bool anyReceiver = true;
        std::function<void()> ended;
    };
    std::deque<Playing> playing_;
    void startSound(QObject* receiver, std::function<void()> ended);
    std::vector<QStringList> commands_;
    CommandResult commandResult_{true, {}};
    int endRequests_ = 0;
    std::vector<QString> helpPages_;
    int helpCloses_ = 0;

    SchedulerCheck schedulerCheck_{true, {}};
    std::vector<TimedStart> scheduled_;
    SchedulerResult scheduleResult_{true, {}};
    std::vector<QString> cancelled_;
    SchedulerResult cancelResult_{true, {}};
    QString autostartFolder_;
};

} // namespace orvant::test
