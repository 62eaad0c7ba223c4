/*
 * Ties the program's parts to the platform's clock and the data directory, and deletes the adopted
 * windows at the end.
 */
#include "program/program.h"

#include "platform/sound_files.h"

#include <QDir>

namespace orvant {

Program::Program(Platform& p, QString dir) : platform(p), files(std::move(dir)) {}

SerialDate Program::systemTime() const {
    return systemTimeAt(world.slotTable, platform.utcNow());
}

void Program::updateOffsetsNow() {
    updateOffsets(world.slotTable, platform.utcNow(), world.zoneLaws);
}

std::string DataFiles::path(const char* fileName) const {
    return QDir(dir).filePath(QString::fromUtf8(fileName)).toStdString();
}

QString DataFiles::soundPath(const char* fileName) {
    // Searched for once, on the first call, then kept.
    if (!shippedSounds) {
        shippedSounds = shippedSoundDirs();
    }
    return soundFilePath(dir, QString::fromUtf8(fileName), *shippedSounds);
}

OpenWindows::~OpenWindows() {
    for (auto window = adopted_.rbegin(); window != adopted_.rend(); ++window) {
        // Null when the window was deleted earlier; deleting null does nothing.
        delete window->data();
    }
}

void OpenWindows::adopt(QWidget* window) {
    // Entries of deleted windows go first, so they do not pile up.
    std::erase_if(adopted_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    adopted_.emplace_back(window);
}

} // namespace orvant
