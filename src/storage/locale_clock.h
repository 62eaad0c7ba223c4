#pragma once
// The 12- or 24-hour clock a user's locale writes its times with, which a first start takes.

#include <QLocale>
#include <cstdint>

namespace orvant {

// -1 (the 24-hour clock) or 0 (the 12-hour clock) for `locale`'s short time format; the
// 12-hour clock, the program's default, for the C locale, which is no one's choice.
std::int16_t hourModeOf(const QLocale& locale);

} // namespace orvant
