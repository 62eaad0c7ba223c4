/*
 * Decodes a compiled zone file from memory and answers which offset holds at a moment and which
 * changes fall in a stretch. parseZoneFile walks the bytes once, front to back: header, data
 * block, and for version 2 and later a second header and block with 64-bit times, then the footer
 * rule. It checks a block's whole size before reading any of it, and returns none on the first
 * inconsistency. offsetAt and changesIn then join the listed changes and the rule, the rule taking
 * over at the last listed change.
 */
#include "core/zone_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvant {

namespace {

struct Counts {
    std::uint32_t isUt = 0, isStd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

// A read position over the bytes, which must outlive it. Reads and skips check no bounds: the
// caller asks has() first for all it will take. That also keeps pos_ within the data, without
// which the subtraction in has() would wrap round.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool has(std::size_t n) const { return data_.size() - pos_ >= n; }
    std::size_t pos() const { return pos_; }
    void skip(std::size_t n) { pos_ += n; }
    std::uint8_t u8() { return static_cast<std::uint8_t>(data_[pos_++]); }
    // Big-endian, as the file has them; loaded whole (a file lists hundreds of times).
    std::uint32_t u32() { return bigEndian<std::uint32_t>(); }
    std::int64_t s64() { return static_cast<std::int64_t>(bigEndian<std::uint64_t>()); }
    std::string_view rest() const { return data_.substr(pos_); }

private:
    template <typename T> T bigEndian() {
        T v;
        // Copied rather than cast, since a number in the file may start at any address.
        std::memcpy(&v, data_.data() + pos_, sizeof v);
        pos_ += sizeof v;
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof v == 4) {
                v = __builtin_bswap32(v);
            } else {
                v = __builtin_bswap64(v);
            }
        }
        return v;
    }

    std::string_view data_;
    std::size_t pos_ = 0;
};

// The header: "TZif", the version, fifteen reserved bytes and six counts.
std::optional<Counts> header(Bytes& in, char& version) {
    if (!in.has(44) || in.rest().substr(0, 4) != "TZif") {
        return std::nullopt;
    }
    in.skip(4);
    version = static_cast<char>(in.u8());
    in.skip(15);
    Counts c;
    c.isUt = in.u32();
    c.isStd = in.u32();
    c.leap = in.u32();
    c.time = in.u32();
    c.type = in.u32();
    c.chars = in.u32();
    return c;
}

// Bytes of the data block after a header. A change takes its time and a one-byte type index, a
// type six bytes, a leap second its time and four bytes more. Two changes, two types and 8
// characters make 2 * 5 + 12 + 8 = 30 bytes with 32-bit times, 38 with 64-bit ones.
std::size_t blockSize(const Counts& c, std::size_t timeSize) {
    return std::size_t(c.time) * (timeSize + 1) + std::size_t(c.type) * 6 + c.chars +
           std::size_t(c.leap) * (timeSize + 4) + c.isStd + c.isUt;
}

} // namespace

std::optional<ZoneFile> parseZoneFile(std::string_view bytes) {
    Bytes in(bytes);
    char version = 0;
    std::optional<Counts> counts = header(in, version);
    if (!counts) {
        return std::nullopt;
    }
    std::size_t timeSize = 4;
    if (version >= '2') {
        // The 32-bit block is for old readers; the 64-bit one after it says it all.
        if (!in.has(blockSize(*counts, 4))) {
            return std::nullopt;
        }
        in.skip(blockSize(*counts, 4));
        counts = header(in, version);
        if (!counts) {
            return std::nullopt;
        }
        timeSize = 8;
    }
    const Counts& c = *counts;
    // At least one type is needed, as offsets[0] is read below. The size check also comes before
    // the vectors are made, so that their lengths are bounded by the bytes really there.
    if (c.type == 0 || !in.has(blockSize(c, timeSize))) {
        return std::nullopt;
    }
    std::vector<std::int64_t> times(c.time);
    for (std::int64_t& t : times) {
        // The signed cast keeps times before 1970 negative.
        t = timeSize == 8 ? in.s64() : static_cast<std::int32_t>(in.u32());
    }
    std::vector<std::uint8_t> typeOf(c.time);
    for (std::uint8_t& type : typeOf) {
        type = in.u8();
        // The index is used on offsets below without another check.
        if (type >= c.type) {
            return std::nullopt;
        }
    }
    std::vector<int> offsets(c.type);
    for (int& offset : offsets) {
        offset = static_cast<std::int32_t>(in.u32());
        in.skip(2); // summer-time flag and abbreviation
    }
    // Passes the rest of the block, so that the footer is next.
    in.skip(c.chars + std::size_t(c.leap) * (timeSize + 4) + c.isStd + c.isUt);

    ZoneFile file;
    file.offsetBefore = offsets[0];
    file.changes.reserve(c.time);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Times must strictly rise: the binary search in offsetAt relies on it.
        if (i > 0 && times[i] <= times[i - 1]) {
            return std::nullopt;
        }
        file.changes.push_back({times[i], offsets[typeOf[i]]});
    }
    if (timeSize == 8) {
        // The footer: the rule between two newlines, empty when there is none.
        const std::string_view rest = in.rest();
        if (rest.size() >= 2 && rest.front() == '\n') {
            const std::size_t close = rest.find('\n', 1);
            if (close != std::string_view::npos && close > 1) {
                file.rule = parsePosixZoneRule(rest.substr(1, close - 1));
            }
        }
    }
    return file;
}

int ZoneFile::offsetAt(std::int64_t t) const {
    if (changes.empty()) {
        return rule ? rule->offsetAt(t) : offsetBefore;
    }
    if (t < changes.front().at) {
        return offsetBefore;
    }
    if (rule && t >= changes.back().at) {
        return rule->offsetAt(t);
    }
    // Finds the first change after t; the one before it is in force. With changes at 100 and 200,
    // t = 150 finds 200 and takes 100's offset, as does t = 100. Past the last change with no
    // rule, the last one holds. The checks above ensure that there is one before.
    const auto after = std::upper_bound(
        changes.begin(), changes.end(), t,
        [](std::int64_t moment, const ZoneFileChange& change) { return moment < change.at; });
    return std::prev(after)->offset;
}

std::vector<ZoneFileChange> ZoneFile::changesIn(std::int64_t from, std::int64_t to) const {
    std::vector<ZoneFileChange> result;
    int offset = offsetAt(from);
    const auto add = [&](std::int64_t at, int next) {
        // Drops entries that leave the offset as it was, such as a change of abbreviation alone.
        if (at > from && at < to && next != offset) {
            result.push_back({at, next});
            offset = next;
        }
    };
    for (const ZoneFileChange& change : changes) {
        if (change.at >= to) {
            break;
        }
        add(change.at, change.offset);
    }
    if (rule) {
        // The rule holds from the last listed change on (from the start when none is listed).
        const std::int64_t ruleFrom = changes.empty() ? from : std::max(from, changes.back().at);
        // The rule may give another offset at this moment than the list does. It is then added
        // after the listed one, so that the result ends on what offsetAt answers.
        if (!changes.empty() && changes.back().at > from && changes.back().at < to) {
            add(changes.back().at, rule->offsetAt(changes.back().at));
        }
        for (const PosixZoneRule::Instant& change : rule->changesIn(ruleFrom, to)) {
            add(change.at, change.offset);
        }
    }
    return result;
}

} // namespace orvant
