#pragma once
// A window's control found by its objectName, as tests reach the controls a window keeps
// private.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace orvant {

// Fails the test run at once, naming the control, when `window` holds no `Control` of that name.
template <class Control> Control* namedChild(const QObject* window, const char* objectName) {
    auto* control = window->findChild<Control*>(QString::fromLatin1(objectName));
    if (control == nullptr) {
        qFatal("no control named \"%s\" in %s", objectName, qPrintable(window->objectName()));
    }
    return control;
}

} // namespace orvant
