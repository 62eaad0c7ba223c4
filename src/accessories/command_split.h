#pragma once
// A command line split into the program and its arguments the way the platform starts it: words
// separated by blanks, a word in double quotes may hold blanks, three double quotes in a row
// stand for one double quote. No shell is involved.

#include <string>
#include <string_view>
#include <vector>

namespace orvant {

std::vector<std::string> splitCommandLine(std::string_view commandLine); // UTF-8

} // namespace orvant
