#pragma once
// A started program in a temporary data directory, with the fake platform behind it.

#include "program/program.h"
#include "support/fake_platform.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

namespace orvant::test {

struct ProgramFixture {
    ProgramFixture();
    ~ProgramFixture();

    // The directory starts with an empty alarm file. Writes bytes as a data file of it.
    void writeDataFile(const char* name, const std::string& bytes) const;
    std::string readDataFile(const char* name) const;
    bool dataFileExists(const char* name) const;
    // Runs start-up; false when the program ended.
    bool start();
    // Runs the tick once at the platform's present time.
    void tick();

    QTemporaryDir dir;
    FakePlatform platform;
    std::unique_ptr<Program> program;
};

// A program started on the world of writeWorldConfig; a start-up that fails ends the test run.
struct StartedWorld {
    StartedWorld();
    ProgramFixture f;
    Program& p() { return *f.program; }
};

// Berlin (local by default), New York, Kolkata and London on rows 0 to 3, Tokyo on clock 1,
// Greenwich elsewhere; 24-hour clock, system-time label, New York the taskbar row. `adjust`
// changes the table and settings before they are written. The fake computer is set to the
// local row's zone, keeping the local time set so far.
using ConfigAdjustment = std::function<void(SlotTable&, Setup&)>;
void writeWorldConfig(ProgramFixture& f, std::int16_t localSlot = 0,
                      const ConfigAdjustment& adjust = {});

} // namespace orvant::test
