// The local clock's texts: its date and time, of the local row or of GMT by its option, and its
// title when the local row changes.

#include "clocks/local_clock.h"
#include "mainwin/main_texts.h"
#include "program/program.h"

namespace orvant {

namespace {

// The local clock's lines are as wide as their text.
void setFittedText(QLabel& label, const std::string& text) {
    label.setText(QString::fromStdString(text));
    label.adjustSize();
}

} // namespace

void LocalClock::showMinute(const ClockMoment& moment) {
    const bool gmt = program_.setup.localClockGmt != 0;
    if (program_.setup.localClockSeconds == 0) {
        setFittedText(*timeLabel_,
                      localClockTimeText(moment.patterns, moment.table, gmt, moment.now));
    }
    setFittedText(*dateLabel_, localClockDateText(moment.patterns, moment.table, gmt, moment.now));
}

void LocalClock::showSeconds(const ClockMoment& moment) {
    setFittedText(*timeLabel_,
                  localClockSecondsText(moment.patterns, moment.table,
                                        program_.setup.localClockGmt != 0, moment.now));
}

void LocalClock::showLocalName(const std::string& name) {
    if (!isVisible()) {
        return;
    }
    if (program_.setup.localClockGmt == 0) {
        titleLabel_->setText(QString::fromStdString(name));
    } else {
        program_.tick.lastSecond = kForceSecond;
        program_.tick.lastMinute = kForceMinute;
        program_.tick.lastDay = kForceDay;
    }
}

} // namespace orvant
