#pragma once
// The pieces the colour dialogs' windows and parts share: the fixed size, and the squares and
// captions clicked as buttons are.

#include "widgets/click_label.h"

#include <QLayout>
#include <QWidget>

namespace orvant {

// After the controls are in place: the dialog keeps the size they need.
inline void fixDialogSize(QWidget& dialog) {
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A square or caption of a colour dialog that is clicked as a button is.
inline ClickLabel* pressableLabel(QWidget* parent, const QString& name,
                                  const QString& text = QString()) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
    return label;
}

} // namespace orvant
