/*
 * Looks a sound up by name, first in the data folder and then in the shipped folders in their
 * given order.
 */
#include "platform/sound_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvant {

QStringList shippedSoundDirs() {
    const QDir executable(QCoreApplication::applicationDirPath());
    // With the executable in /usr/bin, cleanPath turns /usr/bin/../share/orvant/sounds into
    // /usr/share/orvant/sounds.
    return {executable.filePath(QStringLiteral("sounds")),
            QDir::cleanPath(executable.filePath(QStringLiteral("../share/orvant/sounds")))};
}

QString soundFilePath(const QString& dataDir, const QString& name, const QStringList& shippedDirs) {
    // QDir::filePath returns an absolute name unchanged, whatever the folder.
    const QString own = QDir(dataDir).filePath(name);
    if (QFileInfo::exists(own)) {
        return own;
    }
    for (const QString& dir : shippedDirs) {
        const QString shipped = QDir(dir).filePath(name);
        if (QFileInfo(shipped).isFile()) {
            return shipped;
        }
    }
    return own;
}

} // namespace orvant
