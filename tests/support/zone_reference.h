#pragma once
// What the zone database says a place's clock shows at a GMT moment, in the text of a main
// window row ("dd mmm  hh:mm"): the independent reference for the times the program shows.

#include "core/serial_date.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cmath>

namespace orvant::test {

inline QDateTime zoneTimeAt(const QByteArray& zone, SerialDate gmt) {
    const qint64 msecs = std::llround((gmt - 25569) * 86400000.0);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toTimeZone(QTimeZone(zone));
}

inline QString rowTextAt(const QByteArray& zone, SerialDate gmt) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounded to the second first, as the program's texts are.
    const QDateTime t = zoneTimeAt(zone, gmt).addMSecs(500);
    return QStringLiteral("%1 %2  %3:%4")
        .arg(t.date().day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[t.date().month() - 1]))
        .arg(t.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'));
}

// The zone's UTC offset at a GMT moment, hours.
inline double zoneOffsetAt(const QByteArray& zone, SerialDate gmt) {
    return zoneTimeAt(zone, gmt).offsetFromUtc() / 3600.0;
}

} // namespace orvant::test
