#pragma once
// A platform for tests: a clock the test sets and steps, and message boxes answered from a
// script. A message box the script does not expect fails the running test.

#include "platform/platform.h"

#include <QString>
#include <deque>
#include <vector>

namespace orvant::test {

class FakePlatform : public Platform {
public:
    SerialDate now() const override { return now_; }
    void setNow(SerialDate moment) { now_ = moment; }
    void setNow(int year, int month, int day, int hour, int minute, int second);
    void advanceSeconds(double seconds) { now_ += seconds * kSecond; }

    // The next message box must contain `textPart` and is answered with `answer`.
    void expectMessage(const QString& textPart, MessageAnswer answer);
    MessageAnswer messageBox(const MessageRequest& request) override;
    // Every message box shown, in order.
    const std::vector<MessageRequest>& messages() const { return shown_; }
    // True when every expected message box was shown.
    bool allExpectedShown() const { return expected_.empty(); }

    void setBusyCursor(bool busy) override { busyDepth_ += busy ? 1 : -1; }
    int busyDepth() const { return busyDepth_; }

private:
    struct Expected {
        QString textPart;
        MessageAnswer answer;
    };
    SerialDate now_ = 0;
    std::deque<Expected> expected_;
    std::vector<MessageRequest> shown_;
    int busyDepth_ = 0;
};

} // namespace orvant::test
