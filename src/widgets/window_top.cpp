#include "widgets/window_top.h"

#include <QWidget>
#include <QWindow>

namespace orvant {

void makeTopmost(QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags() | Qt::WindowStaysOnTopHint;
    if (flags != window->windowFlags()) {
        // Setting the flags on the widget would recreate and hide the window; the native window
        // takes them as they are.
        window->overrideWindowFlags(flags);
        if (QWindow* handle = window->windowHandle()) {
            handle->setFlags(flags);
        }
    }
    window->raise();
}

} // namespace orvant
