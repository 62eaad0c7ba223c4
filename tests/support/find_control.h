#pragma once
// A window's control found by its objectName, as the accessibility tree and the end-to-end
// tests find it. A control that is not there, or not of the type asked for, ends the test run
// with its name: every later step would need it.

#include <QObject>
#include <QString>
#include <QWidget>

namespace orvant::test {

template <typename Control = QWidget> Control* control(const QObject* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (found == nullptr) {
        qFatal("%s has no control \"%s\" of the type asked for", qPrintable(window->objectName()),
               qPrintable(name));
    }
    return found;
}

} // namespace orvant::test
