#pragma once
// Text of the data files: read as UTF-8 when valid, else as Windows-1252; written as UTF-8.
// Strings of record-line files cannot hold a double quote or a line break, so they are stored
// as U+FF02 and U+2028 and mapped back on reading.

#include <string>
#include <string_view>

namespace orvant {

bool isValidUtf8(std::string_view bytes);
// UTF-8 text of `bytes`: the bytes themselves when valid UTF-8, else decoded as Windows-1252;
// a leading UTF-8 byte-order mark is dropped.
std::string decodeFileText(std::string_view bytes);
// The bytes after a leading UTF-8 byte-order mark (editors on Windows start a file with one; it
// is no part of the text), or all of them.
std::string_view withoutByteOrderMark(std::string_view bytes);

// A string item's text as stored: '"' becomes U+FF02, each line break (CR LF, LF or CR) U+2028.
std::string escapeRecordString(std::string_view text);
// The same, appended to `out`.
void appendEscapedRecordString(std::string& out, std::string_view text);
// The reverse: U+FF02 becomes '"', U+2028 becomes '\n' (a raw CR LF or CR from a file written
// elsewhere becomes '\n' as well).
std::string unescapeRecordString(std::string_view stored);

} // namespace orvant
