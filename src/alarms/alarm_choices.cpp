#include "alarms/alarm_choices.h"

#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_sound.h"
#include "program/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace orvant {

namespace {

struct RepeatEntry {
    RepeatKind kind;
    const char* caption;
};
constexpr RepeatEntry kRepeats[] = {
    {RepeatKind::None, "No repeat"},
    {RepeatKind::Daily, "Every day"},
    {RepeatKind::Weekdays, "Monday to Friday"},
    {RepeatKind::ChosenDays, "On chosen weekdays"},
    {RepeatKind::Weekly, "Every week"},
    {RepeatKind::MonthlySameDay, "Every month, the same day"},
    {RepeatKind::MonthlyLastDay, "Every month, the last day"},
    {RepeatKind::Yearly, "Every year"},
};
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The sound list's entries carry their kind and, for a shipped sound or a file, its name.
constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

} // namespace

AlarmChoices::AlarmChoices(Program& program, QWidget* parent)
    : QGroupBox(QStringLiteral("Repeat and Sound"), parent), program_(program) {
    setObjectName(QStringLiteral("gb_choices"));
    auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto* outer = new QVBoxLayout(this);

    auto* repeatLine = new QHBoxLayout;
    auto* repeatLabel = new QLabel(QStringLiteral("&Repeat"), this);
    repeatChooser_ = named(new QComboBox(this), QStringLiteral("cb_repeat"));
    for (const RepeatEntry& entry : kRepeats) {
        repeatChooser_->addItem(QString::fromLatin1(entry.caption), static_cast<int>(entry.kind));
    }
    repeatLabel->setBuddy(repeatChooser_);
    repeatLine->addWidget(repeatLabel);
    repeatLine->addWidget(repeatChooser_, 1);
    outer->addLayout(repeatLine);

    auto* dayLine = new QHBoxLayout;
    for (std::size_t i = 0; i < weekdayBoxes_.size(); ++i) {
        weekdayBoxes_[i] = named(new QCheckBox(QString::fromLatin1(kWeekdays[i]), this),
                                 QStringLiteral("ck_weekday%1").arg(i + 1));
        dayLine->addWidget(weekdayBoxes_[i]);
    }
    dayLine->addStretch(1);
    outer->addLayout(dayLine);

    auto* soundLine = new QHBoxLayout;
    auto* soundLabel = new QLabel(QStringLiteral("S&ound"), this);
    soundChooser_ = named(new QComboBox(this), QStringLiteral("cb_sound"));
    soundChooser_->addItem(QStringLiteral("As \"Alarm Sound\" says"),
                           static_cast<int>(SoundKind::FollowSetting));
    for (const QString& name : shippedSoundNames(program_)) {
        soundChooser_->addItem(name, static_cast<int>(SoundKind::Shipped));
        soundChooser_->setItemData(soundChooser_->count() - 1, name, kNameRole);
    }
    soundChooser_->addItem(QStringLiteral("three beeps"), static_cast<int>(SoundKind::Beeps));
    soundLabel->setBuddy(soundChooser_);
    soundFileButton_ = named(new QPushButton(QStringLiteral("Wave &File..."), this),
                             QStringLiteral("bn_soundfile"));
    soundLine->addWidget(soundLabel);
    soundLine->addWidget(soundChooser_, 1);
    soundLine->addWidget(soundFileButton_);
    outer->addLayout(soundLine);

    auto* volumeLine = new QHBoxLayout;
    auto* volumeCaption =
        named(new QLabel(QStringLiteral("&Volume"), this), QStringLiteral("lb_volume"));
    volumeSlider_ = named(new QSlider(Qt::Horizontal, this), QStringLiteral("sl_volume"));
    volumeSlider_->setRange(0, kFullVolume);
    volumeSlider_->setValue(kFullVolume);
    volumeSlider_->setPageStep(10);
    volumeSlider_->setAccessibleName(QStringLiteral("Volume"));
    volumeCaption->setBuddy(volumeSlider_);
    hearButton_ = named(new QPushButton(QStringLiteral("&Hear"), this), QStringLiteral("bn_hear"));
    volumeLine->addWidget(volumeCaption);
    volumeLine->addWidget(volumeSlider_, 1);
    volumeLine->addWidget(hearButton_);
    outer->addLayout(volumeLine);

    for (QPushButton* b : {soundFileButton_, hearButton_}) {
        b->setAutoDefault(false);
    }
    connect(repeatChooser_, &QComboBox::currentIndexChanged, this, &AlarmChoices::repeatChanged);
    connect(soundChooser_, &QComboBox::currentIndexChanged, this, &AlarmChoices::soundChanged);
    connect(soundFileButton_, &QPushButton::clicked, this, &AlarmChoices::chooseSoundFile);
    connect(hearButton_, &QPushButton::clicked, this, &AlarmChoices::hearSound);
    repeatChanged();
    soundChanged();
}

