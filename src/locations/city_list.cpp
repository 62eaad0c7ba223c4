/*
 * Turns the city list into record lines and back. readFrom parses for both the byte and the file
 * reader, and cityListFileBytes writes the same six fields in the same order, so a change to one
 * needs the same change to the other. A RecordReadError ends up as text in CityListRead::error and
 * does not reach the caller. The zone field has no place in these lines.
 */
#include "locations/city_list.h"

#include "storage/record_line.h"

namespace orvant {

namespace {

CityListRead readFrom(RecordLineReader& reader) {
    CityListRead result;
    try {
        const int count = reader.readInt();
        // A readable list holds at least one city; a count of 0 or less ends the read with an
        // empty list.
        if (count < 1) {
            result.error = "the count of entries is " + std::to_string(count);
            return result;
        }
        result.list.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            CityRecord city;
            city.name = reader.readString();
            city.standardOffset = reader.readOffset();
            city.summerOffset = reader.readOffset();
            city.dstStart = reader.readDate();
            city.dstEnd = reader.readDate();
            city.dstRule = reader.readInt();
            // Added only after all six fields were read, so a failure halfway leaves no partial
            // city in the list.
            result.list.push_back(std::move(city));
        }
        // Records past the count would be lost at the next save without a word: damage.
        if (!reader.atEnd()) {
            result.error = "more records than the count of " + std::to_string(count) + " says";
        }
    } catch (const RecordReadError& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace

CityListRead readCityListBytes(std::string_view bytes) {
    RecordLineReader reader = RecordLineReader::fromBytes(bytes);
    return readFrom(reader);
}

CityListRead readCityListFile(const std::string& path) {
    // This try is for fromFile, since readFrom turns its own read errors into a result.
    try {
        RecordLineReader reader = RecordLineReader::fromFile(path);
        return readFrom(reader);
    } catch (const RecordReadError& e) {
        CityListRead result;
        result.error = e.what();
        return result;
    }
}

std::string cityListFileBytes(const CityList& list) {
    RecordLineWriter writer;
    writer.reserve(16 + list.size() * 48); // a name and five short numbers a line
    // The cast keeps the value only up to kMaxCityCount, so the list must not be longer.
    writer.writeInt(static_cast<std::int16_t>(list.size()));
    writer.endLine();
    for (const CityRecord& city : list) {
        writer.writeString(city.name);
        writer.writeDouble(city.standardOffset);
        writer.writeDouble(city.summerOffset);
        writer.writeDouble(city.dstStart);
        writer.writeDouble(city.dstEnd);
        writer.writeInt(city.dstRule);
        writer.endLine();
    }
    return writer.bytes();
}

WriteResult writeCityListFile(const std::string& path, const CityList& list) {
    return writeFileAtomically(path, cityListFileBytes(list));
}

CityList defaultCityList() {
    return {
        CityRecord{"London", 0, 0, 0, 0, 1},
        CityRecord{"New York", -5, 0, 0, 0, 2},
    };
}

} // namespace orvant
