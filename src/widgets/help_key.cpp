/*
 * Ties F1 in a window to Platform::openHelp() with a fixed page; the platform is held by
 * reference, so it must outlive the window.
 */
#include "widgets/help_key.h"

#include "platform/platform.h"

#include <QShortcut>
#include <QWidget>

namespace orvant {

void addHelpKey(QWidget* window, Platform& platform, const QString& page) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("helpKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [&platform, page] { platform.openHelp(page); });
}

} // namespace orvant
