/*
 * Switches the whole process to one zone through TZ while a ScopedZone lives, then restores the
 * former value or its absence; guards that overlap must therefore end in reverse order.
 */
#include "zone_time.h"

#include <cstdlib>
#include <filesystem>

ScopedZone::ScopedZone(const std::string& zone) {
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
    // With the error code passed in, a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(std::filesystem::path(zoneDatabaseDir()) / zone, error);
}
