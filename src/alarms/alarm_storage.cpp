#include "alarms/alarm_storage.h"

#include "alarms/alarm_file.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_table.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/own_file_read.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvant {

namespace {

bool askCreateNewFile(Program& p, const QString& addedLines) {
    return askToTakeDefaults(
        p,
        QCoreApplication::translate("AlarmStorage",
                                    "ORVANT.ALM Alarmsettings File not found or corrupted\r\n\r\n"
                                    "Create New File ?"),
        addedLines, QCoreApplication::translate("AlarmStorage", "ORVANT Alarms"));
}

// The repeats and sounds beside the alarms; none, or a file that cannot be read (said once),
// leaves every alarm ordinary.
void loadAlarmOptions(Program& p) {
    std::vector<AlarmOptions> read;
    readOwnFile(
        p, p.files.path(kAlarmOptionsFileName),
        [&read](std::string_view bytes) { read = readAlarmOptionsBytes(bytes); },
        QCoreApplication::translate(
            "AlarmStorage",
            "The alarms do not repeat, and ring with the \"Alarm Sound\" setting."));
    p.alarms.options = std::move(read);
}

// The lines of the alarms just written; the file is made once an alarm has a line.
void saveAlarmOptions(Program& p) {
    AlarmState& a = p.alarms;
    a.options = optionsOfTable(a.options, a);
    const std::string path = p.files.path(kAlarmOptionsFileName);
    if (a.options.empty() && !QFileInfo::exists(QString::fromStdString(path))) {
        return;
    }
    writeDataFile(p, path, alarmOptionsFileBytes(a.options));
}

} // namespace

bool loadAlarmFile(Program& p) {
    AlarmState& a = p.alarms;
    const std::string path = p.files.path(kAlarmFileName);
    const ReadResult file = readDataFile(p.files, path);
    QString addedLines = unreadableFileLines(path, file);
    if (file.ok) {
        try {
            readAlarmBytes(file.bytes, a);
            loadAlarmOptions(p);
            // Alarms rung in this run whose removal could not be written stay rung.
            if (!a.firedAlarms.empty()) {
                removeFiredAlarms(a, a.firedAlarms);
            }
            return true;
        } catch (const RecordReadError&) {
            noteDamagedFile(p.files, path);
            addedLines = damagedCopyLines(path);
        }
    }
    a.alarmCount = 0;
    makeAlarmRoom(a, 0);
    // A new user gets an empty alarm file without being asked about a file never made. The
    // question is asked once: asking again would only repeat the answer, or a failure to write.
    const bool silent = file.missing && p.files.firstStart;
    if (!silent && !askCreateNewFile(p, addedLines)) {
        return false;
    }
    // A damaged file is kept aside first; one that cannot be is left as it was, untouched.
    return saveAlarmFile(p);
}

bool saveAlarmFile(Program& p) {
    const std::string path = p.files.path(kAlarmFileName);
    if (!writeDataFile(p, path, alarmFileBytes(p.alarms))) {
        return false;
    }
    // The table written has every rung alarm taken out: the file no longer holds them.
    p.alarms.firedAlarms.clear();
    // A line that could not be written leaves its alarm ordinary, which the user has been told.
    saveAlarmOptions(p);
    return true;
}

void loadAlarmsAtStartUp(Program& p) {
    const AlarmHold loading(p.alarmHolds);
    loadAlarmFile(p);
    refreshPendingAlarms(p.alarms);
}

} // namespace orvant
