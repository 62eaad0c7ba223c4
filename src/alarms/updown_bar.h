#pragma once
// A short vertical scroll bar used as an up/down control: its upper arrow raises the value.

#include <QScrollBar>

namespace orvant {

class UpDownBar : public QScrollBar {
    Q_OBJECT
public:
    UpDownBar(int minimum, int maximum, int value, QWidget* parent);

    int upDownValue() const { return -value(); }
    void setUpDownValue(int v) { setValue(-v); }

signals:
    // The value changed, by the user or by code.
    void upDownChanged(int value);
};

} // namespace orvant
