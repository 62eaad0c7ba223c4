#pragma once
// Record-line text files: comma-separated items (quoted strings, 16-bit integers, doubles),
// lines ended by CR LF. Items, not lines, are counted by the readers.

#include "storage/read_problem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvant {

class RecordLineReader {
public:
    // Reads the whole file at once (see readDataFileBytes); throws RecordReadError when it
    // cannot be read.
    static RecordLineReader fromFile(const std::string& path);
    // Reads from bytes already in memory (UTF-8, or Windows-1252 when not valid UTF-8).
    static RecordLineReader fromBytes(std::string_view bytes);

    std::string readString(); // UTF-8, line breaks as '\n'
    // Throws when not a number or out of the 16-bit range; a fraction rounds half to even.
    std::int16_t readInt();
    double readDouble(); // throws when not a finite number
    // A double that must be an offset to GMT a place can have, or a date of the years 1 to
    // 9999 (0 among them); throws otherwise, as for damage.
    double readOffset();
    double readDate();
    bool atEnd() const; // no item left

private:
    explicit RecordLineReader(std::string text);
    // The next item's text (without its quotes) and whether it was quoted; throws at the end.
    std::string_view nextItem(bool& quoted);
    long long itemNumber() const { return static_cast<long long>(itemsRead_); }
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t itemsRead_ = 0;
};

using RecordItem = std::variant<std::string, std::int16_t, double>;

// Builds the bytes of a record-line file in memory (UTF-8, CR LF); writeFileAtomically puts
// them on disk.
class RecordLineWriter {
public:
    // Strings quoted and escaped, doubles in the shortest form that reads back exactly (an
    // infinity or NaN as 0), then CR LF.
    void writeLine(const std::vector<RecordItem>& items);
    // The same item by item, for long files: nothing is built per line. Each item after the
    // first of its line is preceded by a comma; endLine writes the CR LF.
    void writeString(std::string_view text);
    void writeInt(std::int16_t value);
    void writeDouble(double value);
    void endLine();
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    void separate();
    std::string bytes_;
    bool inLine_ = false;
};

} // namespace orvant
