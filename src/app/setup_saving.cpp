#include "app/setup_saving.h"

#include "app/save_setup_dialog.h"
#include "app/window_layout.h"
#include "platform/busy_pointer.h"
#include "program/program.h"
#include "storage/setup_loader.h"

namespace orvant {

bool saveSetupAndLayout(Program& p, SaveOrder order) {
    BusyPointer busy(p.platform);
    if (order == SaveOrder::LayoutFirst) {
        const bool layoutSaved = saveLayout(p);
        return saveSetup(p) && layoutSaved;
    }
    const bool setupSaved = saveSetup(p);
    return saveLayout(p) && setupSaved;
}

void saveSetupFromMenu(Program& p) {
    p.askingToSaveOnQuit = false;
    openSaveDialog(p, [&p](SaveAnswer answer) {
        // A file that could not be written leaves the setup marked as changed, so that
        // quitting still asks.
        if (answer == kSaveYes && saveSetupAndLayout(p, SaveOrder::ConfigurationFirst)) {
            p.setupChanged = 0;
            p.newMainColors = 0;
        }
    });
}

} // namespace orvant
