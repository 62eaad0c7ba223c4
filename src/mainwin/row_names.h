#pragma once
// The rows' name labels: every row of both columns is as wide as the widest time text, or as a
// longer name up to a limit, never wider than half the screen. A name that does not fit is
// elided; the label keeps the whole name as its tool tip, and the program as its caption.

#include <QString>
#include <functional>

namespace orvant {

class MainWindow;

// Gives row `row` its caption (the slot's name, with "* " on the local row).
void setRowName(MainWindow& mainWindow, int row, const QString& caption);
// Gives every row its caption, `caption(row)`, and fits the columns once for all of them.
void setRowNames(MainWindow& mainWindow, const std::function<QString(int row)>& caption);
// The whole caption of row `row`, however it is shown.
QString rowName(const MainWindow& mainWindow, int row);
// Sizes the name and time labels of all rows to one width and elides the names to it; called
// when the names, the fonts or the time formats change.
void fitRowColumns(MainWindow& mainWindow);

} // namespace orvant
