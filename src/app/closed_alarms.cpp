/*
 * Lets the desktop's scheduler start the program for the next alarm while it is closed.
 * startClosedAlarms reads the stored setting, fits the menu entry to it and takes back the timer
 * left by the run before. toggleAlarmsWhenClosed changes the setting, and handOverNextAlarm sets a
 * new timer when the program is about to end. They share p.wake, which is written to the wake file
 * after each change so that the next start knows which timer to cancel.
 */
#include "app/closed_alarms.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_file.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_wake.h"
#include "app/single_instance.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/own_file_read.h"
#include "storage/wake_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

namespace orvant {

namespace {

QString entryCaption() {
    return QCoreApplication::translate("ClosedAlarms", "Alarms &when closed");
}

bool saveWake(Program& p) {
    return writeDataFile(p, p.files.path(kWakeFileName), wakeFileBytes(p.wake));
}

void readWake(Program& p) {
    readOwnFile(
        p, p.files.path(kWakeFileName),
        [&p](std::string_view bytes) { p.wake = readWakeBytes(bytes); },
        QCoreApplication::translate("ClosedAlarms", "\"Alarms when closed\" is off."));
}

// The alarms the next start will find: the file, less those rung in this run.
std::optional<AlarmState> alarmsInFile(Program& p) {
    // An absent file and an unreadable one differ for the caller: the first gives an empty state
    // and lets the program end quietly, the second gives no value and leads to a question or a
    // report.
    const std::string path = p.files.path(kAlarmFileName);
    const ReadResult file = readDataFile(p.files, path);
    AlarmState alarms;
    if (file.missing) {
        return alarms; // no alarms: nothing to wake for
    }
    if (!file.ok) {
        return std::nullopt;
    }
    try {
        readAlarmBytes(file.bytes, alarms);
    } catch (const RecordReadError&) {
        return std::nullopt;
    }
    // The file may still hold alarms that have rung in this run; left in, they could be taken for
    // the next one.
    removeFiredAlarms(alarms, p.alarms.firedAlarms);
    return alarms;
}

// Finds the first alarm at exactly this GMT moment, for use in an error text; if none matches, the
// text is empty.
QString shownMoment(const AlarmState& alarms, SerialDate gmt, const DateNames& names) {
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        const AlarmRecord& r = alarms.table[static_cast<std::size_t>(i)];
        if (r.gmtTime == gmt) {
            return QString::fromStdString(alarmListText(r.alarmTime, r.locationName, names));
        }
    }
    return {};
}

// The user's answer when the desktop would not take the alarm: true ends ORVANT all the same.
bool endWithoutTimer(Program& p, const QString& failure) {
    // An unattended run only reports the problem, as a question would wait for an answer nobody
    // gives.
    if (p.unattended) {
        sayProblem(p, failure + QStringLiteral(" ORVANT will not start by itself for it."));
        return true; // nobody is there to keep ORVANT running
    }
    MessageRequest request;
    request.text = failure + QStringLiteral("\r\n\r\nORVANT will not start by itself for it. OK "
                                            "ends ORVANT all the same, Cancel keeps it running, "
                                            "so that the alarm rings.");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Exclamation;
    request.defaultButton = 1;
    // Any answer other than OK keeps the program running.
    return p.platform.messageBox(request) == MessageAnswer::Ok;
}

} // namespace

// The name depends on the data folder as well as the time, so that copies with different folders
// do not share a timer.
QString timerUnitName(const QString& dataDir, const QString& stamp) {
    return SingleInstance::serverName(dataDir) + QLatin1Char('-') + stamp;
}

