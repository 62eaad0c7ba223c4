/*
 * Ties Escape to QWidget::close() through a shortcut that the window owns and that works wherever
 * its focus is.
 */
#include "widgets/escape_close.h"

#include <QShortcut>
#include <QWidget>

namespace orvant {

void closeOnEscape(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    key->setObjectName(QStringLiteral("escapeKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, &QWidget::close);
}

} // namespace orvant
