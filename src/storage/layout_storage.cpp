#include "storage/layout_storage.h"

#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/layout_file.h"
#include "storage/window_places.h"

namespace orvant {

namespace {

bool askStartWithoutSettings(Program& p, const std::string& path, const ReadResult& file) {
    return askToTakeDefaults(p,
                             QStringLiteral(" ORVANT.INI  File not found or corrupted !\r\n\r\n"
                                            "Start without settings ?"),
                             file.ok ? damagedCopyLines(path) : unreadableFileLines(path, file));
}

} // namespace

bool loadLayout(Program& p) {
    const std::string path = p.dataPath(kLayoutFileName);
    const ReadResult file = readDataFile(p, path);
    LayoutState layout = defaultLayout();
    if (file.ok) {
        if (readLayoutBytes(file.bytes, layout)) {
            p.layout = layout;
            return true;
        }
        noteDamagedFile(p, path); // too short: kept aside before the defaults replace it
    }
    // A new user gets the defaults without being asked about a file never made.
    if (!(file.missing && p.firstStart) && !askStartWithoutSettings(p, path, file)) {
        return false;
    }
    layout.mainWindowState = p.layout.mainWindowState;
    p.layout = layout;
    arrangeWindows(p);
    saveLayout(p);
    return true;
}

bool saveLayout(Program& p) {
    const std::string path = p.dataPath(kLayoutFileName);
    rememberClockPositions(p);
    LayoutState& l = p.layout;
    const bool minimised = l.mainWindowState == kWindowMinimised;
    if (minimised) {
        // Only a restored window has a normal place to take; it stays restored.
        p.mainWindow->showNormal();
    }
    rememberMainGeometry(p);
    l.mainWindowState = minimised ? kWindowMinimised : kWindowNormal;
    // The fields go into the file as it is, so that its reserved bytes and any tail stay; a file
    // too short to be a layout is not built on.
    ReadResult present = readDataFileBytes(path);
    if (!present.ok || present.bytes.size() < kLayoutMinimumSize) {
        present.bytes.clear();
    }
    return writeDataFile(p, path, layoutFileBytes(l, present.bytes));
}

} // namespace orvant
