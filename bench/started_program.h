#pragma once
// A program started on a configuration of the benchmark's choosing, its own timer stopped so
// that only the benchmark ticks it. One that stops at a question is no measurement: the
// benchmark is then skipped with an error.

#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "support/program_fixture.h"

#include <QTimer>
#include <benchmark/benchmark.h>

namespace orvant::bench {

class StartedProgram {
public:
    StartedProgram(benchmark::State& state, const SlotTable& table, const Setup& setup,
                   SerialDate now) {
        fixture_.writeDataFile(kConfigFileName, configFileBytes(table, setup));
        fixture_.platform.setNow(now);
        if (!fixture_.start() || !fixture_.platform.messages().empty()) {
            state.SkipWithError("the program did not start without questions");
            return;
        }
        program().windows.main->tickTimer->stop();
        fixture_.tick();
        started_ = true;
    }

    bool started() const { return started_; }
    Program& program() { return *fixture_.program; }
    test::FakePlatform& platform() { return fixture_.platform; }

private:
    test::ProgramFixture fixture_;
    bool started_ = false;
};

} // namespace orvant::bench
