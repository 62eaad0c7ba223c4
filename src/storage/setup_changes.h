#pragma once
// Whether the settings differ from those last saved or read (program/saved_setup.h).

namespace orvant {

class Program;

// Takes the settings as they are now for the ones last saved or read.
void rememberSavedSetup(Program& program);
// True when anything "Save Setup" writes, window places aside, differs from what it last
// wrote or start-up read.
bool setupDiffersFromSaved(const Program& program);

} // namespace orvant
