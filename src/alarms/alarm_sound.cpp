/*
 * Turns an alarm's sound choice into either a run of beeps or one wave file and hands that to the
 * platform together with the receiver and the end callback. The returned flags tell which way it
 * went and whether a replacement plays, the case soundGoneText words for the user.
 */
#include "alarms/alarm_sound.h"

#include "program/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvant {

QStringList shippedSoundNames(Program& p) {
    if (!p.files.shippedSounds) {
        p.files.soundPath(kAlarmSoundName); // finds the shipped folders
    }
    QStringList names{QString::fromLatin1(kAlarmSoundName)};
    for (const QString& dir : *p.files.shippedSounds) {
        const QStringList found =
            QDir(dir).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
        for (const QString& name : found) {
            // A name found in two folders is listed once, and the alarm sound, already put first,
            // is not repeated.
            if (!names.contains(name)) {
                names << name;
            }
        }
    }
    return names;
}

AlarmSoundPlay playAlarmSound(Program& p, const SoundChoice& sound, QObject* receiver,
                              std::function<void()> ended) {
    Platform& platform = p.platform;
    AlarmSoundPlay play;
    QString file;
    switch (sound.kind) {
    case SoundKind::FollowSetting:
        // With the setting off this beeps, and the file looked up next goes unused.
        play.beeps = !p.setup.alarmSound;
        file = p.files.soundPath(kAlarmSoundName);
        break;
    case SoundKind::Beeps:
        play.beeps = true;
        break;
    case SoundKind::Shipped:
        // Only a bare name of the shipped folder: never a path that leaves it.
        file = p.files.soundPath(
            QFileInfo(QString::fromStdString(sound.name)).fileName().toUtf8().constData());
        break;
    case SoundKind::File:
        file = QString::fromStdString(sound.name);
        if (!QFileInfo(file).isFile()) {
            // The replacement still plays at the volume chosen for the lost file.
            play.fileGone = true;
            file = p.files.soundPath(kAlarmSoundName);
        }
        break;
    }
    if (play.beeps) {
        // Of three beeps, two get an empty callback and the last carries `ended`, so it is handed
        // over once.
        for (int i = 1; i < kBeepsPerSound; ++i) {
            platform.beep(receiver, {});
        }
        platform.beep(receiver, std::move(ended));
    } else {
        platform.playWave(file, sound.volume, receiver, std::move(ended));
    }
    return play;
}

QString soundGoneText(const SoundChoice& sound) {
    return QCoreApplication::translate(
               "AlarmSound", "The sound file \"%1\" is gone: the alarm sound plays instead.")
        .arg(QString::fromStdString(sound.name));
}

} // namespace orvant
