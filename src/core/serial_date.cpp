#include "core/serial_date.h"

#include <algorithm>
#include <cmath>

namespace orvant {

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
constexpr long long kSecondsPerDay = 86400;
constexpr double kFirstDay = kFirstRealDate;
constexpr double kLastDay = kEndOfRealDates - 1;
constexpr double kLargestOffset = 24;

// A date held to the days of the years 1 to 9999, so that no conversion below overflows.
SerialDate heldToCalendar(SerialDate date) {
    if (std::isnan(date)) {
        return 0;
    }
    return std::clamp(date, kFirstDay, kLastDay + 1 - 1.0 / kSecondsPerDay);
}

} // namespace

bool isStoredDate(SerialDate date) {
    return date >= kFirstRealDate && date < kEndOfRealDates;
}

bool isRealOffset(double hours) {
    return hours >= -kLargestOffset && hours <= kLargestOffset;
}

SerialDate serialFromDays(sys_days day) {
    return static_cast<SerialDate>((day - kEpoch).count());
}

sys_days daysFromSerial(SerialDate date) {
    return kEpoch + days{static_cast<days::rep>(std::floor(heldToCalendar(date)))};
}

SerialDate makeDate(int y, int m, int d) {
    // Month arithmetic on year_month carries surplus months into the year; the day is then
    // added as a day count so that days past the month's end roll into the following month.
    const year_month first = year{y} / January + months{m - 1};
    return serialFromDays(sys_days{first / 1} + days{d - 1});
}

SerialDate makeDateTime(int y, int m, int d, int hour, int minute, int second) {
    return makeDate(y, m, d) +
           static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
}

long long serialSeconds(SerialDate date) {
    return std::llround(heldToCalendar(date) * kSecondsPerDay);
}

CivilDateTime splitSerial(SerialDate date) {
    const long long total = serialSeconds(date);
    // Floor division, so that the time of day is never negative.
    long long dayCount = total / kSecondsPerDay;
    long long secondOfDay = total % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --dayCount;
    }
    const year_month_day ymd{kEpoch + days{dayCount}};
    CivilDateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    return t;
}

int weekdayOf(SerialDate date) {
    return static_cast<int>(weekday{daysFromSerial(date)}.c_encoding()) + 1;
}

int yearOf(SerialDate date) {
    return static_cast<int>(year_month_day{daysFromSerial(date)}.year());
}

} // namespace orvant
