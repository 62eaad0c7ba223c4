#include "alarms/updown_bar.h"

namespace orvant {

// A vertical scroll bar grows downwards; holding the negated value turns it round.
UpDownBar::UpDownBar(int minimum, int maximum, int value, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(-maximum, -minimum);
    setPageStep(1);
    setSingleStep(1);
    setValue(-value);
    setFocusPolicy(Qt::StrongFocus); // a control of its own: Tab reaches it, the arrows step it
    connect(this, &QScrollBar::valueChanged, this, [this](int v) { emit upDownChanged(-v); });
}

} // namespace orvant
