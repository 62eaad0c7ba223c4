#pragma once
// A label that reports clicks and double-clicks; a double-click is preceded by a click, as
// with any desktop control. One that takes the focus shows it framed, and Space, Return and
// Enter click it. One without a focus policy that hands its focus to another gives that one
// the focus when it is pressed.
//
// QLabel keeps a text document for every label that takes the focus, made when its text is set,
// when it is polished and when it gets the focus, and draws through it. A click label with a plain
// text keeps none and is drawn as a plain label is.

#include <QLabel>

namespace orvant {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Replaces the text; a plain one without a document.
    void setText(const QString& text);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A plain text that is not selected: nothing a document would be needed for.
    bool showsPlainText(const QString& text) const;
    // Runs `step` as if the label took no focus when a document would be made for nothing.
    template <typename Step> auto withoutDocument(const QString& text, Step step);
};

} // namespace orvant