// Needs the main window, whose menu entry it sets. The wake file is read first, since everything
// below works on p.wake.
void startClosedAlarms(Program& p) {
    readWake(p);
    const SchedulerCheck check = p.platform.userScheduler();
    WakeSetting& w = p.wake;
    w.schedulerAvailable = check.available;
    QAction* entry = p.windows.main->entry(MenuEntry::AlarmsWhenClosed);
    entry->setEnabled(check.available);
    // Without a scheduler the entry is shown unchecked, but the stored choice is left as it was.
    entry->setChecked(check.available && w.alarmsWhenClosed);
    entry->setText(check.available ? entryCaption()
                                   : entryCaption() + QStringLiteral(" (%1)").arg(check.reason));
    // The unit's name is kept while there is no scheduler to cancel it, so a later start can still
    // do so.
    if (!check.available || w.timerUnit.empty()) {
        return;
    }
    const QString unit = QString::fromStdString(w.timerUnit);
    const SchedulerResult taken = p.platform.cancelStart(unit);
    if (!taken.done) {
        sayProblem(p, QCoreApplication::translate(
                          "ClosedAlarms",
                          "The timer \"%1\" that was to start ORVANT could not be removed:"
                          "\r\n%2\r\n\r\nIf it starts ORVANT once more, ORVANT only comes "
                          "forward.")
                          .arg(unit, taken.error));
    }
    // Remembered for handOverNextAlarm, which must not use this name again. The stored name is
    // cleared even when the cancelling failed, so the failure is reported only once.
    w.takenBackUnit = w.timerUnit;
    w.timerUnit.clear();
    saveWake(p);
}

// The entry already shows the new state when this runs. If the file cannot be written, setting and
// check mark both go back, so that the menu never promises what the next start would not find.
void toggleAlarmsWhenClosed(Program& p) {
    QAction* entry = p.windows.main->entry(MenuEntry::AlarmsWhenClosed);
    const WakeSetting before = p.wake;
    p.wake.alarmsWhenClosed = entry->isChecked();
    if (!saveWake(p)) {
        p.wake = before;
        entry->setChecked(before.alarmsWhenClosed);
    }
}

// True means the program may end, false that the user chose to keep it running for the alarm.
bool handOverNextAlarm(Program& p) {
    const WakeSetting& w = p.wake;
    // With the setting off or no scheduler there is nothing to hand over, and nothing holds up the
    // end.
    if (!w.alarmsWhenClosed || !w.schedulerAvailable) {
        return true;
    }
    const std::optional<AlarmState> alarms = alarmsInFile(p);
    if (!alarms) {
        return endWithoutTimer(p, QCoreApplication::translate(
                                      "ClosedAlarms",
                                      "The next alarm could not be handed to the desktop: the file "
                                      "\"%1\" cannot be read.")
                                      .arg(QString::fromStdString(p.files.path(kAlarmFileName))));
    }
    const std::optional<SerialDate> next = nextAlarmMoment(*alarms);
    if (!next) {
        return true;
    }
    // The present time goes in as well, because the moment to wake is worked out from both the
    // alarm and the clock.
    const SerialDate gmtNow = p.platform.utcNow();
    const SerialDate moment = wakeMoment(*next, gmtNow);
    QString unit = timerUnitName(p.files.dir, QString::fromStdString(utcStamp(moment)));
    // The timer that started this run has a service of that name that is still this process.
    if (unit.toStdString() == w.takenBackUnit) {
        // Happens when the new timer falls on the same stamp as the one that started this run: a
        // name ending in a given stamp then gets "-2" after it.
        unit += QStringLiteral("-2");
    }
    // The data folder is passed as an absolute path, since the scheduler may start the program
    // from another working directory.
    const TimedStart start{unit,
                           QString::fromStdString(utcCalendarText(moment)),
                           QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--data-dir"), QDir(p.files.dir).absolutePath()}};
    // The name is stored only after the desktop has accepted the timer, so the wake file never
    // names one that was refused.
    const SchedulerResult set = p.platform.scheduleStart(start);
    if (!set.done) {
        return endWithoutTimer(
            p, QCoreApplication::translate(
                   "ClosedAlarms", "The alarm \"%1\" could not be handed to the desktop:\r\n%2")
                   .arg(shownMoment(*alarms, *next, p.patterns.dateNames).trimmed(), set.error));
    }
    // The next start reads this name and cancels the timer under it.
    p.wake.timerUnit = unit.toStdString();
    saveWake(p); // if it fails the user is told; the timer still starts ORVANT for the alarm
    return true;
}

} // namespace orvant
