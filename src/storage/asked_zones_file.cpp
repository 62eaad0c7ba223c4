/*
 * Turns the set of zone names into counted lines and back, refusing a damaged file whole rather
 * than returning part of it.
 */
#include "storage/asked_zones_file.h"

#include "core/zone_law.h"
#include "storage/record_line.h"

namespace orvant {

std::set<std::string> readAskedZonesBytes(std::string_view bytes) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    const int count = in.readInt();
    if (count < 0) {
        throw RecordReadError(ReadProblem::NegativeCount);
    }
    std::set<std::string> zones;
    for (int i = 0; i < count; ++i) {
        std::string zone = in.readString();
        if (!isZoneName(zone)) {
            throw RecordReadError(ReadProblem::NoZoneName, 0, zone);
        }
        // A repeated name merges, so the set can be smaller than the count.
        zones.insert(std::move(zone));
    }
    // A count of 2 before three names fails here instead of silently losing the third.
    if (!in.atEnd()) {
        throw RecordReadError(ReadProblem::MoreLinesThanCount);
    }
    return zones;
}

std::string askedZonesFileBytes(const std::set<std::string>& zones) {
    RecordLineWriter out;
    out.writeLine({static_cast<std::int16_t>(zones.size())});
    for (const std::string& zone : zones) {
        out.writeLine({zone});
    }
    return out.bytes();
}

} // namespace orvant
