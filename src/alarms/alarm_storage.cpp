#include "alarms/alarm_storage.h"

#include "alarms/alarm_file.h"
#include "alarms/alarm_table.h"
#include "program/program.h"
#include "storage/file_messages.h"

namespace orvant {

namespace {

bool askCreateNewFile(Program& p) {
    MessageRequest request;
    request.text = QStringLiteral("ORVANT.ALM Alarmsettings File not found or corrupted\r\n\r\n"
                                  "Create New File ?");
    request.title = QStringLiteral("ORVANT Alarms");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

} // namespace

void loadAlarmFile(Program& p) {
    const std::string path = p.dataPath(kAlarmFileName);
    for (;;) {
        try {
            readAlarmFile(path, p.alarms);
            return;
        } catch (const RecordReadError&) {
            if (!askCreateNewFile(p)) {
                continue;
            }
        }
        p.alarms.alarmCount = 0;
        makeAlarmRoom(p.alarms, 0);
        // Asking again would not help when the new file cannot be made: go on without alarms.
        if (!keepDamagedFileOrSay(p, path) || !saveAlarmFile(p)) {
            return;
        }
    }
}

bool saveAlarmFile(Program& p) {
    const std::string path = p.dataPath(kAlarmFileName);
    return reportWriteFailure(p, path, writeAlarmFile(path, p.alarms));
}

void loadAlarmsAtStartUp(Program& p) {
    p.alarmsHeld = 1;
    loadAlarmFile(p);
    refreshPendingAlarms(p.alarms);
    releaseAlarmTable(p.alarms);
}

} // namespace orvant
