#include "app/main_tick.h"

#include "alarms/alarm_watch.h"
#include "app/dst_change_watch.h"
#include "mainwin/clock_texts.h"
#include "mainwin/form1.h"
#include "mainwin/interval_show.h"
#include "mainwin/main_display.h"
#include "mainwin/taskbar_time.h"
#include "program/program.h"

#include <cmath>

namespace orvant {

namespace {

// The offsets in effect and the summer-time watch, unless a change waits for editing windows.
void recomputeOffsets(Program& p) {
    if (p.dstChangePending == 0) {
        updateOffsets(p.slotTable, p.platform, p.setup.localDstNow);
        dstChangeWatch(p);
    }
}

// A jump of the clock (a Linux computer at a summer-time change, a clock set by hand) leaves
// every offset and displayed time behind: they are worked out again at once, and the minute
// work, which redraws everything, runs in this tick.
void takeClockJump(Program& p) {
    updateOffsets(p.slotTable, p.platform, p.setup.localDstNow);
    if (p.dstChangePending == 0) {
        dstChangeWatch(p);
    }
    p.tick.lastMinute = kForceMinute;
}

} // namespace

void runTick(Program& p) {
    const SerialDate now = p.platform.now();
    const CivilDateTime t = splitSerial(now);
    TickMemories& m = p.tick;

    if (t.second == m.lastSecond) {
        return;
    }
    m.lastSecond = static_cast<std::int16_t>(t.second);
    ++p.tickWork.second;
    if (p.clockJump.jumped(now, p.platform.utcOffset())) {
        takeClockJump(p);
    }
    if (p.layout.clockShown[0] != 0 && p.setup.localClockSeconds == 1) {
        drawLocalClockSeconds(p);
    }
    if (p.setup.mainTimeFormat > 1 || p.setup.mainLocalSeconds == 1) {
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
    if (p.dstChangePending == 1) {
        dstChangeWatch(p);
    }
    // Before the alarm watch, so that no alarm goes by the offsets of the hour before.
    if (t.hour != m.lastHour) {
        m.lastHour = static_cast<std::int16_t>(t.hour);
        ++p.tickWork.hour;
        recomputeOffsets(p);
    }
    drawMainTimes(p);
    drawSeparateClockTimes(p);
    checkAlarms(p);
    if (p.setup.showInterval > 0) {
        intervalShow(p);
    }

    if (p.layout.mainWindowState == kWindowMinimised) {
        updateTaskbarCaption(p);
    }

    const auto day = static_cast<std::int32_t>(std::floor(now));
    if (day == m.lastDay) {
        return;
    }
    m.lastDay = day;
    ++p.tickWork.day;
    refreshSlotRuleDates(p.slotTable, p.ruleDates, now);
    recomputeOffsets(p);
    m.lastMinute = kForceMinute; // the minute work runs once more on the next new second
    drawMainTimes(p);
    drawSeparateClockTimes(p);
}

} // namespace orvant
