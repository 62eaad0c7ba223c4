#include "alarms/alarm_storage.h"

#include "alarms/alarm_file.h"
#include "alarms/alarm_table.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"

namespace orvant {

namespace {

bool askCreateNewFile(Program& p, const QString& unreadable) {
    MessageRequest request;
    request.text = QStringLiteral("ORVANT.ALM Alarmsettings File not found or corrupted\r\n\r\n"
                                  "Create New File ?") +
                   unreadable;
    request.title = QStringLiteral("ORVANT Alarms");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

} // namespace

void loadAlarmFile(Program& p) {
    const std::string path = p.dataPath(kAlarmFileName);
    for (;;) {
        const ReadResult file = readDataFile(p, path);
        if (file.ok) {
            try {
                readAlarmBytes(file.bytes, p.alarms);
                return;
            } catch (const RecordReadError&) {
                noteDamagedFile(p, path);
            }
        }
        // A new user gets an empty alarm file without being asked about a file never made.
        const bool silent = file.missing && p.firstStart;
        if (!silent && !askCreateNewFile(p, unreadableFileLines(path, file))) {
            continue;
        }
        p.alarms.alarmCount = 0;
        makeAlarmRoom(p.alarms, 0);
        // Asking again would not help when the new file cannot be made: go on without alarms.
        // A damaged file is kept aside first; one that cannot be is left as it was, untouched.
        if (!saveAlarmFile(p)) {
            return;
        }
    }
}

bool saveAlarmFile(Program& p) {
    const std::string path = p.dataPath(kAlarmFileName);
    return writeDataFile(p, path, alarmFileBytes(p.alarms));
}

void loadAlarmsAtStartUp(Program& p) {
    p.alarmsHeld = 1;
    loadAlarmFile(p);
    refreshPendingAlarms(p.alarms);
    releaseAlarmTable(p.alarms);
}

} // namespace orvant
