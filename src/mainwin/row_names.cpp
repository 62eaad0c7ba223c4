/*
 * Stores the row captions in the main window and sizes both columns from them. The setters write
 * the whole caption first and then call fitRowColumns(), which reads all captions back, settles
 * one width and puts whole or elided text into the labels. Label text is thus output only;
 * rowName() reads the stored caption.
 */
#include "mainwin/row_names.h"

#include "mainwin/main_window.h"

#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

namespace orvant {

namespace {

// A name is let widen the rows up to this many average characters; longer ones are elided.
constexpr int kNameCharacters = 32;

// Half the screen's width, less what the window itself takes beside its two columns.
int widestColumn(const MainWindow& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr) {
        return QWIDGETSIZE_MAX;
    }
    // At least 16 pixels are kept for the frame, even where outer and inner width are still equal.
    // A screen 1366 wide then gives (1366 - 16 - 18) / 2 = 666.
    const int frame = std::max(16, mainWindow.frameGeometry().width() - mainWindow.width());
    constexpr int kMarginsAndSpacing = 6 + 6 + 6;
    return std::max(1, (screen->availableGeometry().width() - frame - kMarginsAndSpacing) / 2);
}

} // namespace

void setRowName(MainWindow& mainWindow, int row, const QString& caption) {
    mainWindow.setRowCaption(row, caption);
    fitRowColumns(mainWindow);
}

void setRowNames(MainWindow& mainWindow, const std::function<QString(int row)>& caption) {
    for (int i = 0; i < kRowCount; ++i) {
        mainWindow.setRowCaption(i, caption(i));
    }
    fitRowColumns(mainWindow);
}

QString rowName(const MainWindow& mainWindow, int row) {
    return mainWindow.rowCaption(row);
}

void fitRowColumns(MainWindow& mainWindow) {
    const QFontMetrics names(mainWindow.rowNameLabel(0)->font());
    const int margin = names.averageCharWidth() * 2;
    int widestName = 0;
    for (int i = 0; i < kRowCount; ++i) {
        widestName =
            std::max(widestName, names.horizontalAdvance(mainWindow.rowCaption(i)) + margin);
    }
    // With an average character of 8 pixels the margin is 16, and a name counts for at most 32 * 8
    // + 16 = 272.
    widestName = std::min(widestName, names.averageCharWidth() * kNameCharacters + margin);
    // The screen's limit is applied last, so it overrules even the time text.
    const int width =
        std::min(std::max(mainWindow.timeColumnWidth(), widestName), widestColumn(mainWindow));
    for (int i = 0; i < kRowCount; ++i) {
        ClickLabel* name = mainWindow.rowNameLabel(i);
        ClickLabel* time = mainWindow.rowTimeLabel(i);
        name->setFixedWidth(width);
        time->setFixedWidth(width);
        const QString& caption = mainWindow.rowCaption(i);
        const QString shown = names.elidedText(caption, Qt::ElideRight, width - margin);
        name->setText(shown);
        name->setToolTip(shown == caption ? QString() : caption);
    }
}

} // namespace orvant
