#include "app/sleep_wake.h"

#include "app/main_tick.h"
#include "program/program.h"

namespace orvant {

void startSleepWatch(Program& p) {
    const bool announced = p.platform.watchSleep([&p](bool asleep) {
        p.sleep.announce(asleep, p.platform.utcNow());
        if (!asleep) {
            p.tick.lastSecond = kForceSecond;
            runTick(p);
        }
    });
    if (announced) {
        p.sleep.takeAnnouncements();
    }
    // From here on, so that a sleep before the tick's first wake is one too.
    p.sleep.reading(p.platform.utcNow(), p.platform.monotonicSeconds());
}

} // namespace orvant
