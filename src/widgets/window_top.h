#pragma once
// Keeping a window above all others, changed without moving, resizing or activating it.

class QWidget;

namespace orvant {

void makeTopmost(QWidget* window);
// Sets or clears the stay-on-top mark; the window is neither moved nor activated.
void setStaysOnTop(QWidget* window, bool onTop);

} // namespace orvant
