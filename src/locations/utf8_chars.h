#pragma once
// Characters of UTF-8 names, for cutting a name after so many characters and for ordering names
// by letter regardless of case.

#include <string>
#include <string_view>

namespace orvant {

// The code points of `text`; a byte that does not start a valid sequence counts as one
// character of its own value.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view chars);

// The capital of a small letter of the Latin, Greek and Cyrillic alphabets; any other character
// unchanged.
char32_t upperCaseOf(char32_t c);

} // namespace orvant
