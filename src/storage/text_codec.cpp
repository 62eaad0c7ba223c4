#include "storage/text_codec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orvant {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252. The five bytes the code page leaves undefined
// keep their own value, as the system's conversion does.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view kStoredQuote = "\xEF\xBC\x82";     // U+FF02
constexpr std::string_view kStoredLineBreak = "\xE2\x80\xA8"; // U+2028

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        // Text is nearly all ASCII: eight bytes at a time while none has its high bit set.
        constexpr std::uint64_t kHighBits = 0x8080808080808080;
        std::uint64_t eight = 0;
        while (n - i >= sizeof eight &&
               (std::memcpy(&eight, bytes.data() + i, sizeof eight), (eight & kHighBits) == 0)) {
            i += sizeof eight;
        }
        if (i == n) {
            break;
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            cp = c & 0x1F;
            minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            cp = c & 0x0F;
            minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            cp = c & 0x07;
            minimum = 0x10000;
        } else {
            return false; // stray continuation byte, overlong lead byte or beyond U+10FFFF
        }
        if (n - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuation(next)) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return bytes;
}

std::string decodeFileText(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c <= 0x9F) {
            appendUtf8(out, kCp1252High[c - 0x80]);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string escapeRecordString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscapedRecordString(out, text);
    return out;
}

void appendEscapedRecordString(std::string& out, std::string_view text) {
    // The runs between the three bytes that are stored otherwise are copied whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\r' && c != '\n') {
            continue;
        }
        out.append(text, run, i - run);
        if (c == '"') {
            out += kStoredQuote;
        } else {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += kStoredLineBreak;
        }
        run = i + 1;
    }
    out.append(text, run);
}

std::string unescapeRecordString(std::string_view stored) {
    // Only three lead bytes can begin something to map: the first bytes of the two stored
    // characters and a raw CR. The runs between them are copied whole.
    std::string out;
    out.reserve(stored.size());
    const char* const end = stored.data() + stored.size();
    const char* run = stored.data();
    const char* p = run;
    while (p != end) {
        const char c = *p;
        if (c != '\xEF' && c != '\xE2' && c != '\r') {
            ++p;
            continue;
        }
        const std::string_view rest(p, static_cast<std::size_t>(end - p));
        std::size_t taken = 0;
        char mapped = '\n';
        if (c == '\r') {
            // A raw line break can only come from a file written elsewhere; it reads as '\n' too.
            taken = rest.size() > 1 && rest[1] == '\n' ? 2 : 1;
        } else if (rest.starts_with(kStoredQuote)) {
            taken = kStoredQuote.size();
            mapped = '"';
        } else if (rest.starts_with(kStoredLineBreak)) {
            taken = kStoredLineBreak.size();
        } else {
            ++p;
            continue;
        }
        out.append(run, p);
        out += mapped;
        p += taken;
        run = p;
    }
    out.append(run, end);
    return out;
}

} // namespace orvant
