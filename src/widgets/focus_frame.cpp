#include "widgets/focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace orvant {

void paintFocusFrame(QWidget& widget) {
    if (!widget.hasFocus()) {
        return;
    }
    // In the text's own colour: it stands out from whatever background the label is given,
    // where the style's faint frame is lost on a coloured row.
    QPainter painter(&widget);
    painter.setPen(QPen(widget.palette().color(widget.foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget.rect().adjusted(1, 1, -2, -2));
}

} // namespace orvant
