/*
 * Switches the main window's title between the program's name and one row's time, depending on
 * whether the window is minimised.
 */
#include "mainwin/taskbar_time.h"

#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "program/program.h"

namespace orvant {

void updateTaskbarCaption(Program& p) {
    if (!p.setup.taskbarTime) {
        return;
    }
    // The caption comes from rowName(), since the label's own text may be elided.
    const int row = p.setup.taskbarSlot;
    const std::string caption = rowName(*p.windows.main, row).toStdString();
    p.windows.main->setWindowTitle(QString::fromStdString(
        taskbarCaptionText(p.patterns, p.world.slotTable, row, caption, p.systemTime())));
}

void handleResize(Program& p) {
    if (p.windows.main->isMinimized()) {
        p.layout.mainWindowState = MainWindowState::Minimised;
        // With taskbarTime off this leaves the title as it was.
        updateTaskbarCaption(p);
        return;
    }
    p.layout.mainWindowState = MainWindowState::Normal;
    p.windows.main->setWindowTitle(QStringLiteral("ORVANT"));
}

} // namespace orvant
