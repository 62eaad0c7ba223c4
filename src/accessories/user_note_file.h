#pragma once
// The user note file "orvant.not": the note as one record line `"text"` CR LF, written raw.
// The reader does not parse the line: it drops the line end and the two characters around the
// text, so quotes and line breaks inside the note need no escaping.

#include <optional>
#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kNoteFileName = "orvant.not";
// Shown instead of a note when the file holds none; its line breaks are LF CR.
inline constexpr std::string_view kNoteNotFoundText =
    "  ORVANT.NOT User Note File not found !  \n\r\n\r  Insert Informations and save New Text  ";

// The note in the file's bytes, decoded as the other data files are, its line breaks as '\n';
// nullopt when the file holds no note (fewer than two bytes besides the line end).
std::optional<std::string> noteFromFileBytes(std::string_view bytes);
// The text with every line break as '\n': CR LF, LF CR and a lone CR or LF are one each.
std::string withNewlines(std::string_view text);
// The file's bytes for a note whose line breaks are '\n': each becomes CR LF.
std::string noteFileBytes(std::string_view note);

} // namespace orvant
