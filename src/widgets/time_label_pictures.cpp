// The time label's kept pictures of its seconds: which area and look they are for, drawing one,
// and copying it into the window's backing store.

#include "widgets/opaque_copy.h"
#include "widgets/seconds_digits.h"
#include "widgets/time_label.h"

#include <QPainter>
#include <cmath>

namespace orvant {

void TimeLabel::choosePictures(const QImage& target) {
    picturesChosen_ = true;
    picturesFormat_ = static_cast<int>(target.format());
    picturesRatio_ = target.devicePixelRatio();
    pictures_.reset();
    // Dropped unless the look is the same again.
    const std::shared_ptr<SecondsPictures> kept = std::move(keptPictures_);
    picturesArea_ = QRect();
    const QBrush background = palette().brush(backgroundRole());
    const QBrush foreground = palette().brush(foregroundRole());
    // Copied pixels equal drawn ones only where whole device pixels separate the places, and
    // where neither colour depends on the place.
    if (secondsAt_ < 0 || !testAttribute(Qt::WA_OpaquePaintEvent) ||
        background.style() != Qt::SolidPattern || foreground.style() != Qt::SolidPattern ||
        picturesRatio_ != std::floor(picturesRatio_) || target.isNull()) {
        return;
    }
    QRectF digits;
    for (int s = 0; s < 60; ++s) {
        digits = digits.united(secondsRect(s));
    }
    const QRect ink = digits.toAlignedRect().adjusted(-1, -1, 1, 1) & laidRect_;
    const QRect column(ink.left(), laidRect_.top(), ink.width(), laidRect_.height());
    // The colon is drawn in every repaint of the seconds, the head and the tail only when
    // the area reaches their ink, and their texts change: the pictures leave them out.
    if (ink.isEmpty() || column.intersects(headInk_) || column.intersects(tailInk_)) {
        return;
    }
    picturesArea_ = ink;
    const QPointF digitsAt = origin_ + QPointF(secondsX_, 0) - QPointF(ink.topLeft());
    const PicturesLook look{font(),
                            foreground.color().rgba64(),
                            background.color().rgba64(),
                            picturesFormat_,
                            picturesRatio_,
                            logicalDpiX() * 1000 + logicalDpiY(),
                            ink,
                            digitsAt.x(),
                            digitsAt.y(),
                            colonX_ - secondsX_};
    if (kept && look == keptLook_) {
        pictures_ = kept;
        keptPictures_ = kept;
        return;
    }
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7x%8|%9,%10|%11")
                            .arg(look.font.key())
                            .arg(look.foreground)
                            .arg(look.background)
                            .arg(look.format)
                            .arg(look.ratio)
                            .arg(look.dpi)
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(look.digitsX, 0, 'g', 17)
                            .arg(look.digitsY, 0, 'g', 17)
                            .arg(look.colonOffset, 0, 'g', 17);
    pictures_ = sharedPictures(key);
    keptLook_ = look;
    keptPictures_ = pictures_;
}

QImage TimeLabel::pictureOfSecond(const QImage& target) {
    // Drawn with a margin on the left that puts the colon's origin at a positive place, as
    // on the label: a glyph at a negative place is rounded the other way.
    const int margin =
        std::max(0, picturesArea_.left() - static_cast<int>(std::floor(origin_.x() + colonX_))) + 2;
    const QRect drawn = picturesArea_.adjusted(-margin, 0, 0, 0);
    QImage picture(drawn.size() * picturesRatio_, target.format());
    picture.setDevicePixelRatio(picturesRatio_);
    // The font takes its pixel size from the device's resolution: the label's own.
    picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    {
        QPainter painter(&picture);
        painter.setFont(font());
        painter.translate(-QPointF(drawn.topLeft()));
        drawText(painter, QRegion(picturesArea_));
    }
    const auto ratio = static_cast<int>(picturesRatio_);
    QImage kept = picture.copy(margin * ratio, 0, picturesArea_.width() * ratio,
                               picturesArea_.height() * ratio);
    kept.setDevicePixelRatio(picturesRatio_);
    return kept;
}

bool TimeLabel::copyKeptSecond(const QRect& asked, const QRegion& area) {
    // The backing store Qt paints the window into, and where the label sits on it; none when
    // Qt paints through a painter of its own.
    QPoint redirection;
    QPaintDevice* device = redirected(&redirection);
    if (device == nullptr || device->devType() != QInternal::Image || sharedPainter() != nullptr) {
        return false;
    }
    QImage& target = *static_cast<QImage*>(device);
    if (!picturesChosen_ || picturesFormat_ != static_cast<int>(target.format()) ||
        picturesRatio_ != target.devicePixelRatio()) {
        choosePictures(target);
    }
    if (!pictures_ || !picturesArea_.contains(asked)) {
        return false;
    }
    QImage& picture = pictures_->picture[static_cast<std::size_t>(second_)];
    if (picture.isNull()) {
        picture = pictureOfSecond(target);
    }
    return copyPicture(target, -redirection, area, picture, picturesArea_.topLeft());
}

} // namespace orvant
