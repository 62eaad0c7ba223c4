/*
 * Builds one clock window, registers it and then announces it to listeners. The window stays
 * hidden here; showClock sizes, places and shows it afterwards.
 */
#include "clocks/clock_windows.h"

#include "clocks/clock_clicks.h"
#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "program/program.h"
#include "widgets/location_menu.h"

namespace orvant {

void makeClockWindow(Program& p, int clock) {
    QWidget* window = nullptr;
    if (clock == 0) {
        auto* local = new LocalClock(p);
        offerLocationMenu(
            local, {[&p] { chooseLocalClockLocation(p); }, [&p] { openLocalClockAlarmList(p); }});
        window = local;
        p.windows.clocks[0] = window;
        // localClockWindow finds the clock through the entry set just above, so it is registered
        // before the controls' actions run.
        local->showSettings();
    } else {
        window = new SeparateClock(p, clock);
        p.windows.clocks[static_cast<std::size_t>(clock)] = window;
    }
    // Showing a clock does not take the keyboard focus from the window in use.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    p.windows.adopt(window);
    emit p.clocks.newWindows.made(clock, window);
}

} // namespace orvant
