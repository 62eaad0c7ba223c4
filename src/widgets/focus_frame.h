#pragma once
// A dotted frame around a label that has the focus, for labels that take it.

class QWidget;

namespace orvant {

// Call at the end of the widget's paintEvent; draws only while the widget has the focus.
void paintFocusFrame(QWidget& widget);

} // namespace orvant
