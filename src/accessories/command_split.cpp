#include "accessories/command_split.h"

#include <array>

namespace orvant {

namespace {

// The code point starting at `i` and its length in bytes; a malformed byte stands for itself.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    length = 1;
    if (b0 < 0x80) {
        return b0;
    }
    const std::size_t need = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
    if (need == 1 || i + need > s.size()) {
        return b0;
    }
    char32_t c = b0 & (0x3F >> (need - 1));
    for (std::size_t k = 1; k < need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    length = need;
    return c;
}

// The characters Unicode counts as white space, as the platform's splitting does.
bool isSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) {
        return true;
    }
    if (c >= 0x2000 && c <= 0x200A) {
        return true;
    }
    constexpr std::array<char32_t, 5> kOthers{0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const char32_t other : kOthers) {
        if (c == other) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    int quoteCount = 0;
    bool inQuote = false;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t length = 1;
        const char32_t c = decodeAt(line, i, length);
        const std::string_view bytes = line.substr(i, length);
        i += length;
        if (c == U'"') {
            if (++quoteCount == 3) {
                quoteCount = 0;
                word += '"';
            }
            continue;
        }
        if (quoteCount != 0) {
            if (quoteCount == 1) {
                inQuote = !inQuote;
            }
            quoteCount = 0;
        }
        if (!inQuote && isSpace(c)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += bytes;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace orvant
