#pragma once
// Return and Enter press the focused button, as Space does, without making it the window's
// default button.

class QPushButton;

namespace orvant {

void pressOnReturn(QPushButton* button);

} // namespace orvant
