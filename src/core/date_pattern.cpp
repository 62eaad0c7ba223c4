/*
 * Writes a date and time by a pattern, in one pass from left to right. The serial date is split
 * into its fields once, then each run of a token letter is replaced by its field and other
 * characters are copied. Two things depend on context: "a/p" anywhere makes the hours run to 12,
 * and "mm" means minutes only right after an hour and a colon.
 */
#include "core/date_pattern.h"

#include <algorithm>
#include <array>

namespace orvant {

namespace {

using namespace std::chrono;

// Keeps the last two digits only: 7 gives "07", 123 gives "23".
void appendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

// How often `c` repeats from `i` on, at most `limit` times: the longest token of that letter.
std::size_t runLength(std::string_view pattern, std::size_t i, char c, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && i + n < pattern.size() && pattern[i + n] == c) {
        ++n;
    }
    return n;
}

} // namespace

std::string formatSerial(SerialDate date, std::string_view pattern) {
    static const DateNames english;
    return formatSerial(date, pattern, english);
}

std::string formatSerial(SerialDate date, std::string_view pattern, const DateNames& names) {
    // Rounded first, so that 23:59:59.6 shows the next day's date and weekday.
    const CivilDateTime t = splitSerial(date);
    // c_encoding() counts from Sunday as 0, the order DateNames::weekdays must keep.
    const unsigned weekdayIndex = weekday{sys_days{year{t.year} / t.month / t.day}}.c_encoding();
    // Searched for ahead of the loop, since the hour usually stands before the "a/p" that changes
    // it.
    const bool twelveHour = pattern.find("a/p") != std::string_view::npos;
    // 0 and 12 both give 12, and 13 gives 1.
    const int hour = twelveHour ? (t.hour % 12 == 0 ? 12 : t.hour % 12) : t.hour;

    std::string out;
    out.reserve(pattern.size() + 8);
    // Where the latest hour token ended, to read "h:mm" as minutes.
    std::size_t hourTokenEnd = std::string_view::npos;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // At most three letters make a token, so "dddd" is read as "ddd" and then "d".
        const std::size_t n = runLength(pattern, i, c, 3);
        bool isHourToken = false;
        std::size_t length = n;
        if (c == 'd') {
            if (n == 3) {
                out += names.weekdays[weekdayIndex];
            } else if (n == 2) {
                appendTwoDigits(out, t.day);
            } else {
                out += std::to_string(t.day);
            }
        } else if (c == 'm' && n == 3) {
            out += names.months[static_cast<std::size_t>(t.month - 1)];
        } else if (c == 'm' && n == 2) {
            // In "hh:mm" the hour token ends at 2, where the colon is, and "mm" starts at 3:
            // minutes. In "dd:mm" no hour came before, so it is the month.
            const bool minutes = hourTokenEnd != std::string_view::npos && i == hourTokenEnd + 1 &&
                                 pattern[hourTokenEnd] == ':';
            appendTwoDigits(out, minutes ? t.minute : t.month);
        } else if (c == 'y' && n >= 2) {
            length = 2;
            // Adding 100 keeps a negative year's remainder in range: -1 gives 99.
            appendTwoDigits(out, (t.year % 100 + 100) % 100);
        } else if (c == 'h') {
            length = std::min<std::size_t>(n, 2);
            if (length == 2) {
                appendTwoDigits(out, hour);
            } else {
                out += std::to_string(hour);
            }
            isHourToken = true;
        } else if (c == 's' && n >= 2) {
            length = 2;
            appendTwoDigits(out, t.second);
        } else if (pattern.substr(i, 3) == "a/p") {
            length = 3;
            out += t.hour < 12 ? 'a' : 'p';
        } else {
            // Any other character, a lone "m", "y" or "s" among them, stands for itself.
            out += c;
            ++i;
            // Skips the reset at the loop's end, so hourTokenEnd survives the colon between "h"
            // and "mm".
            continue;
        }
        i += length;
        // A token other than an hour clears the mark, so in "h:mm:mm" the second "mm" is the
        // month.
        hourTokenEnd = isHourToken ? i : std::string_view::npos;
    }
    return out;
}

} // namespace orvant
