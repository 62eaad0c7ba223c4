// The local clock's shape: its size, title line and date line by its options, and the panel and
// "Enable Clocks" folding out below.

#include "clocks/clock_sizes.h"
#include "clocks/local_clock.h"
#include "mainwin/main_display.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/typeface.h"

#include <QCheckBox>
#include <QGroupBox>

namespace orvant {

namespace {

// The macro only marks the text for the translation tools; tr looks it up when the title is set,
// and the context named here must match the class.
constexpr const char* kGmtTitle = QT_TRANSLATE_NOOP("orvant::LocalClock", "Greenwich Mean Time   ");

void placeLine(QWidget* line, int leftTwips, int topTwips) {
    line->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

} // namespace

int LocalClock::foldedHeight(int bareHeight) const {
    // At normal size this gives 300 + 315 - 20 = 595 twips with the title and 325 without; at
    // small size 555 and 290. The title and base heights come from the last applyLayout, which
    // must have run before.
    return cityBox_->isChecked() ? titleHeight_ + baseHeight_ - 20 : bareHeight;
}

void LocalClock::applyLayout() {
    Program& p = program_;
    const bool small = smallSizeBox_->isChecked();
    const LocalClockSize& size = localClockSize(small);
    titleHeight_ = size.titleHeight;
    baseHeight_ = size.baseHeight;
    titleLabel_->setGeometry(0, twipsToPixels(localclock::kTitleTop), twipsToPixels(size.width),
                             twipsToPixels(size.titleHeight));
    const bool city = p.layout.localClockCity;
    titleLabel_->setVisible(city);
    const int linesTop = city ? localclock::kLinesTopWithTitle : localclock::kLinesTopBare;
    setFixedWidth(twipsToPixels(size.width));
    // This is the folded height, so an open panel disappears below the window's edge: at normal
    // size with the title, 4790 becomes 595.
    setHeightTwips(city ? size.titleHeight + size.baseHeight - 20 : size.bareHeight);

    const QFont font = sansSerifFont(size.fontPoints, true);
    for (ClickLabel* line :
         std::initializer_list<ClickLabel*>{titleLabel_, dateLabel_, timeLabel_}) {
        line->setFont(font);
    }
    placeLine(dateLabel_, localclock::kDateLeft, linesTop);
    placeLine(timeLabel_, size.timeLeft, linesTop);
    p.setup.smallLocalClock = small;

    const bool gmt = p.setup.localClockTime == LocalClockTime::Gmt;
    if (p.layout.localClockCity) {
        if (p.setup.localClockTime == LocalClockTime::Local) {
            const auto local = static_cast<std::size_t>(p.world.slotTable.localSlot);
            titleLabel_->setText(QString::fromStdString(p.world.slotTable.slot[local].name));
        } else if (gmt) {
            titleLabel_->setText(tr(kGmtTitle));
        }
    }
    // Without a title line nothing else would tell GMT from local time, so the date line gets a
    // prefix and gives up the day name. In the other cases the prefix goes and the day name
    // returns.
    if (gmt && !p.layout.localClockCity) {
        p.patterns.localClockDatePrefix = "GMT: ";
        p.patterns.gmtClockDayPattern.clear();
    } else {
        p.patterns.localClockDatePrefix.clear();
        p.patterns.gmtClockDayPattern = " ddd  ";
    }
    // Fonts, sizes and patterns may have changed, so the remembered second, minute and day are
    // reset to have the texts drawn again even within the same minute.
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
    p.tick.lastDay = 0;
    drawMainTimes(p);
}

void LocalClock::toggleControlPanel() {
    const LocalClockSize& size = localClockSize(smallSizeBox_->isChecked());
    // The height itself tells whether a panel is out, with no separate flag. At normal size the
    // limit is 300 + 315 = 615: the folded heights 595 and 325 lie below it, the open ones from
    // 4750 to 4850 above.
    if (heightTwips() > titleHeight_ + baseHeight_) {
        setHeightTwips(foldedHeight(size.bareHeight));
        return;
    }
    for (QWidget* frame : std::initializer_list<QWidget*>{enableClocksFrame_, controlPanel_}) {
        // Both frames are centred anew at each opening because "Small Size" changes the window's
        // width; showEnableClocks relies on the x set here.
        frame->move((width() - frame->width()) / 2, frame->y());
    }
    setHeightTwips(localclock::kPanelHeight);
    enableClocksFrame_->hide();
    controlPanel_->move(controlPanel_->x(), twipsToPixels(localclock::kFramesTop));
    controlPanel_->show();
}

void LocalClock::showEnableClocks() {
    const Program& p = program_;
    setHeightTwips(localclock::kEnableClocksHeight);
    enableClocksFrame_->move(enableClocksFrame_->x(), twipsToPixels(localclock::kFramesTop));
    controlPanel_->hide();
    enableClocksFrame_->show();
    smallClocksBox_->setChecked(p.setup.smallClocks);
    // Runs to 9, one past the clocks, to include the main window's marker.
    for (int n = 1; n <= kClockWindowCount; ++n) {
        markStayOnTop(n, p.layout.stayOnTop[static_cast<std::size_t>(n)]);
    }
}

void LocalClock::hideEnableClocks() {
    // Still far above the folded limit, so the next toggleControlPanel folds the panel in. The
    // panel was only hidden and keeps its position.
    setHeightTwips(localclock::kClocksDoneHeight);
    enableClocksFrame_->hide();
    controlPanel_->show();
}

} // namespace orvant
