#pragma once
// A window's control found by its objectName, the name the accessibility tree and the end-to-end
// tests know it by: windows keep their controls private. A control that is not there stops the
// test at once, saying which.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace orvant::test {

template <typename Control> Control* namedControl(const QObject* window, const QString& name) {
    auto* control = window->findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("%s has no %s named \"%s\"", qPrintable(window->objectName()),
               Control::staticMetaObject.className(), qPrintable(name));
    }
    return control;
}

} // namespace orvant::test
