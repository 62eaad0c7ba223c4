/*
 * Splits a command line into words in one pass from left to right. The index i already stands
 * behind the character just read, so each branch looks ahead at line[i] and must check for the end
 * first.
 */
#include "accessories/command_split.h"

namespace orvant {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Byte by byte: no byte of a multi-byte UTF-8 character is a blank, quote or backslash.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false; // a word has begun, perhaps an empty one from ''
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i++];
        if (isBlank(c)) {
            if (inWord) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word.
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (i == line.size()) {
                return std::nullopt;
            }
            word += line[i++];
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // Appended to the current word, not pushed: a'b c'd becomes the single word ab cd.
            word += line.substr(i, close - i);
            i = close + 1;
        } else if (c == '"') {
            for (;;) {
                if (i == line.size()) {
                    return std::nullopt;
                }
                const char q = line[i++];
                if (q == '"') {
                    break;
                }
                // Before any other character the backslash stays, so "a\$b" keeps it.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += q;
                }
            }
        } else {
            word += c;
        }
    }
    // The last word has no blank behind it to end it.
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace orvant
