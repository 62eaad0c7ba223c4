#pragma once
// The layout file "orvant.ini": fixed 16-bit little-endian fields at fixed byte offsets, 188
// bytes. Saving patches the fields into the file's present bytes, so the reserved bytes and
// whatever follows byte 188 of a longer file stay as they were.

#include "program/layout_state.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kLayoutFileName = "orvant.ini";
inline constexpr std::size_t kLayoutFileSize = 188;
// A shorter file counts as missing.
inline constexpr std::size_t kLayoutMinimumSize = 160;

// The layout a missing or damaged file is replaced with, before the windows are arranged.
LayoutState defaultLayout();

// Reads every field from `bytes`; false, and nothing read, when they are shorter than
// kLayoutMinimumSize. A field whose bytes lie beyond the end of a short file keeps its value in
// `layout`. A clock colour outside the palette is taken as that colour's default.
bool readLayoutBytes(std::string_view bytes, LayoutState& layout);

// The file's bytes for `layout`: `existing` (the file as it is, or empty) with every field
// written in place, extended with zero bytes to kLayoutFileSize when shorter.
std::string layoutFileBytes(const LayoutState& layout, std::string existing);

} // namespace orvant
