#pragma once
// SerialDate: a date and time as a double counting days since 30 December 1899; the fraction is
// the time of day (one hour = 1/24). All calendar arithmetic goes through <chrono>.

#include <chrono>

namespace orvant {

using SerialDate = double;

inline constexpr double kHour = 1.0 / 24.0;
inline constexpr double kSecond = 1.0 / 86400.0;

// A calendar date and time of day, as shown to the user.
struct CivilDateTime {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// The dates a stored value may hold: a moment of the years 1 to 9999 (0, "no date", among
// them). Anything else in a file is damage.
inline constexpr SerialDate kFirstRealDate = -693593;  // 1 January of the year 1
inline constexpr SerialDate kEndOfRealDates = 2958466; // 1 January 10000
bool isStoredDate(SerialDate date);
// An offset to GMT in hours that a place can have (real ones lie between -12 and +14).
bool isRealOffset(double hours);

SerialDate serialFromDays(std::chrono::sys_days day);
// The day a SerialDate falls on (its integer part, rounded down). Safe for any double: a value
// outside the years 1 to 9999 is taken as the nearest end of them, NaN as the epoch.
std::chrono::sys_days daysFromSerial(SerialDate date);

// A whole day. Days past the end of the month roll into the next one (31 April is 1 May),
// months past 12 into the next year.
SerialDate makeDate(int year, int month, int day);
SerialDate makeDateTime(int year, int month, int day, int hour, int minute, int second);

// Splits a SerialDate, rounded to the nearest second, into its calendar parts; held to the
// years 1 to 9999 as daysFromSerial is.
CivilDateTime splitSerial(SerialDate date);
// The seconds since the epoch that splitSerial splits: rounded and held alike.
long long serialSeconds(SerialDate date);

// 1 = Sunday .. 7 = Saturday.
int weekdayOf(SerialDate date);
int yearOf(SerialDate date);

} // namespace orvant
