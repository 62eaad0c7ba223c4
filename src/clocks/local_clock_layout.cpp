#include "clocks/local_clock_layout.h"

#include "clocks/clock_sizes.h"
#include "clocks/local_clock.h"
#include "mainwin/main_display.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/ui_fonts.h"

#include <QCheckBox>
#include <QGroupBox>

namespace orvant {

namespace {

constexpr const char* kGmtTitle = "Greenwich Mean Time   ";

int foldedHeight(const LocalClock& c, const LocalClockSize& size) {
    return c.chk_city->isChecked() ? c.titleHeight + c.baseHeight - 20 : size.bareHeight;
}

void placeLine(QWidget* line, int leftTwips, int topTwips) {
    line->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

} // namespace

void applyLocalClockLayout(Program& p, LocalClock& c) {
    const bool small = c.chk_small0->isChecked();
    const LocalClockSize& size = localClockSize(small);
    c.titleHeight = size.titleHeight;
    c.baseHeight = size.baseHeight;
    c.c_label->setGeometry(0, twipsToPixels(localclock::kTitleTop), twipsToPixels(size.width),
                           twipsToPixels(size.titleHeight));
    const bool city = p.layout.localClockCity != 0;
    c.c_label->setVisible(city);
    const int linesTop = city ? localclock::kLinesTopWithTitle : localclock::kLinesTopBare;
    c.setFixedWidth(twipsToPixels(size.width));
    c.setHeightTwips(city ? size.titleHeight + size.baseHeight - 20 : size.bareHeight);

    const QFont font = sansSerifFont(size.fontPoints, true);
    for (ClickLabel* line : std::initializer_list<ClickLabel*>{c.c_label, c.date1, c.time1}) {
        line->setFont(font);
    }
    placeLine(c.date1, localclock::kDateLeft, linesTop);
    placeLine(c.time1, size.timeLeft, linesTop);
    p.setup.smallLocalClock = small ? 1 : 0;

    const bool gmt = p.setup.localClockGmt == -1;
    if (p.layout.localClockCity == 1) {
        if (p.setup.localClockGmt == 0) {
            const auto local = static_cast<std::size_t>(p.slotTable.localSlot);
            c.c_label->setText(QString::fromStdString(p.slotTable.slot[local].name));
        } else if (gmt) {
            c.c_label->setText(QString::fromLatin1(kGmtTitle));
        }
    }
    if (gmt && p.layout.localClockCity == 0) {
        p.patterns.localClockDatePrefix = "GMT: ";
        p.patterns.gmtClockDayPattern.clear();
    } else {
        p.patterns.localClockDatePrefix.clear();
        p.patterns.gmtClockDayPattern = " ddd  ";
    }
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
    p.tick.lastDay = 0;
    drawMainTimes(p);
}

void toggleControlPanel(LocalClock& c) {
    const LocalClockSize& size = localClockSize(c.chk_small0->isChecked());
    if (c.heightTwips() > c.titleHeight + c.baseHeight) {
        c.setHeightTwips(foldedHeight(c, size));
        return;
    }
    for (QWidget* frame : std::initializer_list<QWidget*>{c.clockframe, c.controlframe}) {
        frame->move((c.width() - frame->width()) / 2, frame->y());
    }
    c.setHeightTwips(localclock::kPanelHeight);
    c.clockframe->hide();
    c.controlframe->move(c.controlframe->x(), twipsToPixels(localclock::kFramesTop));
    c.controlframe->show();
}

void showClockFrame(Program& p, LocalClock& c) {
    c.setHeightTwips(localclock::kEnableClocksHeight);
    c.clockframe->move(c.clockframe->x(), twipsToPixels(localclock::kFramesTop));
    c.controlframe->hide();
    c.clockframe->show();
    c.chk_small->setChecked(p.setup.smallClocks == 1);
    for (int n = 1; n <= kClockWindowCount; ++n) {
        c.markStayOnTop(n, p.layout.stayOnTop[static_cast<std::size_t>(n)] == 1);
    }
}

void hideClockFrame(LocalClock& c) {
    c.setHeightTwips(localclock::kClocksDoneHeight);
    c.clockframe->hide();
    c.controlframe->show();
}

} // namespace orvant
