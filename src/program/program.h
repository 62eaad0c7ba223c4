#pragma once
// The program's whole state, in parts each with its owner: the data files, the world shown,
// the settings and each subsystem's state, and the windows that exist.
// main() creates one; each test creates a fresh one, so nothing is shared between runs.

#include "core/clock_jump.h"
#include "core/scoped_flag.h"
#include "core/sleep_watch.h"
#include "platform/platform.h"
#include "program/alarm_hold.h"
#include "program/alarm_state.h"
#include "program/chime_state.h"
#include "program/clock_state.h"
#include "program/data_files.h"
#include "program/layout_state.h"
#include "program/open_windows.h"
#include "program/pattern_elements.h"
#include "program/saved_setup.h"
#include "program/setup.h"
#include "program/user_program_state.h"
#include "program/wake_setting.h"
#include "program/world.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace orvant {

inline constexpr std::int16_t kForceSecond = 61;
inline constexpr std::int16_t kForceMinute = 61;
inline constexpr std::int16_t kForceHour = 25;
inline constexpr std::int32_t kForceDay = 32;

// Memories of the tick: the unit values at the last work done. A value no real unit can have
// (61 for seconds and minutes, 25 for hours, 32 for days) forces that work on the next tick, as
// on the first one: a start in the first minute of an hour still runs the minute's work at once.
struct TickMemories {
    std::int16_t lastSecond = kForceSecond;
    std::int16_t lastMinute = kForceMinute;
    std::int16_t lastHour = kForceHour;
    std::int32_t lastDay = kForceDay;
};

// How often the tick did each unit's work; read by tests and benchmarks.
struct TickWorkCounts {
    long second = 0;
    long minute = 0;
    long hour = 0;
    long day = 0;
};

class Program {
public:
    explicit Program(Platform& platform, QString dataDir = QStringLiteral("."));
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;
    DataFiles files;
    World world;

    // The local row's time now, from the computer's UTC clock and the local row's offset in
    // force: what the program calls the system time, whatever zone the computer is set to.
    SerialDate systemTime() const;
    // Every slot's offset in force now (updateOffsets).
    void updateOffsetsNow();
    Setup setup;
    FormatPatterns patterns;
    TickMemories tick;
    TickWorkCounts tickWork;
    // The tick's earlier reading of the clock, to notice when it jumps.
    ClockJumpWatch clockJump;
    // The computer's sleeps, from the tick's readings and the system's announcements.
    SleepWatch sleep;

    // The settings as last saved or read, against which quitting tells whether to ask.
    SavedSetup savedSetup;
    // The save dialog is opened by quitting (it offers Quit), not by "Save Setup".
    bool askingToSaveOnQuit = false;
    // New main-window colours set and not saved yet.
    bool newMainColors = false;
    // Whether anything holds the alarms; each holder owns an AlarmHold.
    AlarmHolds alarmHolds;
    // An editing window is open (edit_windows.h): the summer-time watch, the interval show and
    // the computer-zone look wait until it closes.
    bool editWindowOpen = false;
    // A summer-time change that waits for the editing windows to close: the tick retries it
    // every minute, and the alarms are held meanwhile.
    std::optional<AlarmHold> waitingDstChange;
    // Set while start-up runs: a local row taken meanwhile keeps the summer-time state the setup
    // file gave, so that a change while ORVANT was not running is still noticed.
    ScopedFlag startingUp;
    // What a click on a palette square sets in either colour dialog. Shared, so the choice
    // carries over from one dialog to the other.
    PaletteTarget paletteTarget = PaletteTarget::Background;
    // The end has begun (the program's own or the session's): it is not run twice.
    bool ending = false;
    // Nobody is there to answer (a signal, the session's end, a lost display): problems go to
    // the standard error output instead of a message box.
    bool unattended = false;
    std::int16_t previousTaskbarSlot = 0;
    std::string taskbarRowCaption;
    AlarmState alarms;
    UserProgramState userProgramState;
    ChimeState chimes;
    WakeSetting wake;

    LayoutState layout;
    ClockState clocks;

    // Last, so that the windows go before the state they show.
    OpenWindows windows;
};

} // namespace orvant
