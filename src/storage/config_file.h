#pragma once
// The configuration file "orvant.cfg": the twenty slots and every setting except window
// positions, 35 record lines of 160 items.

#include "core/slot_table.h"
#include "program/setup.h"
#include "storage/atomic_file.h"
#include "storage/record_line.h"

#include <string>

namespace orvant {

inline constexpr const char* kConfigFileName = "orvant.cfg";

// Reads the file into `slots` (names, offsets, windows, rules, localSlot) and `setup`, storing
// each item the moment it is read. Throws RecordReadError at the first problem; what was read
// before it stays stored. Indexes and colours outside their tables are taken as their defaults,
// format numbers past their choices as the nearest choice.
void readConfigFile(const std::string& path, SlotTable& slots, Setup& setup);
void readConfigBytes(std::string_view bytes, SlotTable& slots, Setup& setup);

// The file's bytes for the current settings.
std::string configFileBytes(const SlotTable& slots, const Setup& setup);

// The colour pair each ColorTable item starts with and returns to.
inline constexpr ColorTable kDefaultColors = {{
    {kBlack, kLightGrey}, // window background
    {kBlack, kLightGrey}, // system-time label
    {kYellow, kDarkBlue}, // row names
    {kGreen, kBlack},     // row times
    {kWhite, kDarkCyan},  // taskbar row name
    {kWhite, kDarkCyan},  // taskbar row time
    {kYellow, kDarkCyan}, // local row name
    {kYellow, kDarkCyan}, // local row time
}};

// The default values of the fields that have defaults; the others are kept.
void applyDefaultSetupFields(SlotTable& slots, Setup& setup);
// Every colour table item to its default pair.
void applyDefaultColors(Setup& setup);

} // namespace orvant
