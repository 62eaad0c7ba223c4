#pragma once
// The program's help: the HTML pages shipped inside the program, in a window of their own with
// a contents button and the browser's way back and forward.

#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace orvant {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows `page` (a page name: "contents", "alarm-list", ...) and brings the window forward.
    // While a modal window is open the help comes up modal itself, as it could not be used
    // otherwise. An unknown page shows the contents.
    void showPage(const QString& page);
    // The page shown, by name.
    QString pageShown() const;

    QTextBrowser* browser = nullptr;
    QPushButton* contents = nullptr;
    QPushButton* back = nullptr;
    QPushButton* forward = nullptr;

    // Where the shipped pages are found.
    static QUrl pageUrl(const QString& page);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Colours the pages after the window's palette, and again when the desktop's theme changes.
    void colourPages();
};

} // namespace orvant
