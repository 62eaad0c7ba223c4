#pragma once
// A zone's offsets to GMT over a stretch of time, as the computer's zone database states them:
// the offset at the start and every change after it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

struct ZoneTransition {
    std::int64_t at = 0; // seconds since 1970 (GMT)
    int before = 0;      // seconds east of GMT
    int after = 0;
    friend bool operator==(const ZoneTransition&, const ZoneTransition&) = default;
};

struct ZoneLaw {
    std::int64_t from = 0; // the stretch of time covered, [from, to)
    std::int64_t to = 0;
    int offsetAtStart = 0;
    std::vector<ZoneTransition> transitions; // in time order
};

// The offset in effect at `t` (inside the stretch the law covers).
int offsetAt(const ZoneLaw& law, std::int64_t t);

// Reads a zone's law over [from, to); none when the database has no such zone.
using ZoneLawSource = std::function<std::optional<ZoneLaw>(const std::string& zone,
                                                           std::int64_t from, std::int64_t to)>;

// Whether `name` can be the name of a zone of the database ("Europe/Berlin", "Etc/GMT+5"):
// letters, digits and "_-+" in parts between single slashes, at most 64 bytes: no name that
// could leave the zone folder. A file holding anything else is damaged.
bool isZoneName(std::string_view name);

// The zone folder of the computer: TZDIR when set, else /usr/share/zoneinfo.
std::string systemZoneDir();

// Whether `zone` names a zone file under `zoneDir` (the C library silently takes GMT for a name
// it cannot read).
bool zoneFileExists(const std::string& zoneDir, const std::string& zone);

// The law as the zone files under `zoneDir` state it: their listed changes, then the rule each
// ends with. Reads the file at each call and touches no global state.
ZoneLawSource databaseLawSource(std::string zoneDir);

} // namespace orvant
