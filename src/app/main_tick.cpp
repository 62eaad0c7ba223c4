#include "app/main_tick.h"

#include "alarms/alarm_watch.h"
#include "mainwin/clock_texts.h"
#include "mainwin/form1.h"
#include "mainwin/interval_show.h"
#include "mainwin/main_display.h"
#include "mainwin/taskbar_time.h"
#include "program/program.h"

#include <cmath>

namespace orvant {

namespace {

void recomputeOffsets(Program& p) {
    if (p.dstChangePending == 0) {
        updateOffsets(p.slotTable, p.platform, p.setup.localDstNow);
    }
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
    drawMainTimes(p);
    drawSeparateClockTimes(p);
    checkAlarms(p);
    if (p.setup.showInterval > 0) {
        intervalShow(p);
    }

    if (t.hour != m.lastHour) {
        m.lastHour = static_cast<std::int16_t>(t.hour);
        ++p.tickWork.hour;
        recomputeOffsets(p);
        drawMainTimes(p);
        drawSeparateClockTimes(p);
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
