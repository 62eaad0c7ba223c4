#include "clocks/clock_colors.h"

#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "program/program.h"
#include "widgets/palette_color.h"

#include <QPalette>

namespace orvant {

void applyClockColors(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    const PaletteIndex text = p.layout.clockTextColor[i];
    const PaletteIndex back = p.layout.clockBackColor[i];
    if (clock == 0) {
        if (LocalClock* local = localClockWindow(p)) {
            for (ClickLabel* line :
                 std::initializer_list<ClickLabel*>{local->time1, local->date1, local->c_label}) {
                paintColors(*line, text, back);
            }
            QPalette palette = local->palette();
            palette.setColor(QPalette::Window, paletteColor(back));
            local->setPalette(palette);
        }
        return;
    }
    if (auto* window = qobject_cast<SeparateClock*>(p.clockWindows[i].data())) {
        window->c_label->setText(QString::fromStdString(p.slotTable.slot[11 + i].name));
        paintColors(*window->c_label, text, back);
        paintColors(*window->time1, text, back);
    }
}

} // namespace orvant
