/*
 * Shows the built-in help pages in a text browser whose history drives the Back and Forward
 * buttons and whose source changes set the window title. Callers enter through showPage, which
 * picks the page, adapts the window's modality to what is open and brings it forward. Colours come
 * from a default style sheet, made before the first page loads and again when the palette changes.
 */
#include "platform/help_window.h"

#include "platform/help_colours.h"
#include "platform/platform.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orvant {

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("orvanthelp"));
    setWindowTitle(tr("ORVANT Help"));
    resize(640, 560);
    setProperty(kPlaceClearWhenShown, true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("escapeKey"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    contents = new QPushButton(tr("&Contents"), this);
    back = new QPushButton(tr("&Back"), this);
    forward = new QPushButton(tr("&Forward"), this);
    for (QPushButton* button : {contents, back, forward}) {
        // Outside a dialog a button answers Return only when told to.
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
    colourPages();

    // The browser signals only changes in its history; until the first one arrives there is
    // nowhere to go, so both buttons start disabled.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(kHelpContents); });
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(tr("ORVANT Help - %1").arg(browser->documentTitle())); });
}

// A document applies its default style sheet only to HTML set afterwards, so a page already on
// show keeps its old colours until it is loaded again.
void HelpWindow::colourPages() {
    browser->document()->setDefaultStyleSheet(helpStyleSheet(browser->palette()));
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change event can arrive before the constructor has made the browser, hence the null test.
    if (event->type() == QEvent::PaletteChange && browser != nullptr) {
        colourPages();
        if (!browser->source().isEmpty()) {
            browser->reload();
        }
    }
}

QUrl HelpWindow::pageUrl(const QString& page) {
    return QUrl(QStringLiteral("qrc:/help/%1.html").arg(page));
}

void HelpWindow::showPage(const QString& page) {
    const QString shown =
        QFile::exists(QStringLiteral(":/help/%1.html").arg(page)) ? page : kHelpContents;
    browser->setSource(pageUrl(shown));

    // The help window itself may be the active modal one, left so by an earlier call; it must not
    // count as a reason to stay modal.
    const Qt::WindowModality wanted =
        QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != this
            ? Qt::ApplicationModal
            : Qt::NonModal;
    if (windowModality() != wanted) {
        hide(); // a shown window does not take a new modality
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
}

QString HelpWindow::pageShown() const {
    const QString name = browser->source().fileName();
    // "qrc:/help/alarm-list.html" gives "alarm-list"; before any page is set the source is empty
    // and so is the name.
    return name.left(name.lastIndexOf(QLatin1Char('.')));
}

} // namespace orvant
