#pragma once
// A window's control found by its objectName, the name the accessibility tree and the
// end-to-end tests know it by: windows keep their controls to themselves.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <type_traits>

namespace orvant::test {

// The control (or timer) of that type and name in `window` itself, not in a window opened over
// it. A missing one ends the test run with its name: every test that asks for one means it.
template <typename Control> Control* control(const QWidget& window, const char* name) {
    for (Control* found : window.findChildren<Control*>(QString::fromLatin1(name))) {
        if constexpr (std::is_base_of_v<QWidget, Control>) {
            if (found->window() != window.window()) {
                continue;
            }
        }
        return found;
    }
    qFatal("%s has no %s named %s", qPrintable(window.objectName()),
           Control::staticMetaObject.className(), name);
}

inline QLabel* label(const QWidget& window, const char* name) {
    return control<QLabel>(window, name);
}

inline QPushButton* button(const QWidget& window, const char* name) {
    return control<QPushButton>(window, name);
}

} // namespace orvant::test
