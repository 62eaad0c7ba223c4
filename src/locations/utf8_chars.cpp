/*
 * Turns UTF-8 bytes into code points and back, and maps small letters to capitals by arithmetic on
 * code ranges, without a locale or any shared state. Decoding never fails: a byte outside a
 * well-formed sequence becomes a character of its own value. Encoding such a character does not
 * restore the byte, since 0xFF is read as U+00FF and written as C3 BF.
 */
#include "locations/utf8_chars.h"

namespace orvant {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot lead a sequence, such as a stray continuation byte, and
        // so marks it as invalid below.
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        }
        // The length is tested before any following byte is read, so a name cut in mid-sequence is
        // not read past its end.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            c = (c << 6) | (byte & 0x3F);
        }
        if (!valid) {
            // Only the lead byte is consumed, so decoding resumes at the very next byte and a
            // valid character there is kept.
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

// Picks the shortest form by range: U+20AC lies below 0x10000 and gives E2 82 AC. The reserved
// size is a lower bound, exact only for ASCII.
std::string encodeUtf8(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t upperCaseOf(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if (c < 0xB5) {
        return c;
    }
    // Latin-1: à..þ except the division sign; ÿ's capital lies in Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A: capital and small letter side by side, the capital first.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // Capitals are even in these ranges, so clearing the lowest bit turns 0x101 into 0x100 and
        // leaves a capital alone.
        return c & ~char32_t{1};
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        // Here capitals are odd, so the parity test is reversed: 0x13A gives 0x139.
        return (c & 1) == 0 ? c - 1 : c;
    }
    // Greek: α..ω, with the final sigma as Σ.
    if (c == 0x3C2) {
        // Must come before the general Greek range, where subtracting 0x20 would give 0x3A2, which
        // is no letter.
        return 0x3A3;
    }
    if (c >= 0x3B1 && c <= 0x3C9) {
        return c - 0x20;
    }
    // Cyrillic: а..я, then ѐ..џ.
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

} // namespace orvant
