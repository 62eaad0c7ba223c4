#include "widgets/focus_frame.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWidget>

namespace orvant {

void paintFocusFrame(QWidget& widget) {
    if (!widget.hasFocus()) {
        return;
    }
    QStylePainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = widget.rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace orvant
