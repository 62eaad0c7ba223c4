#include "storage/locale_clock.h"

namespace orvant {

std::int16_t hourModeOf(const QLocale& locale) {
    constexpr std::int16_t kTwelveHours = 0;
    constexpr std::int16_t kTwentyFourHours = -1;
    if (locale.language() == QLocale::C) {
        return kTwelveHours;
    }
    // An AM/PM mark ("a", "ap", "AP") outside the quoted words of the pattern.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
            return kTwelveHours;
        }
    }
    return kTwentyFourHours;
}

} // namespace orvant
