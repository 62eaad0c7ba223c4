/*
 * Searches backwards, so the last matching group wins.
 */
#include "widgets/time_text.h"

namespace orvant {

int secondsPosition(const QString& text) {
    // From 4 on there is room for the ":mm:" before the seconds; shorter texts skip the loop.
    for (qsizetype i = text.size() - 2; i >= 4; --i) {
        if (isAsciiDigit(text[i]) && isAsciiDigit(text[i + 1]) && text[i - 1] == QLatin1Char(':') &&
            isAsciiDigit(text[i - 2]) && isAsciiDigit(text[i - 3]) && text[i - 4] == QLatin1Char(':') &&
            twoDigits(text, i) < 60) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace orvant
