#pragma once
// Replacing a data file so that an interrupted save never leaves a damaged one: the bytes go to
// a temporary file in the same directory, are flushed, and the temporary file is renamed over
// the old one. A symbolic link is written through: its target is replaced, the link stays.

#include "program/data_file_safety.h"
#include "program/file_reason.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvant {

struct WriteResult {
    bool ok = true;
    std::string reason;   // why it failed, in English
    FileReason why;       // why it failed, for the user's language
    bool refused = false; // not tried: the file is not to be replaced in this run
    FileHold hold;        // why, when refused
    explicit operator bool() const { return ok; }
};

// Keeps the permission bits of the file it replaces, and refuses to replace one the user made
// read-only (no write permission for its owner), whoever runs the program, or anything that is
// not a regular file.
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

// Several files replaced at the cost of about two syncs instead of two each. Staging writes the
// bytes to the temporary file and starts the disk on it; committing syncs each temporary, renames
// it into place (in the order staged: the last of one path wins) and then syncs each directory
// once. No rename comes before its file's bytes are on the disk, so a power loss leaves every
// file as it was or whole and new, never a part of one; a rename may be lost until the commit
// ends. Nothing staged is seen under its own name before the commit. A failed stage has left
// nothing behind; the commit reports the paths it could not put in place.
WriteResult stageFileAtomically(const std::string& path, std::string_view bytes,
                                std::vector<StagedWrite>& staged);
std::vector<std::pair<std::string, WriteResult>>
commitStagedFiles(std::vector<StagedWrite>& staged);

// What marks a temporary file as the writer's own: no user names a file like this by chance,
// so the start-up cleanup removes these and nothing else.
inline constexpr const char* kTemporaryMarker = ".orvant-tmp-";

// The temporary file name a write of `baseName` starts from (".NAME.orvant-tmp-XXXXXX", in the
// directory of the file replaced); mkstemp fills in the six X.
std::string temporaryNamePattern(const std::string& baseName);

// The file a write of `path` replaces: the end of its chain of links, or `path` itself. Empty
// when the chain cannot be followed.
std::string writeTargetOf(const std::string& path);

// The name of the `number`th kept damaged copy of `path`: NAME.damaged, NAME.damaged.2, ...
std::string damagedCopyName(const std::string& path, int number);

// The first damaged-copy name of `path` that nothing has yet: where keepDamagedFile would keep
// it now.
std::string freeDamagedCopyName(const std::string& path);

// Keeps a damaged file aside before defaults replace it, under the first damaged-copy name not
// yet taken by anything (an earlier copy is never replaced), and sets `keptAs` to that name
// (the name tried, on failure). Does nothing when `path` does not exist; fails when it cannot
// be read whole.
WriteResult keepDamagedFile(const std::string& path, std::string& keptAs);

} // namespace orvant
