#include "widgets/window_top.h"

#include <QWidget>
#include <QWindow>

namespace orvant {

void setStaysOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags != window->windowFlags()) {
        // Setting the flags on the widget would recreate and hide the window; the native window
        // takes them as they are.
        window->overrideWindowFlags(flags);
        if (QWindow* handle = window->windowHandle()) {
            handle->setFlags(flags);
        }
    }
}

void makeTopmost(QWidget* window) {
    setStaysOnTop(window, true);
    window->raise();
}

} // namespace orvant
