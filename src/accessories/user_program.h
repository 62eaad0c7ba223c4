#pragma once
// The user's own program: the command line kept in the settings, and the check that derives
// the caption of the alarm setup's button from it.

#include "program/user_program_state.h"

#include <string>

namespace orvant {

// The file name after the last "/" or "\" of the whole command line decides: an extension EXE,
// COM, PIF or BAT (any case) is accepted and the name before its point is the caption. Failing
// that, the line is accepted when its first word is an executable file, by path or found in the
// directories of `pathVariable` (as in PATH); the caption is then that file's name without its
// extension. Captions are in upper case.
UserProgramState checkUserProgram(const std::string& userProgram, const std::string& pathVariable);

// The executable file a program word names, by path or in `pathVariable`; empty when none.
std::string findExecutable(const std::string& word, const std::string& pathVariable);

} // namespace orvant
