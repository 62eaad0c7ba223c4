#include "clocks/local_clock.h"

#include "clocks/clock_drag.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/ui_fonts.h"

#include <QGroupBox>
#include <QPalette>

namespace orvant {

LocalClock::LocalClock(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), program_(program) {
    setObjectName(QStringLiteral("Clock0"));
    setAccessibleName(QStringLiteral("Local clock"));
    setWindowTitle(QString());
    setFont(sansSerifFont(8.25, true));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    drag = new ClockDrag(program_, this);
    c_label = new ClickLabel(QStringLiteral("Clock 0"), this);
    c_label->setObjectName(QStringLiteral("c_label"));
    c_label->setAlignment(Qt::AlignCenter);
    date1 = new ClickLabel(this);
    date1->setObjectName(QStringLiteral("date1"));
    time1 = new TimeLabel(this);
    time1->setObjectName(QStringLiteral("time1"));
    for (ClickLabel* label : std::initializer_list<ClickLabel*>{c_label, date1, time1}) {
        label->setAutoFillBackground(true);
        drag->dragBy(label);
    }
    buildControlFrame();
    buildClockFrame();
    controlframe->hide();
    clockframe->hide();

    ClockLabels& labels = program_.clocks.labels;
    labels.localTitle = c_label;
    labels.localDate = date1;
    labels.localTime = time1;
}

int LocalClock::heightTwips() const {
    return height() * kTwipsPerPixel;
}

void LocalClock::setHeightTwips(int twips) {
    setFixedHeight(twipsToPixels(twips));
}

namespace {

const QColor kEnabledText(0, 0, 0);
const QColor kDisabledText(0x80, 0x80, 0x80);

} // namespace

void LocalClock::markClockEnabled(int clock, bool enabled) {
    ClickLabel* label = sclocks[static_cast<std::size_t>(clock - 1)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, enabled ? kEnabledText : kDisabledText);
    label->setPalette(palette);
}

bool LocalClock::clockMarkedEnabled(int clock) const {
    return sclocks[static_cast<std::size_t>(clock - 1)]->palette().color(QPalette::WindowText) ==
           kEnabledText;
}

void LocalClock::markStayOnTop(int window, bool onTop) {
    xstay[static_cast<std::size_t>(window - 1)]->setText(onTop ? QStringLiteral("X") : QString());
}

bool LocalClock::markedStayOnTop(int window) const {
    return !xstay[static_cast<std::size_t>(window - 1)]->text().isEmpty();
}

LocalClock* localClockWindow(const Program& p) {
    return qobject_cast<LocalClock*>(p.clockWindows[0].data());
}

} // namespace orvant
