#pragma once
// Record-line text files: comma-separated items (quoted strings, 16-bit integers, doubles),
// lines ended by CR LF. Items, not lines, are counted by the readers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvant {

// Raised for a file that cannot be opened, ends before the last item wanted, or holds an item
// that is not a number of the wanted type.
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordLineReader {
public:
    // Reads the whole file at once; throws RecordReadError when it cannot be read.
    static RecordLineReader fromFile(const std::string& path);
    // Reads from bytes already in memory (UTF-8, or Windows-1252 when not valid UTF-8).
    static RecordLineReader fromBytes(std::string_view bytes);

    std::string readString();     // UTF-8
    std::int16_t readInt();       // throws when out of the 16-bit range or not a number
    double readDouble();          // throws when not a number
    bool atEnd() const;           // no item left

private:
    explicit RecordLineReader(std::string text);
    std::string_view nextItem(bool& quoted);
    std::string text_;
    std::size_t pos_ = 0;
};

using RecordItem = std::variant<std::string, std::int16_t, double>;

// Builds the bytes of a record-line file in memory (UTF-8, CR LF); writeFileAtomically puts
// them on disk.
class RecordLineWriter {
public:
    void writeLine(const std::vector<RecordItem>& items);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace orvant
