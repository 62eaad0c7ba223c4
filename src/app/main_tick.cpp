#include "app/main_tick.h"

#include "alarms/alarm_watch.h"
#include "app/computer_zone_check.h"
#include "app/dst_change_watch.h"
#include "clocks/local_clock.h"
#include "mainwin/clock_texts.h"
#include "mainwin/interval_show.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "mainwin/taskbar_time.h"
#include "program/program.h"
#include "storage/setup_changes.h"

#include <cmath>

namespace orvant {

namespace {

// The summer-time watch, unless a change waits for editing windows.
void watchLocalChange(Program& p) {
    if (!p.waitingDstChange) {
        dstChangeWatch(p);
    }
}

// Some location's offset changed: every offset is worked out again in the second the change
// falls, and the minute work, which redraws everything and runs the alarm watch, runs in this
// tick.
void takeOffsetChange(Program& p) {
    p.updateOffsetsNow();
    watchLocalChange(p);
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
}

} // namespace

void runTick(Program& p) {
    const SerialDate utc = p.platform.utcNow();
    if (!offsetsHoldAt(p.world.slotTable, utc)) {
        takeOffsetChange(p);
    }
    const SerialDate now = systemTimeAt(p.world.slotTable, utc);
    const CivilDateTime t = splitSerial(now);
    TickMemories& m = p.tick;

    // A clock set by hand, or a computer back from sleep: the alarms and every display are
    // brought up to date in this tick, also when the jump lands on the same second. After a
    // sleep the jump is only that: the alarms due meanwhile ring, and no chime or show of the
    // clocks is due for a minute the computer slept into.
    const bool jumped = p.clockJump.jumped(utc);
    const bool woke = p.sleep.reading(utc, p.platform.monotonicSeconds()).has_value();
    if (jumped || woke) {
        m.lastSecond = kForceSecond;
        m.lastMinute = kForceMinute;
    }
    if (t.second == m.lastSecond) {
        return;
    }
    m.lastSecond = static_cast<std::int16_t>(t.second);
    ++p.tickWork.second;
    LocalClock* local = localClockWindow(p);
    if (local != nullptr && p.layout.clockShown[0] && p.setup.localClockSeconds) {
        local->showSeconds({p.patterns, p.world.slotTable, p.systemTime()});
    }
    if (p.setup.mainTimeFormat > 1 || p.setup.mainLocalSeconds) {
        drawMainTimes(p);
    }
    if (p.setup.clockTimeFormat > 1) {
        drawSeparateClockTimes(p);
    }

    if (t.minute == m.lastMinute) {
        return;
    }
    m.lastMinute = static_cast<std::int16_t>(t.minute);
    ++p.tickWork.minute;
    if (p.waitingDstChange) {
        dstChangeWatch(p);
    }
    if (t.hour != m.lastHour) {
        m.lastHour = static_cast<std::int16_t>(t.hour);
        ++p.tickWork.hour;
        watchLocalChange(p);
    }
    drawMainTimes(p);
    drawSeparateClockTimes(p);
    checkAlarms(p);
    checkComputerZone(p);
    if (p.setup.showInterval > 0 && !woke && chimeAtIntervalMark(p)) {
        raiseClocks(p);
    }

    if (p.layout.mainWindowState == MainWindowState::Minimised) {
        updateTaskbarCaption(p);
    }

    const auto day = static_cast<std::int32_t>(std::floor(now));
    if (day == m.lastDay) {
        return;
    }
    m.lastDay = day;
    ++p.tickWork.day;
    // A new year's summer-time dates are worked out, not chosen: they leave the setup as
    // unchanged as it was, so that quitting does not ask for them.
    const bool wasSaved = !setupDiffersFromSaved(p);
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, now);
    if (wasSaved) {
        rememberSavedSetup(p);
    }
    p.updateOffsetsNow();
    watchLocalChange(p);
    m.lastMinute = kForceMinute; // the minute work runs once more on the next new second
    drawMainTimes(p);
    drawSeparateClockTimes(p);
}

} // namespace orvant
