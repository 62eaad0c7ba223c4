#include "storage/layout_storage.h"

#include "mainwin/form1.h"
#include "program/program.h"
#include "storage/file_messages.h"
#include "storage/layout_file.h"
#include "storage/window_places.h"

#include <QFile>

namespace orvant {

namespace {

struct LayoutRead {
    bool present = false; // the file exists
    bool ok = false;      // and could be read
    std::string bytes;
};

LayoutRead readLayoutFile(const std::string& path) {
    LayoutRead read;
    QFile file(QString::fromStdString(path));
    read.present = file.exists();
    if (read.present && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        read.ok = file.error() == QFileDevice::NoError;
        read.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return read;
}

bool askStartWithoutSettings(Program& p) {
    MessageRequest request;
    request.text = QStringLiteral(" ORVANT.INI  File not found or corrupted !\r\n\r\n"
                                  "Start without settings ?");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

} // namespace

bool loadLayout(Program& p) {
    const std::string path = p.dataPath(kLayoutFileName);
    const LayoutRead read = readLayoutFile(path);
    LayoutState layout = defaultLayout();
    if (read.ok && readLayoutBytes(read.bytes, layout)) {
        p.layout = layout;
        return true;
    }
    if (!p.firstStart && !askStartWithoutSettings(p)) {
        return false;
    }
    p.layout = layout;
    arrangeWindows(p);
    // A damaged file is kept aside first; if that fails it stays where it is, untouched.
    if (!read.present || keepDamagedFileOrSay(p, path)) {
        saveLayout(p);
    }
    return true;
}

bool saveLayout(Program& p) {
    const std::string path = p.dataPath(kLayoutFileName);
    rememberClockPositions(p);
    LayoutState& l = p.layout;
    const bool minimised = l.mainWindowState == kWindowMinimised;
    if (minimised && p.form1->isVisible()) {
        // Only a restored window has a normal place to take; it stays restored.
        p.form1->showNormal();
    }
    rememberMainGeometry(p);
    l.mainWindowState = minimised ? kWindowMinimised : kWindowNormal;
    // The fields go into the file as it is, so that its reserved bytes and any tail stay; a file
    // too short to be a layout is not built on.
    LayoutRead present = readLayoutFile(path);
    if (!present.ok || present.bytes.size() < kLayoutMinimumSize) {
        present.bytes.clear();
    }
    return reportWriteFailure(p, path,
                              writeFileAtomically(path, layoutFileBytes(l, present.bytes)));
}

} // namespace orvant
