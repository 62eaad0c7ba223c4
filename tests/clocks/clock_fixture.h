#pragma once
// A started program of the test world whose layout file enables the clocks a test chooses, and
// the clock windows reached as a user reaches them.

#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "storage/layout_file.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>

namespace orvant::test {

using LayoutAdjustment = std::function<void(LayoutState&)>;

// Clock n stands at left 1000 + 2000 n, top 3000 twips unless `adjust` says otherwise; none is
// enabled unless it says so.
inline bool startWithLayout(ProgramFixture& f, const LayoutAdjustment& adjust,
                            const ConfigAdjustment& config = {}) {
    // Saved in summer, as it is on 15 July: the summer-time watch has nothing to say.
    writeWorldConfig(f, 0, [&config](SlotTable& table, Setup& setup) {
        setup.localDstNow = 1;
        if (config) {
            config(table, setup);
        }
    });
    LayoutState layout;
    for (int i = 0; i < kClockWindowCount; ++i) {
        layout.clockLeft[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1000 + 2000 * i);
        layout.clockTop[static_cast<std::size_t>(i)] = 3000;
        layout.clockBackColor[static_cast<std::size_t>(i)] = 7;
    }
    if (adjust) {
        adjust(layout);
    }
    f.writeDataFile(kLayoutFileName, layoutFileBytes(layout, ""));
    f.platform.setNow(2026, 7, 15, 14, 30, 0);
    return f.start();
}

inline LayoutAdjustment enable(std::initializer_list<int> clocks) {
    return [clocks](LayoutState& l) {
        for (int i : clocks) {
            l.clockShown[static_cast<std::size_t>(i)] = 1;
        }
    };
}

inline SeparateClock* separateClock(Program& p, int n) {
    return qobject_cast<SeparateClock*>(p.windows.clocks[static_cast<std::size_t>(n)].data());
}

inline LocalClock* localClock(Program& p) {
    return localClockWindow(p);
}

// Windows hidden by hideClock are deleted on the next turn of the event loop.
inline void deleteHidden() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A mouse event at a point of the screen over `label`, as the system delivers it.
inline void sendMouse(QWidget* label, QEvent::Type type, QPoint global, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(label->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

} // namespace orvant::test
