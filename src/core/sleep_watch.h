#pragma once
// Tells a computer's sleep from the tick's readings and from the system's own word. The UTC
// clock goes on counting while the computer sleeps and the monotonic clock does not, so the
// first reading after the wake finds UTC ahead of the monotonic clock by the time asleep. Where
// the system announces its sleep (logind's PrepareForSleep), only an announced sleep counts:
// UTC jumping forward without one is a clock set by hand, and the announcement also gives the
// moment the sleep began.

#include "core/serial_date.h"

#include <optional>

namespace orvant {

// The GMT moments between which the computer slept: alarms due in between were not rung.
struct SleepSpan {
    SerialDate asleep = 0;
    SerialDate awake = 0;
    // Whether `moment` fell while asleep; the first moment of the wake counts as asleep, as the
    // wake's first reading is the first that could see it.
    bool holds(SerialDate moment) const { return moment > asleep && moment <= awake; }
};

class SleepWatch {
public:
    // A jump of UTC beyond the monotonic clock by more than this is a sleep: above the few
    // seconds a busy or fast-running clock drifts in one tick, below the shortest sleep that
    // could hide a whole minute's alarm.
    static constexpr double kShortestSleepSeconds = 60;

    // The system announces its sleeps (and its wakes): from now on only those count.
    void takeAnnouncements() { announced_ = true; }
    bool announced() const { return announced_; }
    // The system is about to sleep (true) or has woken (false), at GMT `utcNow`.
    void announce(bool asleep, SerialDate utcNow);

    // The tick's reading of both clocks; the sleep that ended since the reading before, if
    // one did. The first reading never finds one.
    std::optional<SleepSpan> reading(SerialDate utcNow, double monotonicSeconds);

    // The sleep whose alarms the alarm watch has not yet rung; taken by the watch's next pass.
    std::optional<SleepSpan> takeUnrung();

private:
    void ended(SleepSpan span);

    bool announced_ = false;
    bool seen_ = false;
    SerialDate lastUtc_ = 0;
    double lastMonotonic_ = 0;
    std::optional<SerialDate> asleepSince_; // announced, and the wake not yet seen
    bool wakeAnnounced_ = false;
    std::optional<SleepSpan> unrung_;
};

} // namespace orvant
