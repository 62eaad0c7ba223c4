/*
 * Paints the five pictures in code, so no image files are needed. aboutPicture() sets up a
 * transparent pixmap and an antialiased painter and passes the painter to one drawing function.
 * Those use fixed coordinates for a 32 by 32 square centred on 16, 16, so another
 * kAboutPictureSize would need new numbers here. Each sets the pens and brushes it needs, as the
 * painter keeps the last ones.
 */
#include "accessories/about_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace orvant {

namespace {

void drawGlobe(QPainter& painter) {
    const QRectF ball(3, 3, 26, 26);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(QColor(64, 128, 255));
    painter.drawEllipse(ball);
    // Two patches of land.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0));
    painter.drawEllipse(QRectF(8, 8, 9, 7));
    painter.drawEllipse(QRectF(15, 17, 8, 8));
    // Without clearing the brush, the ellipse for the meridians would be filled and cover the
    // land.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.drawLine(QPointF(3, 16), QPointF(29, 16));
    painter.drawEllipse(QRectF(10, 3, 12, 26));
    painter.drawLine(QPointF(16, 3), QPointF(16, 29));
}

void drawBell(QPainter& painter) {
    QPainterPath bell;
    bell.moveTo(6, 24);
    bell.cubicTo(9, 21, 8, 6, 16, 5);
    bell.cubicTo(24, 6, 23, 21, 26, 24);
    // Draws the straight lower rim from (26, 24) back to (6, 24).
    bell.closeSubpath();
    painter.setPen(QPen(QColor(128, 96, 0), 1.5));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(bell);
    painter.drawEllipse(QRectF(14, 2, 4, 4));
    painter.setBrush(QColor(128, 96, 0));
    painter.drawEllipse(QRectF(13, 24, 6, 5));
}

void drawClosingButton(QPainter& painter) {
    painter.setPen(QPen(QColor(128, 0, 0), 1.5));
    painter.setBrush(QColor(220, 0, 0));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(22, 22));
    painter.drawLine(QPointF(22, 10), QPointF(10, 22));
}

// A hand from the centre to the given hour on the dial (12 is up), as long as `length`.
void drawHand(QPainter& painter, double hour, double length, double width) {
    // An hour is 30 degrees clockwise from the top. Sine goes to x and minus cosine to y, since y
    // grows downwards: hour 3 gives 90 degrees and a hand ending at (16 + length, 16).
    const double angle = qDegreesToRadians(hour * 30.0);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 16),
                     QPointF(16 + length * std::sin(angle), 16 - length * std::cos(angle)));
}

// Both hands are given as hours on the dial, so a minute hand at 2 points to ten minutes and an
// hour hand at 2.5 stands halfway between 2 and 3.
void drawClock(QPainter& painter, const QColor& face, double hourHand, double minuteHand) {
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(face);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(Qt::black, 1.5));
    // Four marks, at 12, 3, 6 and 9, reach from radius 10 to 12.5.
    for (int hour = 0; hour < 12; hour += 3) {
        const double angle = qDegreesToRadians(hour * 30.0);
        painter.drawLine(QPointF(16 + 10 * std::sin(angle), 16 - 10 * std::cos(angle)),
                         QPointF(16 + 12.5 * std::sin(angle), 16 - 12.5 * std::cos(angle)));
    }
    drawHand(painter, hourHand, 7, 2.5);
    drawHand(painter, minuteHand, 11, 1.5);
}

} // namespace

QPixmap aboutPicture(AboutPicture picture) {
    QPixmap pixmap(kAboutPictureSize, kAboutPictureSize);
    // A new pixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case kGlobePicture:
        drawGlobe(painter);
        break;
    case kBellPicture:
        drawBell(painter);
        break;
    case kClosingPicture:
        drawClosingButton(painter);
        break;
    case kMovingClock:
        drawClock(painter, Qt::white, 10, 2); // ten past ten
        break;
    case kStandInClock:
        drawClock(painter, QColor(255, 255, 160), 2.5, 6); // half past two
        break;
    }
    return pixmap;
}

} // namespace orvant
