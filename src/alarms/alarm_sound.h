#pragma once
// An alarm's sound: "Alarm Sound" for an alarm without a choice of its own, else the shipped
// sound, the three beeps or the wave file it was given, at its volume.

#include "program/alarm_options.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace orvant {

class Program;

inline constexpr int kBeepsPerSound = 3;
inline constexpr const char* kAlarmSoundName = "alarm.wav";

// The names of the wave files ORVANT ships, the alarm sound first.
QStringList shippedSoundNames(Program& program);

struct AlarmSoundPlay {
    bool beeps = false;
    // The chosen file has gone: the shipped alarm sound plays instead.
    bool fileGone = false;
};

// Starts the sound once; `ended` runs when it has been heard.
AlarmSoundPlay playAlarmSound(Program& program, const SoundChoice& sound, QObject* receiver,
                              std::function<void()> ended);

// What the alarm window says when a chosen file has gone.
QString soundGoneText(const SoundChoice& sound);

} // namespace orvant
