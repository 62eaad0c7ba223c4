#pragma once
// The look both colour dialogs share: a fixed window without minimise, maximise or close box,
// bold text, black on white. A dialog of the main window stands for it and gets no
// taskbar entry of its own; as a tool window, it would share the main window's keys, and F1
// there would open no help at all.

#include "widgets/click_label.h"
#include "widgets/palette_color.h"
#include "widgets/ui_fonts.h"

#include <QLayout>
#include <QWidget>

namespace orvant {

inline constexpr Qt::WindowFlags kColorDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

inline void lookLikeColorDialog(QWidget& dialog) {
    dialog.setFont(sansSerifFont(8.25, true));
    paintColors(dialog, kBlack, kWhite);
}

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
