#include "locations/raising_bar.h"

#include <QApplication>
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
    // Reached by Tab and by a click, so that a value can be typed in.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, &RaisingBar::turnAction);
}

void RaisingBar::turnAction(int action) {
    if (!mouseHeld_) {
        return;
    }
    switch (action) {
    case SliderSingleStepAdd:
        setSliderPosition(value() - singleStep());
        break;
    case SliderPageStepAdd:
        setSliderPosition(value() - pageStep());
        break;
    case SliderSingleStepSub:
        setSliderPosition(value() + singleStep());
        break;
    case SliderPageStepSub:
        setSliderPosition(value() + pageStep());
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

bool RaisingBar::takeTyped(const QString& text) {
    if (text.size() != 1) {
        return false;
    }
    const QChar key = text.front();
    if (!key.isDigit() && key != QLatin1Char('-')) {
        return false;
    }
    // A pause longer than the desktop's typing interval starts a new number.
    if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    sinceTyped_.start();
    if (key == QLatin1Char('-')) {
        typed_ = QStringLiteral("-");
        return true;
    }
    typed_ += key;
    bool number = false;
    int wanted = typed_.toInt(&number);
    if (!number) {
        return true;
    }
    if (wanted > maximum() || wanted < minimum()) {
        // The digit begins a number of its own.
        typed_ = typed_.startsWith(QLatin1Char('-')) ? QStringLiteral("-") + key : QString(key);
        wanted = typed_.toInt(&number);
        if (!number || wanted > maximum() || wanted < minimum()) {
            typed_.clear();
            return true;
        }
    }
    setValue(wanted);
    return true;
}

void RaisingBar::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier ||
        event->modifiers() == Qt::ShiftModifier) {
        if (takeTyped(event->text())) {
            event->accept();
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Up:
        setValue(value() + singleStep());
        break;
    case Qt::Key_PageUp:
        setValue(value() + pageStep());
        break;
    case Qt::Key_Down:
        setValue(value() - singleStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() - pageStep());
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
