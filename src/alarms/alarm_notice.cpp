/*
 * Turns the alarms of one pass into the texts shown for them. rungAlarms marks those missed during
 * sleep, rungAlarmHeading words that mark, and alarmNotice sets each heading above its message, in
 * the order of the pass.
 */
#include "alarms/alarm_notice.h"

#include "alarms/alarm_due.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvant {

std::vector<RungAlarm> rungAlarms(const std::vector<PendingAlarm>& alarms,
                                  const std::optional<SleepSpan>& slept) {
    std::vector<RungAlarm> rung;
    rung.reserve(alarms.size());
    for (const PendingAlarm& alarm : alarms) {
        // Without a sleep span nothing is marked; the test of the optional must come before its
        // use.
        rung.push_back({alarm, slept && slept->holds(alarm.gmtTime)});
    }
    return rung;
}

QString rungAlarmHeading(const RungAlarm& rung, const DateNames& names) {
    QString heading = QString::fromStdString(
                          alarmWindowText(rung.alarm.alarmTime, rung.alarm.locationName, names))
                          .trimmed();
    if (rung.missed) {
        heading += QCoreApplication::translate("AlarmNotice", "  (due while the computer slept)");
    }
    return heading;
}

DesktopNotice alarmNotice(const std::vector<RungAlarm>& alarms, const DateNames& names) {
    DesktopNotice notice;
    notice.title = QCoreApplication::translate("AlarmNotice", "ORVANT - ALARM");
    notice.critical = true;
    // The snooze key is a constant of its own: a change of kNoticeSnoozeMinutes alters the caption
    // but not the key.
    notice.actions = {
        {kNoticeStop, QCoreApplication::translate("AlarmNotice", "Stop")},
        {kNoticeSnooze,
         QCoreApplication::translate("AlarmNotice", "Snooze %1 min").arg(kNoticeSnoozeMinutes)}};
    QStringList entries;
    for (const RungAlarm& rung : alarms) {
        entries << rungAlarmHeading(rung, names) + QLatin1Char('\n') +
                       QString::fromStdString(rung.alarm.message);
    }
    // A blank line parts the alarms, while a single line break ties a message to its heading.
    notice.body = entries.join(QStringLiteral("\n\n"));
    return notice;
}

} // namespace orvant
