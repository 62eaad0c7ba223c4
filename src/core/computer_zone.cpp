#include "core/computer_zone.h"

#include "core/zone_law.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvant {

namespace {

// A zone name from a TZ value or a path: the part after ".../zoneinfo/" (without the "posix/"
// or "right/" variants), or the value itself.
std::string zonePart(std::string value) {
    if (!value.empty() && value.front() == ':') {
        value.erase(0, 1);
    }
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) {
        value.pop_back();
    }
    const std::size_t folder = value.rfind("zoneinfo/");
    if (folder != std::string::npos) {
        value.erase(0, folder + 9);
    }
    for (const char* variant : {"posix/", "right/"}) {
        if (value.starts_with(variant)) {
            value.erase(0, std::char_traits<char>::length(variant));
        }
    }
    return value;
}

std::string fileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string zoneNameFrom(const std::string& zoneDir, const char* tz,
                         const std::string& localtimeTarget, const std::string& timezoneText) {
    if (tz != nullptr) {
        // A TZ that names no zone file (a rule written out, say) is not a zone of the list.
        const std::string zone = zonePart(tz);
        return zoneFileExists(zoneDir, zone) ? zone : std::string();
    }
    for (const std::string& candidate : {zonePart(localtimeTarget), zonePart(timezoneText)}) {
        if (zoneFileExists(zoneDir, candidate)) {
            return candidate;
        }
    }
    return {};
}

std::string computerZoneName(const std::string& zoneDir) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
    return zoneNameFrom(zoneDir, std::getenv("TZ"), error ? std::string() : target.string(),
                        fileText("/etc/timezone"));
}

} // namespace orvant
