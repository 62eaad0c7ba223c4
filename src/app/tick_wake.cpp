/*
 * Turns the clock's position within its second into a timer delay, measured afresh at each arming
 * so that lateness in one wake does not add up over later ones.
 */
#include "app/tick_wake.h"

#include "app/main_tick.h"
#include "mainwin/main_window.h"
#include "program/program.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace orvant {

int msUntilWake(double msIntoSecond) {
    if (!std::isfinite(msIntoSecond)) {
        return 1000;
    }
    double wait = kWakeMarginMs - std::clamp(msIntoSecond, 0.0, 1000.0);
    // A wake less than a millisecond before the margin has found its second.
    if (wait < 1.0) {
        // At 5 ms the wait is 15; at 19.5 ms the remaining 0.5 becomes 1000.5, rounds to 1001 and
        // is clamped to 1000.
        wait += 1000.0;
    }
    return std::clamp(static_cast<int>(std::lround(wait)), 1, 1000);
}

void armTickTimer(Program& p) {
    QTimer& timer = *p.windows.main->tickTimer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(msUntilWake(p.platform.msIntoSecond()));
}

void wakeTickTimer(Program& p) {
    armTickTimer(p);
    runTick(p);
}

} // namespace orvant
