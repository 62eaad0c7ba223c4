#include "storage/record_line.h"

#include "core/serial_date.h"
#include "storage/data_file_read.h"
#include "storage/text_codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace orvant {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string shown(std::string_view item) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    out += item.substr(0, kShown);
    if (item.size() > kShown) {
        out += "...";
    }
    return out + "\"";
}

// Nearly every number in the files is a short decimal ("-5", "5.5", "46376.2916666667"). With
// at most 15 significant digits and 22 after the point, both the digits and the power of ten
// are exact doubles, so one division rounds as correctly as the general parser does, whose
// code is then never paged in. Anything else is left to the general parser.
std::optional<double> shortDecimal(std::string_view item) {
    static constexpr std::array<double, 23> kPowersOfTen{
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = !item.empty() && item.front() == '-';
    std::uint64_t digits = 0;
    int significant = 0;
    std::size_t afterPoint = 0;
    bool point = false;
    bool anyDigit = false;
    for (const char c : item.substr(negative ? 1 : 0)) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        anyDigit = true;
        if ((digits != 0 || c != '0') && ++significant > 15) {
            return std::nullopt;
        }
        if (point && ++afterPoint >= kPowersOfTen.size()) {
            return std::nullopt;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    const double value = static_cast<double>(digits) / kPowersOfTen[afterPoint];
    return negative ? -value : value;
}

// A decimal number as the files hold it: optional minus, digits with an optional point (either
// side may be empty), optional exponent. Infinities and NaN are not numbers here.
std::optional<double> parseNumber(std::string_view item) {
    if (item.empty()) {
        return std::nullopt;
    }
    if (const std::optional<double> value = shortDecimal(item)) {
        return value;
    }
    double value = 0;
    const char* end = item.data() + item.size();
    const auto [ptr, ec] = std::from_chars(item.data(), end, value, std::chars_format::general);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Half-way cases go to the even neighbour, as the system's integer conversion does.
double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) {
        return floor;
    }
    if (fraction > 0.5) {
        return floor + 1;
    }
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

} // namespace

RecordLineReader::RecordLineReader(std::string text) : text_(std::move(text)) {}

RecordLineReader RecordLineReader::fromFile(const std::string& path) {
    const ReadResult file = readDataFileBytes(path);
    if (!file.ok) {
        throw RecordReadError({ReadProblem::FileUnreadable, 0, path, file.reason});
    }
    return fromBytes(file.bytes);
}

RecordLineReader RecordLineReader::fromBytes(std::string_view bytes) {
    return RecordLineReader(decodeFileText(bytes));
}

bool RecordLineReader::atEnd() const {
    // Empty lines after the last item hold nothing: a file saved by hand with one more line end
    // is not damaged for it.
    std::size_t p = pos_;
    while (p < text_.size() && (isBlank(text_[p]) || isLineEnd(text_[p]))) {
        ++p;
    }
    return p >= text_.size();
}

std::string_view RecordLineReader::nextItem(bool& quoted) {
    const std::size_t size = text_.size();
    while (pos_ < size && isBlank(text_[pos_])) {
        ++pos_;
    }
    if (pos_ >= size) {
        throw RecordReadError(ReadProblem::EndsBeforeItem, static_cast<long long>(itemsRead_ + 1));
    }
    const std::string_view all(text_);
    std::string_view item;
    quoted = text_[pos_] == '"';
    if (quoted) {
        const std::size_t start = pos_ + 1;
        std::size_t close = all.find('"', start);
        if (close == std::string_view::npos) {
            close = size; // an unclosed string runs to the end of the file
        }
        item = all.substr(start, close - start);
        pos_ = close < size ? close + 1 : size;
        // Whatever stands between the closing quote and the item's end is not part of it.
        while (pos_ < size && text_[pos_] != ',' && !isLineEnd(text_[pos_])) {
            ++pos_;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && text_[pos_] != ',' && !isLineEnd(text_[pos_])) {
            ++pos_;
        }
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) {
            --end;
        }
        item = all.substr(start, end - start);
    }
    if (pos_ < size) {
        const char ender = text_[pos_++];
        if (ender == '\r' && pos_ < size && text_[pos_] == '\n') {
            ++pos_;
        }
    }
    ++itemsRead_;
    return item;
}

std::string RecordLineReader::readString() {
    bool isQuoted = false;
    return unescapeRecordString(nextItem(isQuoted));
}

double RecordLineReader::readDouble() {
    bool isQuoted = false;
    const std::string_view item = nextItem(isQuoted);
    const auto value = isQuoted ? std::nullopt : parseNumber(item);
    if (!value) {
        throw RecordReadError(ReadProblem::ItemNotANumber, itemNumber(), shown(item));
    }
    return *value;
}

double RecordLineReader::readOffset() {
    const double value = readDouble();
    if (!isRealOffset(value)) {
        throw RecordReadError(ReadProblem::ItemNotAnOffset, itemNumber(), std::to_string(value));
    }
    return value;
}

double RecordLineReader::readDate() {
    const double value = readDouble();
    if (!isStoredDate(value)) {
        throw RecordReadError(ReadProblem::ItemNotADate, itemNumber(), std::to_string(value));
    }
    return value;
}

std::int16_t RecordLineReader::readInt() {
    bool isQuoted = false;
    const std::string_view item = nextItem(isQuoted);
    const auto value = isQuoted ? std::nullopt : parseNumber(item);
    if (!value) {
        throw RecordReadError(ReadProblem::ItemNotANumber, itemNumber(), shown(item));
    }
    const double rounded = roundHalfEven(*value);
    if (rounded < -32768.0 || rounded > 32767.0) {
        throw RecordReadError(ReadProblem::ItemOutOf16Bits, itemNumber(), shown(item));
    }
    return static_cast<std::int16_t>(rounded);
}

void RecordLineWriter::separate() {
    if (inLine_) {
        bytes_ += ',';
    }
    inLine_ = true;
}

void RecordLineWriter::writeString(std::string_view text) {
    separate();
    bytes_ += '"';
    appendEscapedRecordString(bytes_, text);
    bytes_ += '"';
}

void RecordLineWriter::writeInt(std::int16_t value) {
    separate();
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    bytes_.append(buffer, result.ptr);
}

void RecordLineWriter::writeDouble(double value) {
    separate();
    // No reader takes an infinity or NaN back; such a value is never a valid setting.
    if (!std::isfinite(value)) {
        value = 0;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::replace(buffer, result.ptr, 'e', 'E');
    bytes_.append(buffer, result.ptr);
}

void RecordLineWriter::endLine() {
    bytes_ += "\r\n";
    inLine_ = false;
}

void RecordLineWriter::writeLine(const std::vector<RecordItem>& items) {
    for (const RecordItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            writeString(*text);
        } else if (const auto* integer = std::get_if<std::int16_t>(&item)) {
            writeInt(*integer);
        } else {
            writeDouble(std::get<double>(item));
        }
    }
    endLine();
}

} // namespace orvant
