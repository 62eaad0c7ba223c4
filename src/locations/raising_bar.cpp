#include "locations/raising_bar.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace orvant {

RaisingBar::RaisingBar(const char* name, int low, int high, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setObjectName(QString::fromLatin1(name));
    setRange(low, high);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus); // a control of its own: Tab reaches it, the arrows step it
    // Drawn with the maximum at the top; the arrows then still step the wrong way, which
    // turnAction puts right while the mouse works the bar.
    setInvertedAppearance(true);
    setFixedSize(17, 40);
    connect(this, &QAbstractSlider::actionTriggered, this, &RaisingBar::turnAction);
}

void RaisingBar::turnAction(int action) {
    if (!mouseHeld_) {
        return;
    }
    switch (action) {
    case SliderSingleStepAdd:
    case SliderPageStepAdd:
        setSliderPosition(value() - singleStep());
        break;
    case SliderSingleStepSub:
    case SliderPageStepSub:
        setSliderPosition(value() + singleStep());
        break;
    default:
        break;
    }
}

void RaisingBar::mousePressEvent(QMouseEvent* event) {
    mouseHeld_ = true;
    QScrollBar::mousePressEvent(event);
}

void RaisingBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    mouseHeld_ = false;
}

void RaisingBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        setValue(value() + singleStep());
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        setValue(value() - singleStep());
        break;
    case Qt::Key_Home:
        setValue(maximum());
        break;
    case Qt::Key_End:
        setValue(minimum());
        break;
    default:
        QScrollBar::keyPressEvent(event);
        break;
    }
}

void RaisingBar::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    setValue(value() + (delta > 0 ? singleStep() : -singleStep()));
    event->accept();
}

} // namespace orvant
