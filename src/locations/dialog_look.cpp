/*
 * Gives windows and labels one shared appearance through Qt setters. makeValueLabel starts from
 * makeLabel and adds the frame and colours, while the other two functions alter a widget that
 * already exists.
 */
#include "locations/dialog_look.h"

#include "widgets/typeface.h"

#include <QLabel>
#include <QWidget>

namespace orvant {

void lookLikeLocationWindow(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setFont(sansSerifFont(8.25, true));
    paintWindow(window, kBlack, kWhite);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    // The parent owns the label and deletes it, so callers must not.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void keepPlaceWhenHidden(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    // sizePolicy() returns a copy, so the change counts only once it is set back.
    widget.setSizePolicy(policy);
}

QLabel* makeValueLabel(QWidget* parent, const char* name) {
    QLabel* label = makeLabel(parent, name, QString());
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(34);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    paintColors(*label, kBlack, kYellow);
    return label;
}

} // namespace orvant
