/*
 * Passes the time, a new local name and the bold setting on to the clock windows. Slot 0 holds the
 * local clock and the slots from 1 on the separate ones; a slot without a window casts to null and
 * is skipped.
 */
#include "mainwin/clock_texts.h"

#include "program/clock_faces.h"
#include "program/program.h"

namespace orvant {

namespace {

LocalClockFace* localClockFace(const Program& p) {
    return dynamic_cast<LocalClockFace*>(p.windows.clocks[0].data());
}

// Clocks 1 to 8 whose windows exist, in their order.
template <typename Ask> void askSeparateClocks(const Program& p, Ask ask) {
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        if (auto* clock = dynamic_cast<SeparateClockFace*>(
                p.windows.clocks[static_cast<std::size_t>(k)].data())) {
            ask(*clock);
        }
    }
}

} // namespace

void drawSeparateClockTimes(Program& p) {
    // One moment serves the whole round, so that no two clocks show different seconds.
    const ClockMoment moment{p.patterns, p.world.slotTable, p.systemTime()};
    askSeparateClocks(p, [&](SeparateClockFace& clock) { clock.showTime(moment); });
}

void drawLocalClock(Program& p) {
    // Unlike the separate clocks, the local one is left undrawn while hidden.
    if (!p.layout.clockShown[0]) {
        return;
    }
    if (LocalClockFace* local = localClockFace(p)) {
        local->showMinute({p.patterns, p.world.slotTable, p.systemTime()});
    }
}

void showLocalNameOnClock(Program& p, const std::string& name) {
    if (LocalClockFace* local = localClockFace(p)) {
        local->showLocalName(name);
    }
}

void applyClockFonts(Program& p) {
    const bool bold = p.setup.clockBold;
    askSeparateClocks(p, [bold](SeparateClockFace& clock) { clock.showBold(bold); });
}

} // namespace orvant
