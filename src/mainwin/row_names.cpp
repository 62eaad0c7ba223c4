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
    const int frame = std::max(16, mainWindow.frameGeometry().width() - mainWindow.width());
    constexpr int kMarginsAndSpacing = 6 + 6 + 6;
    return std::max(1, (screen->availableGeometry().width() - frame - kMarginsAndSpacing) / 2);
}

} // namespace

void setRowName(MainWindow& mainWindow, int row, const QString& caption) {
    mainWindow.rowCaptions[static_cast<std::size_t>(row)] = caption;
    fitRowColumns(mainWindow);
}

void setRowNames(MainWindow& mainWindow, const std::function<QString(int row)>& caption) {
    for (std::size_t i = 0; i < mainWindow.rowCaptions.size(); ++i) {
        mainWindow.rowCaptions[i] = caption(static_cast<int>(i));
    }
    fitRowColumns(mainWindow);
}

QString rowName(const MainWindow& mainWindow, int row) {
    return mainWindow.rowCaptions[static_cast<std::size_t>(row)];
}

void fitRowColumns(MainWindow& mainWindow) {
    const QFontMetrics names(mainWindow.rowNames[0]->font());
    const int margin = names.averageCharWidth() * 2;
    int widestName = 0;
    for (const QString& caption : mainWindow.rowCaptions) {
        widestName = std::max(widestName, names.horizontalAdvance(caption) + margin);
    }
    widestName = std::min(widestName, names.averageCharWidth() * kNameCharacters + margin);
    const int width =
        std::min(std::max(mainWindow.timeColumnWidth, widestName), widestColumn(mainWindow));
    for (std::size_t i = 0; i < mainWindow.rowNames.size(); ++i) {
        ClickLabel* name = mainWindow.rowNames[i];
        ClickLabel* time = mainWindow.rowTimes[i];
        name->setFixedWidth(width);
        time->setFixedWidth(width);
        const QString& caption = mainWindow.rowCaptions[i];
        const QString shown = names.elidedText(caption, Qt::ElideRight, width - margin);
        name->setText(shown);
        name->setToolTip(shown == caption ? QString() : caption);
    }
}

} // namespace orvant
