#include "mainwin/clock_texts.h"

#include "mainwin/main_texts.h"
#include "mainwin/shown_time.h"
#include "program/program.h"
#include "widgets/time_label.h"

namespace orvant {

namespace {

// The local clock's labels are as wide as their text.
template <typename Label>
void setFittedText(const QPointer<Label>& label, const std::string& text) {
    if (label != nullptr) {
        label->setText(QString::fromStdString(text));
        label->adjustSize();
    }
}

bool localClockShowsGmt(const Program& p) {
    return p.setup.localClockTime == LocalClockTime::Gmt;
}

} // namespace

void drawSeparateClockTimes(Program& p) {
    const SerialDate now = p.systemTime();
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        if (TimeLabel* time = p.clocks.labels.time[static_cast<std::size_t>(k - 1)]) {
            showTime(*time, p.patterns, slotTime(p.slotTable, separateClockSlot(k), now),
                     [&] { return separateClockTimeText(p.patterns, p.slotTable, k, now); });
        }
    }
}

void drawLocalClockTime(Program& p) {
    setFittedText(
        p.clocks.labels.localTime,
        localClockTimeText(p.patterns, p.slotTable, localClockShowsGmt(p), p.systemTime()));
}

void drawLocalClockSeconds(Program& p) {
    setFittedText(
        p.clocks.labels.localTime,
        localClockSecondsText(p.patterns, p.slotTable, localClockShowsGmt(p), p.systemTime()));
}

void drawLocalClockDate(Program& p) {
    setFittedText(
        p.clocks.labels.localDate,
        localClockDateText(p.patterns, p.slotTable, localClockShowsGmt(p), p.systemTime()));
}

void drawLocalClock(Program& p) {
    if (!p.layout.clockShown[0]) {
        return;
    }
    if (!p.setup.localClockSeconds) {
        drawLocalClockTime(p);
    }
    drawLocalClockDate(p);
}

void applyClockFonts(Program& p) {
    const bool bold = p.setup.clockBold;
    for (int k = 0; k < kSeparateClockCount; ++k) {
        for (QLabel* label :
             {p.clocks.labels.name[static_cast<std::size_t>(k)].data(),
              static_cast<QLabel*>(p.clocks.labels.time[static_cast<std::size_t>(k)].data())}) {
            if (label != nullptr) {
                QFont font = label->font();
                font.setBold(bold);
                label->setFont(font);
            }
        }
    }
}

} // namespace orvant
