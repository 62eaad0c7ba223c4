#include "support/program_fixture.h"

#include "mainwin/main_tick.h"
#include "mainwin/startup.h"

#include <QFile>

namespace orvant::test {

ProgramFixture::ProgramFixture() : program(std::make_unique<Program>(platform, dir.path())) {
    // An empty alarm file, as after the first start; tests of a missing one remove it.
    writeDataFile("orvant.alm", "0\r\n");
}

ProgramFixture::~ProgramFixture() = default;

void ProgramFixture::writeDataFile(const char* name, const std::string& bytes) const {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
}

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

} // namespace orvant::test
