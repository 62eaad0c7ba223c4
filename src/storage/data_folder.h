#pragma once
// The data folder as a whole: which names are ORVANT's data files, whether it holds any of them
// (none: a first start), and the temporary files that interrupted saves left behind.

#include <array>
#include <string>
#include <string_view>

namespace orvant {

inline constexpr std::array<const char*, 9> kDataFileNames = {
    "orvant.cfg", "orvant.ini",       "orvant.dat",       "orvant.alm",        "orvant.not",
    "orvant.tmr", "orvant.cfg.zones", "orvant.dat.zones", "orvant.alm.options"};

// True when none of the data files is there (a link, even a dangling one, is there).
bool holdsNoDataFiles(const std::string& directory);

// Whether `name` is a temporary file the atomic writer makes for a data file or a kept damaged
// copy of one (".orvant.cfg.orvant-tmp-XXXXXX", ".orvant.alm.damaged.2.orvant-tmp-XXXXXX").
bool isStaleTemporaryName(std::string_view name);
// Removes such temporary files (regular files only) from `directory`, and for each data file
// there that is a link, the temporaries of its target beside that target; the number removed.
int removeStaleTemporaries(const std::string& directory);

} // namespace orvant
