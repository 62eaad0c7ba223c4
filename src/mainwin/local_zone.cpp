#include "mainwin/local_zone.h"

#include "mainwin/clock_texts.h"
#include "mainwin/main_display.h"
#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "program/program.h"

#include <QAction>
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
        p.mainWindow->refreshMenuEntries(); // the menu may have toggled the entry chosen
        return;
    }
    p.slotTable.localSlot = static_cast<std::int16_t>(row);
    p.setupChanged = 1;
    p.mainWindow->refreshMenuEntries();
    setRowNames(*p.mainWindow,
                [&p](int i) { return QString::fromStdString(rowNameCaption(p.slotTable, i)); });
    const LocationSlot& local = p.slotTable.slot[static_cast<std::size_t>(row)];
    p.localZoneName = local.name;
    showLocalNameOnClock(p, local.name);
    p.updateOffsetsNow();
    if (!p.startingUp.isSet()) {
        // A zone the user chose is taken in its present summer-time state, without a notice.
        p.setup.localDstNow = local.currentOffset == local.summerOffset ? 1 : 0;
    }
    drawMainTimes(p);
    applyRowColors(p);
    drawSeparateClockTimes(p);
}

void selectTaskbarRow(Program& p, int row) {
    p.setupChanged = 1;
    p.previousTaskbarSlot = p.setup.taskbarSlot;
    p.setup.taskbarSlot = static_cast<std::int16_t>(row);
    p.taskbarRowCaption = rowName(*p.mainWindow, row).toStdString();
    applyRowColors(p);
}

void toggleGmtDisplay(Program& p) {
    p.setupChanged = 1;
    p.setup.gmtDisplay = p.mainWindow->gmtDisplayEntry->isChecked() ? 1 : 0;
    applyGmtDisplay(p);
}

void applyGmtDisplay(Program& p) {
    if (p.setup.gmtDisplay != 1) {
        p.setup.gmtDisplay = 0;
    }
    const bool gmt = p.setup.gmtDisplay == 1;
    p.mainWindow->gmtDisplayEntry->setChecked(gmt);
    p.mainWindow->localTimeHeader->setVisible(!gmt);
    p.mainWindow->gmtTimeHeader->setVisible(gmt);
}

} // namespace orvant
