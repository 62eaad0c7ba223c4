#include "app/setup_saving.h"

#include "app/save_setup_dialog.h"
#include "app/window_layout.h"
#include "platform/busy_pointer.h"
#include "program/program.h"
#include "storage/setup_changes.h"
#include "storage/setup_loader.h"

namespace orvant {

namespace {

bool saveBoth(Program& p, SaveOrder order) {
    if (order == SaveOrder::LayoutFirst) {
        const bool layoutSaved = saveLayout(p);
        return saveSetup(p) && layoutSaved;
    }
    const bool setupSaved = saveSetup(p);
    return saveLayout(p) && setupSaved;
}

} // namespace

bool saveSetupAndLayout(Program& p, SaveOrder order) {
    BusyPointer busy(p.platform);
    // A file that could not be written leaves the settings differing from the saved ones, so
    // that quitting still asks.
    if (!saveBoth(p, order)) {
        return false;
    }
    rememberSavedSetup(p);
    return true;
}

void saveSetupFromMenu(Program& p) {
    p.askingToSaveOnQuit = false;
    openSaveDialog(p, [&p](SaveAnswer answer) {
        if (answer == kSaveYes && saveSetupAndLayout(p, SaveOrder::ConfigurationFirst)) {
            p.newMainColors = false;
        }
    });
}

} // namespace orvant
