#pragma once
// The platform on a real desktop: the computer's clock and Qt's dialogs.

#include "core/system_clock.h"
#include "platform/platform.h"

#include <memory>

namespace orvant {

class DesktopNotices;
class HelpWindow;
class SoundQueue;

class DesktopPlatform : public Platform {
public:
    SerialDate utcNow() const override { return clock_.utcNow(); }
    std::optional<double> utcOffset() const override { return clock_.utcOffset(); }
    std::string zoneName() const override { return clock_.zoneName(); }
    void watchComputerZone(std::function<void()> changed) override;
    double msIntoSecond() const override { return clock_.msIntoSecond(); }
    double monotonicSeconds() const override { return clock_.monotonicSeconds(); }
    MessageAnswer messageBox(const MessageRequest& request) override;
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QString& filter) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& preset) override;
    void setBusyCursor(bool busy) override;
    void playWave(const QString& file, int volume, QObject* receiver,
                  std::function<void()> ended) override;
    void beep(QObject* receiver, std::function<void()> ended) override;
    CommandResult startCommand(const QStringList& words) override;
    void endProgram() override;
    void openHelp(const QString& page) override;
    void closeHelp() override;

    // The user's systemd and the autostart folder (desktop_scheduler.cpp).
    SchedulerCheck userScheduler() override;
    SchedulerResult scheduleStart(const TimedStart& start) override;
    SchedulerResult cancelStart(const QString& unit) override;
    QString autostartFolder() override;

    // The notification service (through DesktopNotices) and logind (sleep_announcements.cpp).
    void showNotice(const DesktopNotice& notice, QObject* owner,
                    std::function<void(const QString& action)> acted) override;
    void withdrawNotice(QObject* owner) override;
    bool watchSleep(std::function<void(bool asleep)> changed) override;

    DesktopPlatform();
    ~DesktopPlatform() override;

private:
    SoundQueue& sounds();

    SystemClock clock_;
    std::unique_ptr<QObject> zoneWatch_;      // made when first asked for
    std::unique_ptr<HelpWindow> help_;        // made when first asked for
    std::unique_ptr<SoundQueue> sounds_;      // made with the first sound
    std::unique_ptr<DesktopNotices> notices_; // made with the first notice
    std::unique_ptr<QObject> sleepWatch_;
};

} // namespace orvant
