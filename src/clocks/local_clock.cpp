/*
 * Builds the local clock's text lines and its two folding frames, and gives other code access to
 * its marks, names and colours. The controls are connected last, once they all exist. Some state
 * lives only in the widgets: a clock counts as enabled by its label's colour, and a stay-on-top
 * mark is set when its text is not empty.
 */
#include "clocks/local_clock.h"

#include "clocks/clock_drag.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPalette>

namespace orvant {

LocalClock::LocalClock(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), program_(program) {
    setObjectName(QStringLiteral("Clock0"));
    setAccessibleName(tr("Local clock"));
    setWindowTitle(QString());
    setFont(sansSerifFont(8.25, true));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    // The window is the drag object's parent and deletes it.
    drag_ = new ClockDrag(program_, this);
    titleLabel_ = new ClickLabel(tr("Clock 0"), this);
    titleLabel_->setObjectName(QStringLiteral("c_label"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    dateLabel_ = new ClickLabel(this);
    dateLabel_->setObjectName(QStringLiteral("date1"));
    timeLabel_ = new TimeLabel(this);
    timeLabel_->setObjectName(QStringLiteral("time1"));
    for (ClickLabel* label :
         std::initializer_list<ClickLabel*>{titleLabel_, dateLabel_, timeLabel_}) {
        // A label leaves its background unpainted unless this is on.
        label->setAutoFillBackground(true);
        drag_->dragBy(label);
    }
    buildControlPanel();
    buildEnableClocksFrame();
    // Child widgets appear together with their parent unless hidden explicitly, so both frames
    // would show at the first opening.
    controlPanel_->hide();
    enableClocksFrame_->hide();
    connectOptions();
    connectButtons();
    connectEnableClocksFrame();
}

int LocalClock::heightTwips() const {
    return height() * kTwipsPerPixel;
}

void LocalClock::setHeightTwips(int twips) {
    // Only whole pixels are kept, so heightTwips can return a slightly different number from the
    // one set here.
    setFixedHeight(twipsToPixels(twips));
}

namespace {

const QColor kEnabledText(0, 0, 0);
const QColor kDisabledText(0x80, 0x80, 0x80);

} // namespace

void LocalClock::markClockEnabled(int clock, bool enabled) {
    // Valid for clocks 1 to 8 only; callers keep clock 0 away.
    ClickLabel* label = clockNames_[static_cast<std::size_t>(clock - 1)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, enabled ? kEnabledText : kDisabledText);
    label->setPalette(palette);
}

bool LocalClock::clockMarkedEnabled(int clock) const {
    // This is an exact comparison, so painting the label's text in another colour would make an
    // enabled clock read as disabled.
    return clockNames_[static_cast<std::size_t>(clock - 1)]->palette().color(
               QPalette::WindowText) == kEnabledText;
}

void LocalClock::markStayOnTop(int window, bool onTop) {
    // Index 8, for window 9, is the main window's marker.
    stayMarks_[static_cast<std::size_t>(window - 1)]->setText(onTop ? QStringLiteral("X")
                                                                    : QString());
}

bool LocalClock::markedStayOnTop(int window) const {
    return !stayMarks_[static_cast<std::size_t>(window - 1)]->text().isEmpty();
}

void LocalClock::setClockName(int clock, const QString& name) {
    clockNames_[static_cast<std::size_t>(clock - 1)]->setText(name);
}

bool LocalClock::staysOnTop() const {
    return stayOnTopBox_->isChecked();
}

void LocalClock::keepOnTop() {
    // A box that is already ticked emits no toggled signal, so repeated calls do nothing more.
    stayOnTopBox_->setChecked(true);
}

void LocalClock::applyColours(PaletteIndex text, PaletteIndex back) {
    for (ClickLabel* line :
         std::initializer_list<ClickLabel*>{timeLabel_, dateLabel_, titleLabel_}) {
        paintColors(*line, text, back);
    }
    QPalette palette = this->palette();
    // The lines do not cover the whole window, so the area around them needs the background colour
    // too.
    palette.setColor(QPalette::Window, paletteColor(back));
    setPalette(palette);
}

LocalClock* localClockWindow(const Program& p) {
    // Null when no local clock exists, so callers test the result.
    return qobject_cast<LocalClock*>(p.windows.clocks[0].data());
}

} // namespace orvant
