#pragma once
// A command line split into the program and its arguments as a POSIX shell splits words, with
// no expansion and no shell: blanks (space, tab, line end) separate words; a backslash outside
// quotes takes the next character as it is; single quotes keep everything up to the next single
// quote; double quotes keep everything up to the next unescaped double quote, where a backslash
// only escapes a double quote or a backslash. Quoted parts join the word around them, and ''
// or "" is an empty word. $, *, ;, |, <, > and the like are plain characters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

// UTF-8 in and out. Nothing when a quote is not closed or the line ends in a lone backslash.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view commandLine);

} // namespace orvant
