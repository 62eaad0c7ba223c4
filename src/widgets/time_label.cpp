/*
 * Paints a one-line time from a stored layout and keeps that layout valid while only minute and
 * second digits change. setText() asks digitsChange() whether the new text fits the layout; if so
 * it patches the layout and repaints a small area, else paintEvent() lays the text out afresh.
 * paintEvent() tries copying a kept picture, then drawing that picture with a painter, then
 * drawing the text; what paintsItself() turns down goes to QLabel. The layout holds only while
 * laidText_, laidFont_, laidRect_ and laidAlignment_ match the label.
 */
#include "widgets/time_label.h"

#include "widgets/seconds_digits.h"
#include "widgets/time_text.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>

namespace orvant {

namespace {

QStaticText staticText(const QString& text) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    return laid;
}

} // namespace

TimeLabel::TimeLabel(QWidget* parent) : ClickLabel(parent) {
    setTextFormat(Qt::PlainText);
}

TimeLabel::~TimeLabel() = default;

// The opaque attribute tells Qt that the label paints every pixel asked for, so it is set only for
// an opaque brush; drawText() and paintEvent() fill the background whenever it is set.
void TimeLabel::takeOverBackground() {
    filled_ = autoFillBackground();
    setAttribute(Qt::WA_OpaquePaintEvent, filled_ && palette().brush(backgroundRole()).isOpaque());
}

void TimeLabel::changeEvent(QEvent* event) {
    ClickLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        takeOverBackground();
        // The pictures hold the old colours; the next paint chooses again.
        picturesChosen_ = false;
    }
}

