#include "core/zone_law.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace orvant {

namespace {

// The zone is read a week at a time, then to the second where the offset differs. Every zone of
// the database keeps each offset for weeks (the shortest, Casablanca's Ramadan, over a month),
// and a week's step reads ten years of a zone quickly.
constexpr std::int64_t kProbeStep = 7 * 86400;

// Points TZ at a zone file for its lifetime and puts the previous value back.
class TemporaryZone {
public:
    explicit TemporaryZone(const std::string& path) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", (":" + path).c_str(), 1);
        tzset();
    }
    ~TemporaryZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TemporaryZone(const TemporaryZone&) = delete;
    TemporaryZone& operator=(const TemporaryZone&) = delete;

    int offsetAt(std::int64_t t) const {
        const auto time = static_cast<std::time_t>(t);
        std::tm tm{};
        localtime_r(&time, &tm);
        return static_cast<int>(tm.tm_gmtoff);
    }

private:
    std::optional<std::string> previous_;
};

// The first second in (low, high] with the offset of `high`, given that `low` has another.
std::int64_t changeBetween(const TemporaryZone& zone, std::int64_t low, std::int64_t high) {
    const int after = zone.offsetAt(high);
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        if (zone.offsetAt(mid) == after) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return high;
}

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
        const TemporaryZone zone((std::filesystem::path(dir) / name).string());
        ZoneLaw law{from, to, zone.offsetAt(from), {}};
        int offset = law.offsetAtStart;
        for (std::int64_t t = from; t < to;) {
            const std::int64_t next = std::min(t + kProbeStep, to - 1);
            const int nextOffset = zone.offsetAt(next);
            if (nextOffset != offset) {
                law.transitions.push_back({changeBetween(zone, t, next), offset, nextOffset});
                offset = nextOffset;
            }
            if (next == to - 1) {
                break;
            }
            t = next;
        }
        return law;
    };
}

} // namespace orvant
