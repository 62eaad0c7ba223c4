/*
 * Gives each test a program on its own temporary directory and fake platform, with the data files
 * written before start-up reads them. A test constructs the fixture, may replace or add files,
 * then calls start and steps the program with tick. writeWorldConfig must therefore run before
 * start, as StartedWorld does.
 */
#include "support/program_fixture.h"

#include "app/main_tick.h"
#include "app/startup.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"

#include <QFile>

namespace orvant::test {

// The program is built on the platform and the directory's path, so both members are declared
// before it and outlive it.
ProgramFixture::ProgramFixture() : program(std::make_unique<Program>(platform, dir.path())) {
    // An empty alarm file and the arranged window layout, as after the first start; tests of
    // a missing one remove it.
    writeDataFile("orvant.alm", "0\r\n");
    writeDataFile("orvant.ini", layoutFileBytes(LayoutState{}, ""));
    platform.setAutostartFolder(dir.filePath(QStringLiteral("autostart")));
}

ProgramFixture::~ProgramFixture() = default;

// WriteOnly truncates, so a second write of the same name replaces the whole file.
void ProgramFixture::writeDataFile(const char* name, const std::string& bytes) const {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
}

// A file that cannot be opened reads as empty, just like an empty one; dataFileExists tells a
// missing file apart.
std::string ProgramFixture::readDataFile(const char* name) const {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

bool ProgramFixture::dataFileExists(const char* name) const {
    return QFile::exists(dir.filePath(QString::fromUtf8(name)));
}

bool ProgramFixture::start() {
    return startUp(*program);
}

void ProgramFixture::tick() {
    runTick(*program);
}

StartedWorld::StartedWorld() {
    writeWorldConfig(f);
    if (!f.start()) {
        qFatal("start-up failed");
    }
}

void writeWorldConfig(ProgramFixture& f, std::int16_t localSlot, const ConfigAdjustment& adjust) {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    for (LocationSlot& s : table.slot) {
        s = LocationSlot{"Greenwich", 0, 0, 0, 0, 0, 0};
    }
    table.slot[0] = {"Berlin", 1, 2, 0, 0, 0, 1};
    table.slot[1] = {"New York", -5, -4, 0, 0, 0, 2};
    table.slot[2] = {"Kolkata", 5.5, 5.5, 0, 0, 0, 0};
    table.slot[3] = {"London", 0, 1, 0, 0, 0, 4};
    table.slot[13] = {"Tokyo", 9, 9, 0, 0, 0, 0};
    table.localSlot = localSlot;
    setup.hourMode = HourClock::TwentyFour;
    setup.gmtDisplay = false;
    setup.taskbarSlot = 1;
    // The default adjust is an empty std::function, and calling that would throw.
    if (adjust) {
        adjust(table, setup);
    }
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
    // The computer is set to the local row's zone, as most are.
    static const char* const kZones[] = {"Europe/Berlin", "America/New_York", "Asia/Kolkata",
                                         "Europe/London"};
    // Tested after adjust, which may have moved the local row: row 1 follows America/New_York,
    // while row 13 leaves the platform's zone as it was.
    if (table.localSlot >= 0 && table.localSlot < 4) {
        f.platform.followZone(kZones[table.localSlot]);
    }
}

} // namespace orvant::test
