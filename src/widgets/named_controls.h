#pragma once
// Labels and buttons made with their control's name as objectName, as every window names them.

#include <QLabel>
#include <QPushButton>

namespace orvant {

inline QLabel* namedLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A button that Enter does not press unless it is made the default one.
inline QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace orvant
