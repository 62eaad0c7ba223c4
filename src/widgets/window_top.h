#pragma once
// Keeping a window above all others, changed without moving, resizing or activating it.

class QWidget;

namespace orvant {

void makeTopmost(QWidget* window);

} // namespace orvant
