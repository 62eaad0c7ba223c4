/*
 * Shows one location's name and time in a frameless window made of two labels. The constructor
 * builds the labels and wires dragging, double-clicks and the menu, but sets no size, name or
 * colours; applyClockSize(), setLocationName() and applyColours() supply them. After that
 * showTime() refreshes the time from the moment it is handed. Size and weight come from the shared
 * settings, the location from the clock's number.
 */
#include "clocks/separate_clock.h"

#include "clocks/clock_clicks.h"
#include "clocks/clock_drag.h"
#include "clocks/clock_sizes.h"
#include "mainwin/main_texts.h"
#include "mainwin/shown_time.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/location_menu.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"

namespace orvant {

// The window has no parent, so Qt deletes it with no other widget and its creator has to see to
// that. `program` is kept by reference, here and in the handlers, and must outlive the window.
SeparateClock::SeparateClock(Program& program, int clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), program_(program), clock_(clock) {
    setObjectName(QStringLiteral("clock%1").arg(clock));
    setAccessibleName(tr("Clock %1").arg(clock));
    setWindowTitle(QString());
    drag_ = new ClockDrag(program_, this);
    nameLabel_ = new ClickLabel(this);
    nameLabel_->setObjectName(QStringLiteral("c_label"));
    timeLabel_ = new TimeLabel(this);
    timeLabel_->setObjectName(QStringLiteral("time1"));
    // The list's type is spelled out because the two pointers differ in type and none could be
    // deduced.
    for (ClickLabel* label : std::initializer_list<ClickLabel*>{nameLabel_, timeLabel_}) {
        label->setAlignment(Qt::AlignCenter);
        // Without this a label would not paint its palette's background.
        label->setAutoFillBackground(true);
        drag_->dragBy(label);
    }

    Program& p = program_;
    connect(nameLabel_, &ClickLabel::doubleClicked, this,
            [&p, clock] { chooseClockLocation(p, clock); });
    connect(timeLabel_, &ClickLabel::doubleClicked, this,
            [&p, clock] { openClockAlarmList(p, clock); });
    offerLocationMenu(this, {[&p, clock] { chooseClockLocation(p, clock); },
                             [&p, clock] { openClockAlarmList(p, clock); }});
}

void SeparateClock::applyClockSize() {
    const SeparateClockSize& size = separateClockSize(program_.setup.smallClocks);
    // The font is built anew, so its weight has to be read from clockBold here; otherwise a change
    // of size would undo showBold().
    const QFont font = sansSerifFont(size.fontPoints, program_.setup.clockBold != 0);
    const int width = twipsToPixels(size.labelWidth);
    const int height = twipsToPixels(size.labelHeight);
    nameLabel_->setGeometry(0, 0, width, height);
    timeLabel_->setGeometry(0, twipsToPixels(size.timeTop()), width, height);
    nameLabel_->setFont(font);
    timeLabel_->setFont(font);
    setFixedSize(twipsToPixels(size.windowWidth()), twipsToPixels(size.windowHeight()));
}

void SeparateClock::setLocationName(const QString& name) {
    nameLabel_->setText(name);
}

// The text is passed as a function, so it need not be put together when the label keeps what it
// shows. The orvant:: is needed because this member hides the free function of the same name.
void SeparateClock::showTime(const ClockMoment& moment) {
    // The free showTime, which keeps the text while only its seconds change.
    orvant::showTime(
        *timeLabel_, moment.patterns, slotTime(moment.table, separateClockSlot(clock_), moment.now),
        [&] { return separateClockTimeText(moment.patterns, moment.table, clock_, moment.now); });
}

void SeparateClock::showBold(bool bold) {
    for (QLabel* label : std::initializer_list<QLabel*>{nameLabel_, timeLabel_}) {
        // Works on a copy of the label's font, so the size set by applyClockSize() stays.
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
    }
}

void SeparateClock::applyColours(PaletteIndex text, PaletteIndex back) {
    paintColors(*nameLabel_, text, back);
    paintColors(*timeLabel_, text, back);
}

} // namespace orvant
