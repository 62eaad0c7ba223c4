#include "storage/setup_loader.h"

#include "mainwin/main_display.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "storage/file_messages.h"

namespace orvant {

bool loadSetup(Program& p) {
    const std::string path = p.dataPath(kConfigFileName);
    try {
        readConfigFile(path, p.slotTable, p.setup);
        return true;
    } catch (const RecordReadError&) {
        MessageRequest request;
        request.text = QStringLiteral("Config File ORVANT.CFG not found or corrupted !\r\n\r\n"
                                      "Start with default settings ?");
        request.buttons = MessageButtons::OkCancel;
        request.icon = MessageIcon::Question;
        if (p.platform.messageBox(request) != MessageAnswer::Ok) {
            return false;
        }
    }
    applyDefaultSetup(p);
    // The damaged file is kept aside first; if that fails it stays where it is, untouched.
    if (keepDamagedFileOrSay(p, path)) {
        saveSetup(p);
    }
    return true;
}

bool saveSetup(Program& p) {
    const std::string path = p.dataPath(kConfigFileName);
    return reportWriteFailure(p, path, writeConfigFile(path, p.slotTable, p.setup));
}

void applyDefaultSetup(Program& p) {
    applyDefaultSetupFields(p.slotTable, p.setup);
    updateOffsets(p.slotTable, p.platform, p.setup.localDstNow);
    drawMainTimes(p);
    applyRowColors(p);
}

} // namespace orvant
