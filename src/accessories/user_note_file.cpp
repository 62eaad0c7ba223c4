#include "accessories/user_note_file.h"

#include "storage/text_codec.h"

namespace orvant {

std::string withNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        const char partner = c == '\r' ? '\n' : '\r';
        if (i + 1 < text.size() && text[i + 1] == partner) {
            ++i;
        }
        out += '\n';
    }
    return out;
}

std::optional<std::string> noteFromFileBytes(std::string_view bytes) {
    // An editor's byte-order mark stands before the opening quote; it is no part of the line.
    bytes = withoutByteOrderMark(bytes);
    // Everything but the closing line end, then everything but the first and last character
    // (the quotes); a single character left has no text between them. A file whose line end
    // is missing, or is an editor's bare LF, loses no character of the note for it.
    std::string_view line = bytes;
    if (line.ends_with("\r\n")) {
        line.remove_suffix(2);
    } else if (line.ends_with('\n') || line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.size() < 2) {
        return std::nullopt;
    }
    return withNewlines(decodeFileText(line.substr(1, line.size() - 2)));
}

std::string noteFileBytes(std::string_view note) {
    std::string out;
    out.reserve(note.size() + note.size() / 16 + 4);
    out += '"';
    for (const char c : note) {
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    out += "\"\r\n";
    return out;
}

} // namespace orvant
