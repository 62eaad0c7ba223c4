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
int widestColumn(const MainWindow& form) {
    const QScreen* screen = form.screen();
    if (screen == nullptr) {
        return QWIDGETSIZE_MAX;
    }
    const int frame = std::max(16, form.frameGeometry().width() - form.width());
    constexpr int kMarginsAndSpacing = 6 + 6 + 6;
    return std::max(1, (screen->availableGeometry().width() - frame - kMarginsAndSpacing) / 2);
}

} // namespace

void setRowName(MainWindow& form, int row, const QString& caption) {
    form.rowCaptions[static_cast<std::size_t>(row)] = caption;
    fitRowColumns(form);
}

void setRowNames(MainWindow& form, const std::function<QString(int row)>& caption) {
    for (std::size_t i = 0; i < form.rowCaptions.size(); ++i) {
        form.rowCaptions[i] = caption(static_cast<int>(i));
    }
    fitRowColumns(form);
}

QString rowName(const MainWindow& form, int row) {
    return form.rowCaptions[static_cast<std::size_t>(row)];
}

void fitRowColumns(MainWindow& form) {
    const QFontMetrics names(form.rowNames[0]->font());
    const int margin = names.averageCharWidth() * 2;
    int widestName = 0;
    for (const QString& caption : form.rowCaptions) {
        widestName = std::max(widestName, names.horizontalAdvance(caption) + margin);
    }
    widestName = std::min(widestName, names.averageCharWidth() * kNameCharacters + margin);
    const int width = std::min(std::max(form.timeColumnWidth, widestName), widestColumn(form));
    for (std::size_t i = 0; i < form.rowNames.size(); ++i) {
        ClickLabel* name = form.rowNames[i];
        ClickLabel* time = form.rowTimes[i];
        name->setFixedWidth(width);
        time->setFixedWidth(width);
        const QString& caption = form.rowCaptions[i];
        const QString shown = names.elidedText(caption, Qt::ElideRight, width - margin);
        name->setText(shown);
        name->setToolTip(shown == caption ? QString() : caption);
    }
}

} // namespace orvant
