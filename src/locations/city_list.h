#pragma once
// The city list: the user's catalogue of locations with their offsets and summer-time rules,
// kept in the record-line file "orvant.dat" (a count line, then one line per city).

#include "core/serial_date.h"
#include "storage/atomic_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

inline constexpr const char* kCityListFileName = "orvant.dat";
// The file's count is a 16-bit integer.
inline constexpr std::size_t kMaxCityCount = 32767;

struct CityRecord {
    std::string name;          // UTF-8, as the user typed it
    double standardOffset = 0; // hours to add to GMT outside summer time
    double summerOffset = 0;   // hours to add to GMT in summer time (rule 3 and week rules)
    SerialDate dstStart = 0;   // rule 3: the start day; otherwise the rule code or 0
    SerialDate dstEnd = 0;     // rule 3: the end day; otherwise the rule code or 0
    std::int16_t dstRule = 0;  // a DstRule value
    // The zone of the database the city follows, kept beside the file in "orvant.dat.zones";
    // empty for a hand-made city, which follows its rule.
    std::string zone{};
    friend bool operator==(const CityRecord&, const CityRecord&) = default;
};

using CityList = std::vector<CityRecord>;

struct CityListRead {
    CityList list;     // on failure: the records read completely before it
    std::string error; // empty when the whole file was read
    bool ok() const { return error.empty(); }
};

CityListRead readCityListBytes(std::string_view bytes);
CityListRead readCityListFile(const std::string& path);

std::string cityListFileBytes(const CityList& list);
WriteResult writeCityListFile(const std::string& path, const CityList& list);

// London and New York, created when the file is missing or damaged.
CityList defaultCityList();

} // namespace orvant
