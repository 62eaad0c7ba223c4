/*
 * Copies the checked state of the menu entry into the setup's savePositions.
 */
#include "mainwin/save_positions.h"

#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>

namespace orvant {

void toggleSavePositions(Program& p) {
    p.setup.savePositions = p.mainWindow->savePositionsEntry->isChecked();
}

} // namespace orvant
