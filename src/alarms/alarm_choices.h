#pragma once
// The part of "Alarm Setup" for how an alarm repeats and what it sounds like: a repeat, the
// weekdays for a repeat on chosen days, a sound (the shipped ones, three beeps, a wave file of the
// user's) with its volume, and a button to hear it.

#include "program/alarm_options.h"
#include "program/alarm_record.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace orvant {

class Program;

// How an alarm repeats, as the alarm lists say it in the user's language; empty for none.
QString repeatCaption(const AlarmRepeat& repeat);

class AlarmChoices : public QGroupBox {
    Q_OBJECT
public:
    AlarmChoices(Program& program, QWidget* parent);

    // Shows the alarm's line (an ordinary alarm's is empty).
    void showOptions(const AlarmOptions& options);
    // The repeat the controls choose for an alarm at wall time `wall`.
    AlarmRepeat repeatAt(SerialDate wall) const;
    SoundChoice sound() const;
    // A repeat on chosen days with none chosen.
    bool lacksWeekdays() const;
    // Asks for a wave file with the file dialog; a chosen one becomes the sound.
    void chooseSoundFile();
    void hearSound();

private:
    void showSound(const SoundChoice& sound);
    void repeatChanged();
    void soundChanged();
    int soundEntry(SoundKind kind, const QString& name) const;

    Program& program_;
    // The repeat of the alarm as the dialog opened on it: a day it has taken for a shorter
    // month keeps the day it comes back to.
    AlarmRepeat shown_;

    QComboBox* repeatChooser_ = nullptr;
    std::array<QCheckBox*, 7> weekdayBoxes_{}; // Monday first
    QComboBox* soundChooser_ = nullptr;
    QPushButton* soundFileButton_ = nullptr;
    QSlider* volumeSlider_ = nullptr;
    QPushButton* hearButton_ = nullptr;
};

// Ties the controls' choice to the alarm Set Alarm has just stored (`was` is the alarm as the
// dialog opened on it, empty for a new one); an ordinary choice leaves no line.
void storeAlarmChoices(Program& program, const AlarmChoices& choices, const AlarmRecord& was,
                       const AlarmRecord& stored);

} // namespace orvant
