#include "widgets/time_label.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <array>

namespace orvant {

// "00" to "59" laid out in one font, with their advances.
struct SecondsTexts {
    explicit SecondsTexts(const QFont& font, const QPaintDevice* device) {
        const QFontMetricsF metrics(font, device);
        for (int s = 0; s < 60; ++s) {
            const QString digits = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
            text[static_cast<std::size_t>(s)].setTextFormat(Qt::PlainText);
            text[static_cast<std::size_t>(s)].setText(digits);
            advance[static_cast<std::size_t>(s)] = metrics.horizontalAdvance(digits);
            ink[static_cast<std::size_t>(s)] = metrics.boundingRect(digits);
        }
    }
    std::array<QStaticText, 60> text;
    std::array<qreal, 60> advance{};
    std::array<QRectF, 60> ink;
};

namespace {

// The labels of one font share one set. Only weak references are kept here, so the texts go
// with the last label that uses them, while the application still runs.
std::shared_ptr<SecondsTexts> sharedSeconds(const QFont& font, const QPaintDevice* device) {
    static QHash<QString, std::weak_ptr<SecondsTexts>> byFont;
    const QString key = font.key();
    std::shared_ptr<SecondsTexts> texts = byFont.value(key).lock();
    if (!texts) {
        texts = std::make_shared<SecondsTexts>(font, device);
        byFont.insert(key, texts);
    }
    return texts;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QStaticText staticText(const QString& text) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    return laid;
}

} // namespace

int secondsPosition(const QString& text) {
    for (qsizetype i = text.size() - 2; i >= 4; --i) {
        if (isDigit(text[i]) && isDigit(text[i + 1]) && text[i - 1] == QLatin1Char(':') &&
            isDigit(text[i - 2]) && isDigit(text[i - 3]) && text[i - 4] == QLatin1Char(':') &&
            text.mid(i, 2).toInt() < 60) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TimeLabel::TimeLabel(QWidget* parent) : ClickLabel(parent) {
    setTextFormat(Qt::PlainText);
}

TimeLabel::~TimeLabel() = default;

void TimeLabel::takeOverBackground() {
    setAttribute(Qt::WA_OpaquePaintEvent,
                 autoFillBackground() && palette().brush(backgroundRole()).isOpaque());
}

void TimeLabel::changeEvent(QEvent* event) {
    ClickLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        takeOverBackground();
    }
}

void TimeLabel::setText(const QString& text) {
    takeOverBackground();
    if (text == QLabel::text()) {
        return;
    }
    const QRect changed = secondsChange(text);
    if (changed.isEmpty()) {
        QLabel::setText(text);
        return;
    }
    // The label would repaint itself whole: hold that back and repaint the seconds only.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    if (!held) {
        setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    QLabel::setText(text);
    if (!held) {
        setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    laidText_ = text;
    second_ = text.mid(secondsAt_, 2).toInt();
    update(changed);
}

bool TimeLabel::paintsItself() const {
    const QString& shown = QLabel::text();
    return !shown.isEmpty() && isEnabled() && frameWidth() == 0 && margin() == 0 && !wordWrap() &&
           buddy() == nullptr && layoutDirection() == Qt::LeftToRight &&
           (textFormat() == Qt::PlainText ||
            (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown))) &&
           !shown.contains(QLatin1Char('\n')) && !shown.contains(QLatin1Char('\t')) &&
           !shown.contains(QLatin1Char('&'));
}

void TimeLabel::layOut() {
    const QString& shown = QLabel::text();
    laidText_ = shown;
    laidFont_ = font();
    laidRect_ = contentsRect();
    laidAlignment_ = alignment();
    laidOut_ = true;

    const QFontMetricsF metrics(font(), this);
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                      Qt::TextForceLeftToRight;
    origin_ = metrics.boundingRect(QRectF(laidRect_), flags, shown).topLeft();
    secondsAt_ = secondsPosition(shown);
    if (secondsAt_ < 0) {
        head_ = staticText(shown);
        tail_ = QStaticText();
        seconds_.reset();
        return;
    }
    const QString head = shown.left(secondsAt_ - 1);
    const QString tail = shown.mid(secondsAt_ + 2);
    head_ = staticText(head);
    colon_ = staticText(shown.mid(secondsAt_ - 1, 1));
    tail_ = staticText(tail);
    seconds_ = sharedSeconds(font(), this);
    second_ = shown.mid(secondsAt_, 2).toInt();
    colonX_ = metrics.horizontalAdvance(head);
    secondsX_ = metrics.horizontalAdvance(shown.left(secondsAt_));
    tailX_ = secondsX_ + seconds_->advance[static_cast<std::size_t>(second_)];
    const QPointF baseline = origin_ + QPointF(0, metrics.ascent());
    const auto inkAt = [&](const QString& part, qreal x) {
        return metrics.boundingRect(part).translated(baseline + QPointF(x, 0)).toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    };
    headInk_ = inkAt(head, 0);
    tailInk_ = inkAt(tail, tailX_);
}

QRectF TimeLabel::secondsRect(int second) const {
    const QRectF ink = seconds_->ink[static_cast<std::size_t>(second)];
    const QRectF box(0, ink.top(), seconds_->advance[static_cast<std::size_t>(second)],
                     ink.height());
    const QRectF area = box.united(ink).translated(0, QFontMetricsF(font(), this).ascent());
    return area.translated(origin_.x() + secondsX_, origin_.y());
}

QRect TimeLabel::secondsChange(const QString& text) const {
    if (!laidOut_ || secondsAt_ < 0 || !isVisible() || laidText_ != QLabel::text() ||
        laidFont_ != font() || laidRect_ != contentsRect() || laidAlignment_ != alignment() ||
        text.size() != laidText_.size() || !paintsItself()) {
        return {};
    }
    const QStringView before(laidText_);
    const QStringView after(text);
    if (before.left(secondsAt_) != after.left(secondsAt_) ||
        before.mid(secondsAt_ + 2) != after.mid(secondsAt_ + 2) ||
        secondsPosition(text) != secondsAt_) {
        return {};
    }
    const int second = text.mid(secondsAt_, 2).toInt();
    // Digits of another width would move the whole centred text.
    if (seconds_->advance[static_cast<std::size_t>(second)] !=
        seconds_->advance[static_cast<std::size_t>(second_)]) {
        return {};
    }
    // A pixel around the ink for antialiasing, the label's height for the background.
    const QRect ink = secondsRect(second_).united(secondsRect(second)).toAlignedRect();
    return QRect(ink.left() - 1, laidRect_.top(), ink.width() + 2, laidRect_.height()) & laidRect_;
}

void TimeLabel::paintEvent(QPaintEvent* event) {
    const bool fillsBackground = testAttribute(Qt::WA_OpaquePaintEvent);
    if (!paintsItself()) {
        if (fillsBackground) {
            QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
        return;
    }
    if (!laidOut_ || laidText_ != QLabel::text() || laidFont_ != font() ||
        laidRect_ != contentsRect() || laidAlignment_ != alignment()) {
        layOut();
    }
    QPainter painter(this);
    if (fillsBackground) {
        painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    }
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (secondsAt_ < 0) {
        painter.drawStaticText(origin_, head_);
        return;
    }
    const QRegion& area = event->region();
    if (area.intersects(headInk_)) {
        painter.drawStaticText(origin_, head_);
    }
    painter.drawStaticText(origin_ + QPointF(colonX_, 0), colon_);
    painter.drawStaticText(origin_ + QPointF(secondsX_, 0),
                           seconds_->text[static_cast<std::size_t>(second_)]);
    if (area.intersects(tailInk_)) {
        painter.drawStaticText(origin_ + QPointF(tailX_, 0), tail_);
    }
}

} // namespace orvant
