#pragma once
// Escape closes a window that is no dialog, as its close button or Done would.

class QWidget;

namespace orvant {

void closeOnEscape(QWidget* window);

} // namespace orvant
