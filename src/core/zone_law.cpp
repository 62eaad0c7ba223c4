#include "core/zone_law.h"

#include "core/zone_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvant {

namespace {

bool startsLikeZoneFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::string_view(magic, 4) == "TZif";
}

} // namespace

int offsetAt(const ZoneLaw& law, std::int64_t t) {
    int offset = law.offsetAtStart;
    for (const ZoneTransition& change : law.transitions) {
        if (change.at > t) {
            break;
        }
        offset = change.after;
    }
    return offset;
}

bool isZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64) {
        return false;
    }
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            if (part.empty()) {
                return false;
            }
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

std::string systemZoneDir() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

bool zoneFileExists(const std::string& zoneDir, const std::string& zone) {
    if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) {
        return false;
    }
    const std::filesystem::path path = std::filesystem::path(zoneDir) / zone;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && startsLikeZoneFile(path);
}

ZoneLawSource databaseLawSource(std::string zoneDir) {
    return [dir = std::move(zoneDir)](const std::string& name, std::int64_t from,
                                      std::int64_t to) -> std::optional<ZoneLaw> {
        if (!zoneFileExists(dir, name) || to <= from) {
            return std::nullopt;
        }
        std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const std::optional<ZoneFile> file = parseZoneFile(bytes);
        if (!file) {
            return std::nullopt;
        }
        ZoneLaw law{from, to, file->offsetAt(from), {}};
        int offset = law.offsetAtStart;
        for (const ZoneFileChange& change : file->changesIn(from, to)) {
            law.transitions.push_back({change.at, offset, change.offset});
            offset = change.offset;
        }
        return law;
    };
}

} // namespace orvant