void TimeLabel::setText(const QString& text) {
    // Comes before the test for an equal text, so that a switched filling is noticed even when the
    // text stays the same.
    if (autoFillBackground() != filled_) {
        takeOverBackground();
    }
    if (text == QLabel::text()) {
        return;
    }
    // Asked before QLabel takes the new text, because the layout is compared with the text the
    // label still shows.
    const QRect changed = digitsChange(text);
    if (changed.isEmpty()) {
        QLabel::setText(text);
        return;
    }
    // The label would repaint itself whole: hold that back and repaint the digits only.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    // Only a hold set here is lifted again, so a caller's own stays. The attribute is set directly
    // because setUpdatesEnabled(true) would itself repaint the whole label.
    if (!held) {
        setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    const bool checked = checked_ && checkedText_ == laidText_;
    QLabel::setText(text);
    if (!held) {
        setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    // Other digits in the minutes and seconds: no other characters to look for.
    if (checked) {
        checkedText_ = text;
    }
    // Bringing the layout up to date here spares the next paint a layOut(). The places of all
    // parts still hold, since digitsChange() lets only digits of equal width through.
    laidText_ = text;
    second_ = twoDigits(text, secondsAt_);
    const int minute = twoDigits(text, secondsAt_ - 3);
    if (minute != minute_) {
        minute_ = minute;
        minutesInk_ = inkOfDigits(minute_, minutesX_);
        headInk_ = prefixInk_ | minutesInk_;
        // The new minute's ink may reach into the pictures' column, where a copied picture would
        // cut it off; the next paint then decides anew whether pictures can be used.
        if (pictures_ && picturesColumn().intersects(headInk_)) {
            picturesChosen_ = false;
            pictures_.reset();
        }
    }
    update(changed);
}

void TimeLabel::setTimeText(const QString& text, quint64 key, int second) {
    setText(text);
    keyedText_ = QLabel::text();
    timeKey_ = key;
    keyedAt_ = secondsPosition(keyedText_);
    // When the digits found do not show `second`, -1 makes showSecond() refuse this text.
    if (keyedAt_ >= 0 && twoDigits(keyedText_, keyedAt_) != second) {
        keyedAt_ = -1;
    }
    keyedSecond_ = second;
}

bool TimeLabel::showSecond(quint64 key, int second) {
    // The range matters because the second is written as exactly two digits; the comparison
    // catches a text set since then by setText() alone.
    if (keyedAt_ < 0 || key != timeKey_ || second < 0 || second >= 60 ||
        QLabel::text() != keyedText_) {
        return false;
    }
    if (second != keyedSecond_) {
        QString text = keyedText_;
        // One copy of the shared text for both digits.
        QChar* const digits = text.data() + keyedAt_;
        // 37 becomes '3' and '7'. The length stays the same, so keyedAt_ still points at the
        // seconds.
        digits[0] = QChar(u'0' + second / 10);
        digits[1] = QChar(u'0' + second % 10);
        setText(text);
        keyedText_ = QLabel::text();
        keyedSecond_ = second;
    }
    return true;
}

bool TimeLabel::paintsItself() {
    const QString& shown = QLabel::text();
    if (!checked_ || shown != checkedText_) {
        checkedText_ = shown;
        checked_ = true;
        plainLine_ = !shown.isEmpty() && !shown.contains(QLatin1Char('\n')) &&
                     !shown.contains(QLatin1Char('\t')) && !shown.contains(QLatin1Char('&'));
    }
    // These settings can change while the text does not, so they are asked every time; only the
    // search through the characters is remembered.
    return plainLine_ && isEnabled() && frameWidth() == 0 && margin() == 0 && !wordWrap() &&
           buddy() == nullptr && layoutDirection() == Qt::LeftToRight &&
           (textFormat() == Qt::PlainText ||
            (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown)));
}

void TimeLabel::layOut() {
    const QString& shown = QLabel::text();
    laidText_ = shown;
    laidFont_ = font();
    laidRect_ = contentsRect();
    laidAlignment_ = alignment();
    laidOut_ = true;
    // The area depends on the layout, so the choice is made again. keptPictures_ stays, and
    // choosePictures() takes it back if the look turns out the same.
    picturesChosen_ = false;
    pictures_.reset();

    const QFontMetricsF metrics(font(), this);
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                      Qt::TextForceLeftToRight;
    // The whole text is aligned once; every part is then placed by its distance from this corner.
    origin_ = metrics.boundingRect(QRectF(laidRect_), flags, shown).topLeft();
    ascent_ = metrics.ascent();
    secondsAt_ = secondsPosition(shown);
    // The minutes are drawn as the seconds are, from the sixty shared texts.
    if (secondsAt_ >= 0 && twoDigits(shown, secondsAt_ - 3) >= 60) {
        secondsAt_ = -1;
    }
    // Without seconds the text is one piece and seconds_ is null, so code using the shared digits
    // has to look at secondsAt_ first.
    if (secondsAt_ < 0) {
        head_ = staticText(shown);
        tail_ = QStaticText();
        seconds_.reset();
        return;
    }
    // In "09:15:32 a" the seconds stand at 6: the prefix is "09:", the minutes begin at 3, the
    // colon is at 5 and the tail is " a".
    const QString prefix = shown.left(secondsAt_ - 3);
    const QString tail = shown.mid(secondsAt_ + 2);
    prefix_ = staticText(prefix);
    const QString colon = shown.mid(secondsAt_ - 1, 1);
    // secondsPosition() accepts only a ':' here, so after the first layout the same static text
    // serves again.
    if (colon_.text() != colon) {
        colon_ = staticText(colon);
    }
    tail_ = staticText(tail);
    seconds_ = sharedSeconds(font(), this);
    second_ = twoDigits(shown, secondsAt_);
    minute_ = twoDigits(shown, secondsAt_ - 3);
    // Each place is the width of all the text before it, measured in one go, so that spacing
    // between neighbouring characters counts as in the undivided line.
    minutesX_ = metrics.horizontalAdvance(prefix);
    colonX_ = metrics.horizontalAdvance(shown.left(secondsAt_ - 1));
    secondsX_ = metrics.horizontalAdvance(shown.left(secondsAt_));
    tailX_ = secondsX_ + seconds_->advance[static_cast<std::size_t>(second_)];
    const QPointF baseline = origin_ + QPointF(0, metrics.ascent());
    // Font metrics measure ink from the baseline, hence the ascent in `baseline`; the extra pixel
    // on each side is for antialiasing.
    const auto inkAt = [&](const QString& part, qreal x) {
        return metrics.boundingRect(part)
            .translated(baseline + QPointF(x, 0))
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    };
    prefixInk_ = prefix.isEmpty() ? QRect() : inkAt(prefix, 0);
    minutesInk_ = inkOfDigits(minute_, minutesX_);
    headInk_ = prefixInk_ | minutesInk_;
    tailInk_ = tail.isEmpty() ? QRect() : inkAt(tail, tailX_);
}

QRect TimeLabel::inkOfDigits(int value, qreal x) const {
    return seconds_->ink[static_cast<std::size_t>(value)]
        .translated(origin_ + QPointF(x, ascent_))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

// digitsChange() may ask for a repaint over the label's full height, so neighbours are tested
// against the column, not just the pictures' area.
QRect TimeLabel::picturesColumn() const {
    return {picturesArea_.left(), laidRect_.top(), picturesArea_.width(), laidRect_.height()};
}

QRectF TimeLabel::digitsRect(int value, qreal x) const {
    const QRectF ink = seconds_->ink[static_cast<std::size_t>(value)];
    const QRectF box(0, ink.top(), seconds_->advance[static_cast<std::size_t>(value)],
                     ink.height());
    // Glyphs can reach beyond their advance, or fall short of it, so the area covers both the ink
    // and the advance.
    const QRectF area = box.united(ink).translated(0, ascent_);
    return area.translated(origin_.x() + x, origin_.y());
}

QRectF TimeLabel::secondsRect(int second) const {
    return digitsRect(second, secondsX_);
}

QRect TimeLabel::digitsChange(const QString& text) {
    // The stored layout must describe what the label shows now. The equal length also keeps every
    // index taken from the old text inside the new one.
    if (!laidOut_ || secondsAt_ < 0 || !isVisible() || laidText_ != QLabel::text() ||
        laidFont_ != font() || laidRect_ != contentsRect() || laidAlignment_ != alignment() ||
        text.size() != laidText_.size() || !paintsItself()) {
        return {};
    }
    const QStringView before(laidText_);
    const QStringView after(text);
    const qsizetype minutesAt = secondsAt_ - 3;
    const auto twoDigitsAt = [&](qsizetype at) {
        return isAsciiDigit(after[at]) && isAsciiDigit(after[at + 1]) && twoDigits(after, at) < 60;
    };
    if (before.left(minutesAt) != after.left(minutesAt) ||
        before[secondsAt_ - 1] != after[secondsAt_ - 1] ||
        before.mid(secondsAt_ + 2) != after.mid(secondsAt_ + 2) || !twoDigitsAt(minutesAt) ||
        !twoDigitsAt(secondsAt_)) {
        // With all else the same, two digits under 60 are the minutes and the seconds where
        // they were.
        return {};
    }
    const int second = twoDigits(after, secondsAt_);
    const int minute = twoDigits(after, minutesAt);
    // Digits of another width would move the whole centred text.
    const auto advance = [&](int value) {
        return seconds_->advance[static_cast<std::size_t>(value)];
    };
    if (advance(second) != advance(second_) || advance(minute) != advance(minute_)) {
        return {};
    }
    // The kept seconds' pictures cover every second's ink and are copied whole.
    if (minute == minute_ && pictures_) {
        return picturesArea_;
    }
    // A pixel around the ink for antialiasing, the label's height for the background.
    QRectF digits = secondsRect(second_).united(secondsRect(second));
    if (minute != minute_) {
        digits |= digitsRect(minute_, minutesX_).united(digitsRect(minute, minutesX_));
    }
    const QRect ink = digits.toAlignedRect();
    // Ink 20 wide from 100 gives 22 from 99, cut to the contents.
    return QRect(ink.left() - 1, laidRect_.top(), ink.width() + 2, laidRect_.height()) & laidRect_;
}

void TimeLabel::drawText(QPainter& painter, const QRegion& area) {
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        painter.fillRect(area.boundingRect(), palette().brush(backgroundRole()));
    }
    // A pen made from the brush keeps a foreground that is not a plain colour.
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (secondsAt_ < 0) {
        painter.drawStaticText(origin_, head_);
        return;
    }
    if (area.intersects(prefixInk_)) {
        painter.drawStaticText(origin_, prefix_);
    }
    if (area.intersects(minutesInk_)) {
        painter.drawStaticText(origin_ + QPointF(minutesX_, 0),
                               seconds_->text[static_cast<std::size_t>(minute_)]);
    }
    // pictureOfSecond() draws through here too, with an area that meets neither head nor tail, so
    // a picture holds the background, the colon and the seconds.
    painter.drawStaticText(origin_ + QPointF(colonX_, 0), colon_);
    painter.drawStaticText(origin_ + QPointF(secondsX_, 0),
                           seconds_->text[static_cast<std::size_t>(second_)]);
    if (area.intersects(tailInk_)) {
        painter.drawStaticText(origin_ + QPointF(tailX_, 0), tail_);
    }
}

void TimeLabel::paintEvent(QPaintEvent* event) {
    if (!paintsItself()) {
        // Qt leaves the background out for an opaque label, and QLabel draws only the text. The
        // temporary painter ends with this statement, before QLabel begins its own.
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
        return;
    }
    if (!laidOut_ || laidText_ != QLabel::text() || laidFont_ != font() ||
        laidRect_ != contentsRect() || laidAlignment_ != alignment()) {
        layOut();
    }
    // A painter's set-up costs more than copying a second's pixels: without one when it can.
    if (secondsAt_ >= 0 && copyKeptSecond(event->rect(), event->region())) {
        return;
    }
    QPainter painter(this);
    const QRect asked = event->rect();
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    // Only the device type makes the cast to QImage valid; other devices get the text drawn.
    if (secondsAt_ >= 0 && device != nullptr && device->devType() == QInternal::Image) {
        const QImage& target = *static_cast<const QImage*>(device);
        if (!picturesChosen_ || picturesFormat_ != static_cast<int>(target.format()) ||
            picturesRatio_ != target.devicePixelRatio()) {
            choosePictures(target);
        }
        // Only the sides are compared: an area taller than the picture is still served, with the
        // rest filled below.
        if (pictures_ && asked.left() >= picturesArea_.left() &&
            asked.right() <= picturesArea_.right()) {
            QImage& picture = pictures_->picture[static_cast<std::size_t>(second_)];
            // Drawn once and stored in the shared set, where labels of the same look find it.
            if (picture.isNull()) {
                picture = pictureOfSecond(target);
            }
            // Above and below the digits only the background.
            if (!picturesArea_.contains(asked)) {
                painter.fillRect(asked, palette().brush(backgroundRole()));
            }
            // The picture already includes the background, so its pixels replace those below
            // instead of blending with them.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(picturesArea_.topLeft(), picture);
            return;
        }
    }
    drawText(painter, event->region());
}

} // namespace orvant
