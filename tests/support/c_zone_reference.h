#pragma once
// Local time in a zone of the system's time-zone database, through the C library, for tests that
// hold the engine against an independent source.

#include <ctime>
#include <optional>
#include <string>

class ScopedZone {
public:
    // Points TZ at `zone` ("Europe/Berlin"); the destructor puts the previous TZ back.
    explicit ScopedZone(const std::string& zone);
    ~ScopedZone();
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

    std::tm localAt(std::time_t t) const;

private:
    std::optional<std::string> previous_;
};

// A zone's offsets over a year in whole hours, by the database's own summer-time flag: its
// standard hour, and its summer hour when it has summer time that year.
struct ZoneHours {
    int standard = 0;
    std::optional<int> summer;
};
ZoneHours zoneHoursIn(const std::string& zone, int year);

// Whether the database holds `zone`; the C library silently falls back to GMT for a zone it
// cannot find.
bool zoneDatabaseHas(const std::string& zone);
// Where the database is looked for.
std::string zoneDatabaseDir();
