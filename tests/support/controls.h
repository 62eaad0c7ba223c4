#pragma once
// Finding a window's controls by their objectNames (support/find_control.h) with the window at
// hand by reference, and shortcuts for the labels and buttons most tests read and click.

#include "support/find_control.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace orvant::test {

template <typename Control> Control* control(const QWidget& window, const char* name) {
    return control<Control>(static_cast<const QObject*>(&window), QString::fromLatin1(name));
}

inline QLabel* label(const QWidget& window, const char* name) {
    return control<QLabel>(window, name);
}

inline QPushButton* button(const QWidget& window, const char* name) {
    return control<QPushButton>(window, name);
}

} // namespace orvant::test
