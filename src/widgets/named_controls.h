#pragma once
// Labels and buttons made with their control's name as objectName, as every window names them.

#include "widgets/return_press.h"

#include <QLabel>
#include <QPushButton>

namespace orvant {

inline QLabel* namedLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A button that Return presses while it has the focus; from elsewhere in its window only when
// it is made the default one.
inline QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    pressOnReturn(button);
    return button;
}

} // namespace orvant