void AlarmChoices::showOptions(const AlarmOptions& options) {
    shown_ = options.repeat;
    const int entry = repeatChooser_->findData(static_cast<int>(options.repeat.kind));
    repeatChooser_->setCurrentIndex(std::max(entry, 0));
    for (std::size_t i = 0; i < weekdayBoxes_.size(); ++i) {
        weekdayBoxes_[i]->setChecked(options.repeat.kind == RepeatKind::ChosenDays &&
                                     (options.repeat.weekdays & (1 << i)) != 0);
    }
    showSound(options.sound);
    repeatChanged();
}

void AlarmChoices::showSound(const SoundChoice& sound) {
    const QString name = QString::fromStdString(sound.name);
    int entry = soundEntry(sound.kind, name);
    if (entry < 0 && sound.kind == SoundKind::File) {
        soundChooser_->addItem(QFileInfo(name).fileName(), static_cast<int>(SoundKind::File));
        entry = soundChooser_->count() - 1;
        soundChooser_->setItemData(entry, name, kNameRole);
        soundChooser_->setItemData(entry, name, Qt::ToolTipRole);
    }
    soundChooser_->setCurrentIndex(std::max(entry, 0));
    volumeSlider_->setValue(sound.volume);
    soundChanged();
}

int AlarmChoices::soundEntry(SoundKind kind, const QString& name) const {
    for (int i = 0; i < soundChooser_->count(); ++i) {
        if (soundChooser_->itemData(i, kKindRole).toInt() != static_cast<int>(kind)) {
            continue;
        }
        if (kind == SoundKind::FollowSetting || kind == SoundKind::Beeps ||
            soundChooser_->itemData(i, kNameRole).toString() == name) {
            return i;
        }
    }
    return -1;
}

AlarmRepeat AlarmChoices::repeatAt(SerialDate wall) const {
    int weekdays = 0;
    for (std::size_t i = 0; i < weekdayBoxes_.size(); ++i) {
        if (weekdayBoxes_[i]->isChecked()) {
            weekdays |= 1 << i;
        }
    }
    const AlarmRepeat chosen =
        repeatFor(static_cast<RepeatKind>(repeatChooser_->currentData().toInt()), wall, weekdays);
    // Still on a day the shown repeat rings (the 28th of February for the 31st): its own day.
    if (chosen.kind == shown_.kind && chosen.weekdays == shown_.weekdays &&
        repeatRingsOn(shown_, wall)) {
        return shown_;
    }
    return chosen;
}

SoundChoice AlarmChoices::sound() const {
    SoundChoice s;
    s.kind = static_cast<SoundKind>(soundChooser_->currentData(kKindRole).toInt());
    s.name = soundChooser_->currentData(kNameRole).toString().toStdString();
    s.volume = volumeSlider_->value();
    return s;
}

bool AlarmChoices::lacksWeekdays() const {
    return static_cast<RepeatKind>(repeatChooser_->currentData().toInt()) ==
               RepeatKind::ChosenDays &&
           std::none_of(weekdayBoxes_.begin(), weekdayBoxes_.end(),
                        [](const QCheckBox* box) { return box->isChecked(); });
}

void AlarmChoices::repeatChanged() {
    const bool chosen =
        static_cast<RepeatKind>(repeatChooser_->currentData().toInt()) == RepeatKind::ChosenDays;
    for (QCheckBox* box : weekdayBoxes_) {
        box->setEnabled(chosen);
    }
}

void AlarmChoices::soundChanged() {
    const auto kind = static_cast<SoundKind>(soundChooser_->currentData(kKindRole).toInt());
    // The beeps have no volume of their own.
    volumeSlider_->setEnabled(kind != SoundKind::Beeps);
}

void AlarmChoices::chooseSoundFile() {
    const QString current = soundChooser_->currentData(kNameRole).toString();
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const std::optional<QString> file = program_.platform.openFileDialog(
        QStringLiteral("Alarm Sound File"), folder, QStringLiteral("Wave files (*.wav *.WAV)"));
    if (!file) {
        return;
    }
    SoundChoice s = sound();
    s.kind = SoundKind::File;
    s.name = QFileInfo(*file).absoluteFilePath().toStdString();
    showSound(s);
}

void AlarmChoices::hearSound() {
    playAlarmSound(program_, sound(), this, {});
}

void storeAlarmChoices(Program& p, const AlarmChoices& choices, const AlarmRecord& was,
                       const AlarmRecord& stored) {
    AlarmOptions line;
    line.repeat = choices.repeatAt(stored.alarmTime);
    line.sound = choices.sound();
    putOptions(p.alarms.options, was, stored, line);
}

} // namespace orvant
