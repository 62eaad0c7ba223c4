/*
 * Moves the local and the taskbar mark from row to row and brings menu, captions, colours and
 * times into line. The local row's number in the slot table is what they read, so it is stored
 * first. A refused question leaves it untouched.
 */
#include "mainwin/local_zone.h"

#include "mainwin/clock_texts.h"
#include "mainwin/main_display.h"
#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "program/program.h"

#include <QCoreApplication>

namespace orvant {

bool confirmLocalChange(Program& p) {
    MessageRequest request;
    request.text =
        QCoreApplication::translate("LocalZone", "Changing current Local Time Base\r\n\r\n"
                                                 "Some Alarm Time settings maybe set to the past");
    request.title = QCoreApplication::translate("LocalZone", "ORVANT Change Local");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Exclamation;
    request.defaultButton = 1;
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

void selectLocal(Program& p, int row, LocalChange change) {
    if (change == LocalChange::Ask && p.alarms.alarmCount != 0 && !confirmLocalChange(p)) {
        p.windows.main->refreshMenuEntries(); // the menu may have toggled the entry chosen
        return;
    }
    p.world.slotTable.localSlot = static_cast<std::int16_t>(row);
    p.windows.main->refreshMenuEntries();
    setRowNames(*p.windows.main, [&p](int i) {
        return QString::fromStdString(rowNameCaption(p.world.slotTable, i));
    });
    // A reference, so the comparison below sees the offsets as they stand after updateOffsetsNow.
    const LocationSlot& local = p.world.slotTable.slot[static_cast<std::size_t>(row)];
    p.world.localZoneName = local.name;
    showLocalNameOnClock(p, local.name);
    p.updateOffsetsNow();
    if (!p.startingUp.isSet()) {
        // A zone the user chose is taken in its present summer-time state, without a notice.
        p.setup.localDstNow = local.currentOffset == local.summerOffset;
    }
    drawMainTimes(p);
    applyRowColors(p);
    drawSeparateClockTimes(p);
}

void selectTaskbarRow(Program& p, int row) {
    // Saved before it is overwritten; choosing the same row again makes both numbers equal.
    p.previousTaskbarSlot = p.setup.taskbarSlot;
    p.setup.taskbarSlot = static_cast<std::int16_t>(row);
    p.taskbarRowCaption = rowName(*p.windows.main, row).toStdString();
    // Paints all rows, so the former taskbar row gets its ordinary or local colours back.
    applyRowColors(p);
}

// Exactly one of the two header labels is left visible, so they take turns at one place in the
// window.
void applyGmtDisplay(Program& p) {
    const bool gmt = p.setup.gmtDisplay;
    p.windows.main->localTimeHeader->setVisible(!gmt);
    p.windows.main->gmtTimeHeader->setVisible(gmt);
}

} // namespace orvant
