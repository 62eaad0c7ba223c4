#pragma once
// Which zone of the database the computer's clock shows: the one its own zone settings name.

#include <string>

namespace orvant {

// The zone named by TZ (":Europe/Berlin", "Europe/Berlin" or a path into `zoneDir`), else by
// the target of /etc/localtime, else by /etc/timezone; empty when none names a zone file under
// `zoneDir` (the C library then takes GMT).
std::string computerZoneName(const std::string& zoneDir);

// The same from given settings: `tz` is TZ (null when unset), `localtimeTarget` the link's
// target (empty when it is no link), `timezoneText` the contents of /etc/timezone.
std::string zoneNameFrom(const std::string& zoneDir, const char* tz,
                         const std::string& localtimeTarget, const std::string& timezoneText);

} // namespace orvant
