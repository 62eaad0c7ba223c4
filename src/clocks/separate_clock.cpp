#include "clocks/separate_clock.h"

#include "clocks/clock_drag.h"
#include "clocks/clock_sizes.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/ui_fonts.h"

namespace orvant {

SeparateClock::SeparateClock(Program& program, int clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), program_(program), clock_(clock) {
    setObjectName(QStringLiteral("clock%1").arg(clock));
    setAccessibleName(QStringLiteral("Clock %1").arg(clock));
    setWindowTitle(QString());
    drag = new ClockDrag(program_, this);
    c_label = new ClickLabel(this);
    c_label->setObjectName(QStringLiteral("c_label"));
    time1 = new TimeLabel(this);
    time1->setObjectName(QStringLiteral("time1"));
    for (ClickLabel* label : std::initializer_list<ClickLabel*>{c_label, time1}) {
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        drag->dragBy(label);
    }
    ClockLabels& labels = program_.clocks.labels;
    labels.name[static_cast<std::size_t>(clock - 1)] = c_label;
    labels.time[static_cast<std::size_t>(clock - 1)] = time1;
}

void SeparateClock::applyClockSize() {
    const SeparateClockSize& size = separateClockSize(program_.setup.smallClocks);
    const QFont font = sansSerifFont(size.fontPoints, program_.setup.clockBold != 0);
    const int width = twipsToPixels(size.labelWidth);
    const int height = twipsToPixels(size.labelHeight);
    c_label->setGeometry(0, 0, width, height);
    time1->setGeometry(0, twipsToPixels(size.timeTop()), width, height);
    c_label->setFont(font);
    time1->setFont(font);
    setFixedSize(twipsToPixels(size.windowWidth()), twipsToPixels(size.windowHeight()));
}

} // namespace orvant
