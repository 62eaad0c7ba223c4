#include "program/program.h"

#include "platform/sound_files.h"

#include <QDir>

namespace orvant {

Program::Program(Platform& p, QString dir) : platform(p), dataDir(std::move(dir)) {}

Program::~Program() {
    for (auto window = adoptedWindows_.rbegin(); window != adoptedWindows_.rend(); ++window) {
        delete window->data();
    }
}

void Program::adoptWindow(QWidget* window) {
    std::erase_if(adoptedWindows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    adoptedWindows_.emplace_back(window);
}

SerialDate Program::systemTime() const {
    return systemTimeAt(slotTable, platform.utcNow());
}

void Program::updateOffsetsNow() {
    updateOffsets(slotTable, platform.utcNow(), zoneLaws);
}

std::string Program::dataPath(const char* fileName) const {
    return QDir(dataDir).filePath(QString::fromUtf8(fileName)).toStdString();
}

QString Program::soundPath(const char* fileName) {
    if (!shippedSounds) {
        shippedSounds = shippedSoundDirs();
    }
    return soundFilePath(dataDir, QString::fromUtf8(fileName), *shippedSounds);
}

} // namespace orvant
