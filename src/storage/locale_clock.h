#pragma once
// The 12- or 24-hour clock a user's locale writes its times with, which a first start takes.

#include "program/setup.h"

#include <QLocale>

namespace orvant {

// The clock `locale`'s short time format writes; the 12-hour clock, the program's default, for
// the C locale, which is no one's choice.
HourClock hourModeOf(const QLocale& locale);

} // namespace orvant
