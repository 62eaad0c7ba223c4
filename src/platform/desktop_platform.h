#pragma once
// The platform on a real desktop: the system clock and Qt's dialogs.

#include "core/system_clock.h"
#include "platform/platform.h"

#include <memory>

namespace orvant {

class HelpWindow;

class DesktopPlatform : public Platform {
public:
    SerialDate now() const override { return clock_.now(); }
    double msIntoSecond() const override { return clock_.msIntoSecond(); }
    MessageAnswer messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& preset) override;
    void setBusyCursor(bool busy) override;
    void playWave(const QString& file) override;
    void beep() override;
    CommandResult startCommand(const QString& commandLine) override;
    void endProgram() override;
    void openHelp(const QString& page) override;
    void closeHelp() override;
    DesktopPlatform();
    ~DesktopPlatform() override;

private:
    SystemClock clock_;
    std::unique_ptr<HelpWindow> help_; // made when first asked for
};

} // namespace orvant
