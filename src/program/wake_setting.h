#pragma once
// "Alarms when closed": whether ORVANT hands its next alarm to the desktop's scheduler when it
// ends, and the timer it handed over last, which the next start takes back.

#include <string>

namespace orvant {

struct WakeSetting {
    bool alarmsWhenClosed = false;
    std::string timerUnit; // empty: no timer of ours is waiting
    // Not kept in the file: whether the user's systemd was there at start-up, and the timer
    // taken back then, whose service may be this very run.
    bool schedulerAvailable = false;
    std::string takenBackUnit;
    friend bool operator==(const WakeSetting&, const WakeSetting&) = default;
};

} // namespace orvant
