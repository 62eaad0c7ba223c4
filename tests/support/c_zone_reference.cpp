/*
 * Asks the C library for local time by pointing TZ at a zone while a ScopedZone lives. TZ belongs
 * to the whole process, so scopes must end in reverse order and no other thread may use the
 * environment meanwhile.
 */
#include "support/c_zone_reference.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

ScopedZone::ScopedZone(const std::string& zone) {
    // The old value is copied before setenv can replace it. An unset TZ leaves previous_ empty, so
    // the destructor unsets it again.
    if (const char* old = std::getenv("TZ")) {
        previous_ = old;
    }
    setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
}

ScopedZone::~ScopedZone() {
    if (previous_) {
        setenv("TZ", previous_->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

std::tm ScopedZone::localAt(std::time_t t) const {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string zoneDatabaseDir() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

bool zoneDatabaseHas(const std::string& zone) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(zoneDatabaseDir()) / zone, error);
}

ZoneHours zoneHoursIn(const std::string& zone, int year) {
    using namespace std::chrono;
    const ScopedZone tz(zone);
    const auto first = sys_seconds{sys_days{std::chrono::year{year} / January / 1}} + hours{12};
    const auto last = sys_seconds{sys_days{std::chrono::year{year + 1} / January / 1}};
    ZoneHours found;
    for (auto t = first; t < last; t += days{1}) {
        const std::tm tm = tz.localAt(static_cast<std::time_t>(t.time_since_epoch().count()));
        // Division drops part hours: 19800 seconds, or 5:30, gives 5.
        const int hour = static_cast<int>(tm.tm_gmtoff / 3600);
        if (tm.tm_isdst > 0) {
            found.summer = hour;
        } else {
            found.standard = hour;
        }
    }
    return found;
}
