/*
 * Finds zone files by name and turns them into laws over a stretch of time. A source made by
 * databaseLawSource reads the file's bytes, has parseZoneFile decode them, and lists the changes
 * with the offset before and after each; offsetAt then looks a moment up in that law. Any failure
 * on the way, from a refused name to a malformed file, gives none.
 */
#include "core/zone_law.h"

#include "core/zone_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace orvant {

namespace {

constexpr std::string_view kZoneFileMagic = "TZif";

// Judges the text of the name alone: no absolute path, and no ".." anywhere in it.
bool isInsideZoneDir(const std::string& zone) {
    return !zone.empty() && zone.front() != '/' && zone.find("..") == std::string::npos;
}

// A zone file is small: one open, one fstat and as few reads as its size takes, straight
// into the bytes kept (a first start reads some four hundred of them). At most `limit` bytes;
// none when the name is no regular file or cannot be read. Not blocking: a FIFO in the
// folder is refused by fstat, not waited on.
std::optional<std::string> readZoneBytes(const std::string& zoneDir, const std::string& zone,
                                         std::size_t limit) {
    if (!isInsideZoneDir(zone)) {
        return std::nullopt;
    }
    const std::string path = zoneDir + "/" + zone;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string data(std::min(static_cast<std::size_t>(info.st_size), limit), '\0');
        std::size_t have = 0;
        while (have < data.size()) {
            // One read may bring fewer bytes than asked for, so the loop goes on from what it has;
            // a signal's interruption is tried again.
            const ssize_t got = ::read(fd, data.data() + have, data.size() - have);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            have += static_cast<std::size_t>(got);
        }
        // Cuts off the zero bytes left over when the file ended before the size fstat gave.
        data.resize(have);
        bytes = std::move(data);
    }
    ::close(fd);
    return bytes;
}

} // namespace

int offsetAt(const ZoneLaw& law, std::int64_t t) {
    int offset = law.offsetAtStart;
    for (const ZoneTransition& change : law.transitions) {
        // A change counts from its own second on: at t equal to change.at the new offset holds.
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
    // Runs one past the last character, so that the end closes a part as a slash does.
    // "Europe/Berlin" closes parts at 6 and 13; "Europe/" closes an empty one at 7 and is refused,
    // as are a leading and a double slash.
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
    // An empty TZDIR counts as unset.
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

bool zoneFileExists(const std::string& zoneDir, const std::string& zone) {
    // Reads the first four bytes only; whether the rest can be parsed is not asked.
    const std::optional<std::string> start = readZoneBytes(zoneDir, zone, kZoneFileMagic.size());
    return start && *start == kZoneFileMagic;
}

ZoneLawSource databaseLawSource(std::string zoneDir) {
    // The function owns its copy of the folder name, so it may outlive the caller's string.
    return [dir = std::move(zoneDir)](const std::string& name, std::int64_t from,
                                      std::int64_t to) -> std::optional<ZoneLaw> {
        if (to <= from) {
            return std::nullopt;
        }
        const std::optional<std::string> bytes =
            readZoneBytes(dir, name, std::numeric_limits<std::size_t>::max());
        if (!bytes || !bytes->starts_with(kZoneFileMagic)) {
            return std::nullopt;
        }
        const std::optional<ZoneFile> file = parseZoneFile(*bytes);
        if (!file) {
            return std::nullopt;
        }
        ZoneLaw law{from, to, file->offsetAt(from), {}};
        int offset = law.offsetAtStart;
        for (const ZoneFileChange& change : file->changesIn(from, to)) {
            // Each change starts from the offset the one before left: 3600 at the start, then
            // changes to 7200 and 3600, give 3600 to 7200 and 7200 to 3600.
            law.transitions.push_back({change.at, offset, change.offset});
            offset = change.offset;
        }
        return law;
    };
}

} // namespace orvant
