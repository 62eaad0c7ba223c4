#pragma once
// The dotted frame the style draws around a focused control, for labels that take the focus.

class QWidget;

namespace orvant {

// Call at the end of the widget's paintEvent; draws only while the widget has the focus.
void paintFocusFrame(QWidget& widget);

} // namespace orvant
