#include "storage/layout_storage.h"

#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/layout_file.h"

#include <QCoreApplication>

namespace orvant {

namespace {

bool askStartWithoutSettings(Program& p, const std::string& path, const ReadResult& file) {
    return askToTakeDefaults(
        p,
        QCoreApplication::translate("FileMessages", " ORVANT.INI  File not found or corrupted !"
                                                    "\r\n\r\nStart without settings ?"),
        file.ok ? damagedCopyLines(path) : unreadableFileLines(path, file));
}

} // namespace

LayoutRead readLayout(Program& p) {
    const std::string path = p.files.path(kLayoutFileName);
    const ReadResult file = readDataFile(p.files, path);
    LayoutState layout = defaultLayout();
    if (file.ok) {
        if (readLayoutBytes(file.bytes, layout)) {
            p.layout = layout;
            return LayoutRead::Read;
        }
        noteDamagedFile(p.files, path); // too short: kept aside before the defaults replace it
    }
    // A new user gets the defaults without being asked about a file never made.
    if (!(file.missing && p.files.firstStart) && !askStartWithoutSettings(p, path, file)) {
        return LayoutRead::Refused;
    }
    layout.mainWindowState = p.layout.mainWindowState;
    p.layout = layout;
    return LayoutRead::Defaults;
}

bool writeLayout(Program& p) {
    const std::string path = p.files.path(kLayoutFileName);
    // The fields go into the file as it is, so that its reserved bytes and any tail stay; a file
    // too short to be a layout is not built on.
    ReadResult present = readDataFileBytes(path);
    if (!present.ok || present.bytes.size() < kLayoutMinimumSize) {
        present.bytes.clear();
    }
    return writeDataFile(p, path, layoutFileBytes(p.layout, present.bytes));
}

} // namespace orvant
