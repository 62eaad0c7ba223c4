#include "mainwin/taskbar_time.h"

#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "program/program.h"

#include <QAction>

namespace orvant {

void updateTaskbarCaption(Program& p) {
    if (p.setup.taskbarTime != 1) {
        return;
    }
    const int row = p.setup.taskbarSlot;
    const std::string caption = rowName(*p.mainWindow, row).toStdString();
    p.mainWindow->setWindowTitle(QString::fromStdString(
        taskbarCaptionText(p.patterns, p.slotTable, row, caption, p.systemTime())));
}

void toggleTaskbarTime(Program& p) {
    p.setupChanged = 1;
    p.setup.taskbarTime = p.mainWindow->taskbarTimeEntry->isChecked() ? 1 : 0;
}

void handleResize(Program& p) {
    if (p.mainWindow->isMinimized()) {
        p.layout.mainWindowState = kWindowMinimised;
        updateTaskbarCaption(p);
        return;
    }
    p.layout.mainWindowState = kWindowNormal;
    p.mainWindow->setWindowTitle(QStringLiteral("ORVANT"));
}

} // namespace orvant
