#include "widgets/return_press.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace orvant {

namespace {

class ReturnPress : public QObject {
public:
    explicit ReturnPress(QPushButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                modifiers == Qt::NoModifier && !key->isAutoRepeat()) {
                if (button_->isEnabled()) {
                    button_->click();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
};

} // namespace

void pressOnReturn(QPushButton* button) {
    // An auto-default button would do this too, but a dialog with no default button of its
    // own then makes its first auto-default button the default, and Return in any field of
    // the dialog would press that.
    button->setAutoDefault(false);
    button->installEventFilter(new ReturnPress(button));
}

} // namespace orvant
