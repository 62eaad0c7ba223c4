/*
 * Takes a clock's text and background colours from the layout and paints them on its window;
 * separate clocks also get their name from slot 11 + n again, so one call brings both up to date
 * after a new location.
 */
#include "clocks/clock_colors.h"

#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "program/program.h"

namespace orvant {

void applyClockColors(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    const PaletteIndex text = p.layout.clockTextColor[i];
    const PaletteIndex back = p.layout.clockBackColor[i];
    if (clock == 0) {
        if (LocalClock* local = localClockWindow(p)) {
            local->applyColours(text, back);
        }
        return;
    }
    // The cast also gives null for an empty entry.
    if (auto* window = qobject_cast<SeparateClock*>(p.windows.clocks[i].data())) {
        window->setLocationName(QString::fromStdString(p.world.slotTable.slot[11 + i].name));
        window->applyColours(text, back);
    }
}

} // namespace orvant
