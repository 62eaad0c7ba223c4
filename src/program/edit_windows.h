#pragma once
// The editing windows (location setup, alarm list, clock colours, save dialog, about box) tell
// the program when they open and close, so that the summer-time watch and the interval show
// wait meanwhile. One flag, not a count: closing any of them clears it.

#include "program/program.h"

namespace orvant {

inline void editWindowOpened(Program& p) {
    p.editWindowOpen = true;
}

inline void editWindowClosed(Program& p) {
    p.editWindowOpen = false;
}

} // namespace orvant
