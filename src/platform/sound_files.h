#pragma once
// Where a sound of the program is found: the user's own file in the data folder wins, else the
// sound ORVANT ships.

#include <QString>
#include <QStringList>

namespace orvant {

// The folders that may hold the shipped sounds: "sounds" beside the executable (a build tree),
// then the installed share/orvant/sounds.
QStringList shippedSoundDirs();

// `name` in the data folder when it is there, else the first shipped copy, else the data folder's
// path (which plays as silence).
QString soundFilePath(const QString& dataDir, const QString& name, const QStringList& shippedDirs);

} // namespace orvant
