#pragma once
// The checkable menu entries that stand for a setting: each is tied to its setting in one
// table, which start-up marks the entries from and which their toggling writes.

namespace orvant {

class Program;

// Each toggle writes its setting from the state it was toggled to, then does what follows.
void connectMenuToggles(Program& program);
// Checks each entry from its setting, without acting on it.
void checkMenuToggles(Program& program);

} // namespace orvant
