/*
 * Shows a two-entry popup menu on a widget through an event filter that offerLocationMenu()
 * installs. The filter is a child of the widget, so it and the callbacks it holds go when the
 * widget does. A context menu request or a menu key leads to popUp(), which builds a new menu, and
 * choosing an entry runs its callback.
 */
#include "widgets/location_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace orvant {

namespace {

class LocationMenuOffer : public QObject {
public:
    LocationMenuOffer(QWidget* widget, LocationMenuEntries entries)
        : QObject(widget), widget_(widget), entries_(std::move(entries)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ContextMenu) {
            popUp(static_cast<QContextMenuEvent*>(event)->globalPos());
            // True ends the event here, so the widget does not handle the same request again.
            return true;
        }
        if (event->type() == QEvent::KeyPress && isMenuKey(*static_cast<QKeyEvent*>(event))) {
            popUp(widget_->mapToGlobal(widget_->rect().center()));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isMenuKey(const QKeyEvent& key) {
        // Other modifiers must match exactly: Shift+F10 opens the menu, Ctrl+Shift+F10 does not.
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
               (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    }

    void popUp(QPoint at) {
        auto* menu = new QMenu(widget_);
        menu->setObjectName(QStringLiteral("locationmenu"));
        // popup() returns while the menu is still open, so the menu must outlive this call;
        // without the attribute each opening would leave another child on the widget.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        addEntry(*menu, "menulocation",
                 QCoreApplication::translate("LocationMenu", "&Location Setup..."),
                 entries_.locationSetup);
        addEntry(*menu, "menualarms", QCoreApplication::translate("LocationMenu", "&Alarms..."),
                 entries_.alarmList);
        menu->popup(at);
    }

    static void addEntry(QMenu& menu, const char* name, const QString& caption,
                         const std::function<void()>& work) {
        QAction* action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // The lambda keeps its own copy of the callback; an empty one leaves the entry visible but
        // without effect.
        QObject::connect(action, &QAction::triggered, &menu, [work] {
            if (work) {
                work();
            }
        });
    }

    QWidget* widget_;
    LocationMenuEntries entries_;
};

} // namespace

void offerLocationMenu(QWidget* widget, LocationMenuEntries entries) {
    widget->installEventFilter(new LocationMenuOffer(widget, std::move(entries)));
}

} // namespace orvant
