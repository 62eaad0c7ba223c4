#pragma once
// What the zone database says a place's clock shows at a GMT moment, in the texts of a main
// window row or clock ("dd mmm  hh:mm") and of the header: the independent reference for the
// times the program shows.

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

namespace detail {
inline const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline const char* const kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

inline QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

inline QString clockText(const QTime& t, bool seconds) {
    return two(t.hour()) + ':' + two(t.minute()) + (seconds ? ':' + two(t.second()) : QString());
}
} // namespace detail

// Rounded to the second first, as the program's texts are.
inline QDateTime shownZoneTimeAt(const QByteArray& zone, SerialDate gmt) {
    return zoneTimeAt(zone, gmt).addMSecs(500);
}

// "dd mmm  hh:mm", or with seconds "dd mmm  hh:mm:ss": a row's or a clock's text.
inline QString rowTextAt(const QByteArray& zone, SerialDate gmt, bool seconds = false) {
    const QDateTime t = shownZoneTimeAt(zone, gmt);
    return detail::two(t.date().day()) + ' ' + detail::kMonths[t.date().month() - 1] + "  " +
           detail::clockText(t.time(), seconds);
}

// "dd mmm yy   hh:mm:ss": the header's date and time with seconds.
inline QString headerTextAt(const QByteArray& zone, SerialDate gmt) {
    const QDateTime t = shownZoneTimeAt(zone, gmt);
    return detail::two(t.date().day()) + ' ' + detail::kMonths[t.date().month() - 1] + ' ' +
           detail::two(t.date().year() % 100) + "   " + detail::clockText(t.time(), true);
}

// "Mon".."Sun".
inline QString weekdayAt(const QByteArray& zone, SerialDate gmt) {
    return QString::fromLatin1(
        detail::kWeekdays[shownZoneTimeAt(zone, gmt).date().dayOfWeek() - 1]);
}

// The zone's UTC offset at a GMT moment, hours.
inline double zoneOffsetAt(const QByteArray& zone, SerialDate gmt) {
    return zoneTimeAt(zone, gmt).offsetFromUtc() / 3600.0;
}

} // namespace orvant::test
