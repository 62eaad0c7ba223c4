#pragma once
// Reading the digits of a time text, as the time labels do to repaint only what changed.

#include <QString>
#include <QStringView>

namespace orvant {

inline bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number the two digits at `at` make.
inline int twoDigits(QStringView text, qsizetype at) {
    return (text[at].unicode() - '0') * 10 + (text[at + 1].unicode() - '0');
}

// Where the two seconds digits of a time text ("... 09:15:32 a") begin: after the last
// "h:mm:" followed by two digits; -1 when the text shows no seconds.
int secondsPosition(const QString& text);

} // namespace orvant
