#pragma once
// Setup fields by name, set from the number the configuration file holds for them: 1 or 0 for
// a switch, 0 or -1 for the hour mode and the local clock's time, the number itself otherwise.

#include "program/setup.h"

#include <QString>
#include <cstdint>
#include <map>

namespace orvant::test {

// False when `setup` has no field of that name.
inline bool setSetupField(Setup& setup, const QString& name, int number) {
    static const std::map<QString, bool Setup::*> switches = {
        {"localClockSeconds", &Setup::localClockSeconds},
        {"smallClocks", &Setup::smallClocks},
        {"smallLocalClock", &Setup::smallLocalClock},
        {"autoChange", &Setup::autoChange},
        {"localDstNow", &Setup::localDstNow},
        {"alarmSound", &Setup::alarmSound},
        {"alarmOnTop", &Setup::alarmOnTop},
        {"intervalSound", &Setup::intervalSound},
        {"taskbarTime", &Setup::taskbarTime},
        {"savePositions", &Setup::savePositions},
        {"gmtDisplay", &Setup::gmtDisplay},
        {"mainLocalSeconds", &Setup::mainLocalSeconds},
        {"mainBold", &Setup::mainBold},
        {"clockBold", &Setup::clockBold},
    };
    static const std::map<QString, std::int16_t Setup::*> numbers = {
        {"taskbarSlot", &Setup::taskbarSlot},         {"showInterval", &Setup::showInterval},
        {"mainTimeFormat", &Setup::mainTimeFormat},   {"mainDateFormat", &Setup::mainDateFormat},
        {"clockTimeFormat", &Setup::clockTimeFormat}, {"clockDateFormat", &Setup::clockDateFormat},
    };
    if (const auto s = switches.find(name); s != switches.end()) {
        setup.*(s->second) = number == 1;
    } else if (const auto n = numbers.find(name); n != numbers.end()) {
        setup.*(n->second) = static_cast<std::int16_t>(number);
    } else if (name == QLatin1String("hourMode")) {
        setup.hourMode = number == 0 ? HourClock::Twelve : HourClock::TwentyFour;
    } else if (name == QLatin1String("localClockTime")) {
        setup.localClockTime = number == 0 ? LocalClockTime::Local : LocalClockTime::Gmt;
    } else {
        return false;
    }
    return true;
}

} // namespace orvant::test
