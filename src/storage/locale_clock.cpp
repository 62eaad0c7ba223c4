#include "storage/locale_clock.h"

namespace orvant {

HourClock hourModeOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return HourClock::Twelve;
    }
    // An AM/PM mark ("a", "ap", "AP") outside the quoted words of the pattern.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
            return HourClock::Twelve;
        }
    }
    return HourClock::TwentyFour;
}

} // namespace orvant
