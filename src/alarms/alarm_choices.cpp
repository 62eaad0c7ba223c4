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
    cb_repeat = named(new QComboBox(this), QStringLiteral("cb_repeat"));
    for (const RepeatEntry& entry : kRepeats) {
        cb_repeat->addItem(QString::fromLatin1(entry.caption), static_cast<int>(entry.kind));
    }
    repeatLabel->setBuddy(cb_repeat);
    repeatLine->addWidget(repeatLabel);
    repeatLine->addWidget(cb_repeat, 1);
    outer->addLayout(repeatLine);

    auto* dayLine = new QHBoxLayout;
    for (std::size_t i = 0; i < ck_weekday.size(); ++i) {
        ck_weekday[i] = named(new QCheckBox(QString::fromLatin1(kWeekdays[i]), this),
                              QStringLiteral("ck_weekday%1").arg(i + 1));
        dayLine->addWidget(ck_weekday[i]);
    }
    dayLine->addStretch(1);
    outer->addLayout(dayLine);

    auto* soundLine = new QHBoxLayout;
    auto* soundLabel = new QLabel(QStringLiteral("S&ound"), this);
    cb_sound = named(new QComboBox(this), QStringLiteral("cb_sound"));
    cb_sound->addItem(QStringLiteral("As \"Alarm Sound\" says"),
                      static_cast<int>(SoundKind::FollowSetting));
    for (const QString& name : shippedSoundNames(program_)) {
        cb_sound->addItem(name, static_cast<int>(SoundKind::Shipped));
        cb_sound->setItemData(cb_sound->count() - 1, name, kNameRole);
    }
    cb_sound->addItem(QStringLiteral("three beeps"), static_cast<int>(SoundKind::Beeps));
    soundLabel->setBuddy(cb_sound);
    bn_soundfile = named(new QPushButton(QStringLiteral("Wave &File..."), this),
                         QStringLiteral("bn_soundfile"));
    soundLine->addWidget(soundLabel);
    soundLine->addWidget(cb_sound, 1);
    soundLine->addWidget(bn_soundfile);
    outer->addLayout(soundLine);

    auto* volumeLine = new QHBoxLayout;
    lb_volume = named(new QLabel(QStringLiteral("&Volume"), this), QStringLiteral("lb_volume"));
    sl_volume = named(new QSlider(Qt::Horizontal, this), QStringLiteral("sl_volume"));
    sl_volume->setRange(0, kFullVolume);
    sl_volume->setValue(kFullVolume);
    sl_volume->setPageStep(10);
    sl_volume->setAccessibleName(QStringLiteral("Volume"));
    lb_volume->setBuddy(sl_volume);
    bn_hear = named(new QPushButton(QStringLiteral("&Hear"), this), QStringLiteral("bn_hear"));
    volumeLine->addWidget(lb_volume);
    volumeLine->addWidget(sl_volume, 1);
    volumeLine->addWidget(bn_hear);
    outer->addLayout(volumeLine);

    for (QPushButton* b : {bn_soundfile, bn_hear}) {
        b->setAutoDefault(false);
    }
    connect(cb_repeat, &QComboBox::currentIndexChanged, this, &AlarmChoices::repeatChanged);
    connect(cb_sound, &QComboBox::currentIndexChanged, this, &AlarmChoices::soundChanged);
    connect(bn_soundfile, &QPushButton::clicked, this, &AlarmChoices::chooseSoundFile);
    connect(bn_hear, &QPushButton::clicked, this, &AlarmChoices::hearSound);
    repeatChanged();
    soundChanged();
}

void AlarmChoices::showOptions(const AlarmOptions& options) {
    shown_ = options.repeat;
    const int entry = cb_repeat->findData(static_cast<int>(options.repeat.kind));
    cb_repeat->setCurrentIndex(std::max(entry, 0));
    for (std::size_t i = 0; i < ck_weekday.size(); ++i) {
        ck_weekday[i]->setChecked(options.repeat.kind == RepeatKind::ChosenDays &&
                                  (options.repeat.weekdays & (1 << i)) != 0);
    }
    showSound(options.sound);
    repeatChanged();
}

void AlarmChoices::showSound(const SoundChoice& sound) {
    const QString name = QString::fromStdString(sound.name);
    int entry = soundEntry(sound.kind, name);
    if (entry < 0 && sound.kind == SoundKind::File) {
        cb_sound->addItem(QFileInfo(name).fileName(), static_cast<int>(SoundKind::File));
        entry = cb_sound->count() - 1;
        cb_sound->setItemData(entry, name, kNameRole);
        cb_sound->setItemData(entry, name, Qt::ToolTipRole);
    }
    cb_sound->setCurrentIndex(std::max(entry, 0));
    sl_volume->setValue(sound.volume);
    soundChanged();
}

int AlarmChoices::soundEntry(SoundKind kind, const QString& name) const {
    for (int i = 0; i < cb_sound->count(); ++i) {
        if (cb_sound->itemData(i, kKindRole).toInt() != static_cast<int>(kind)) {
            continue;
        }
        if (kind == SoundKind::FollowSetting || kind == SoundKind::Beeps ||
            cb_sound->itemData(i, kNameRole).toString() == name) {
            return i;
        }
    }
    return -1;
}

AlarmRepeat AlarmChoices::repeatAt(SerialDate wall) const {
    int weekdays = 0;
    for (std::size_t i = 0; i < ck_weekday.size(); ++i) {
        if (ck_weekday[i]->isChecked()) {
            weekdays |= 1 << i;
        }
    }
    const AlarmRepeat chosen =
        repeatFor(static_cast<RepeatKind>(cb_repeat->currentData().toInt()), wall, weekdays);
    // Still on a day the shown repeat rings (the 28th of February for the 31st): its own day.
    if (chosen.kind == shown_.kind && chosen.weekdays == shown_.weekdays &&
        repeatRingsOn(shown_, wall)) {
        return shown_;
    }
    return chosen;
}

SoundChoice AlarmChoices::sound() const {
    SoundChoice s;
    s.kind = static_cast<SoundKind>(cb_sound->currentData(kKindRole).toInt());
    s.name = cb_sound->currentData(kNameRole).toString().toStdString();
    s.volume = sl_volume->value();
    return s;
}

bool AlarmChoices::lacksWeekdays() const {
    return static_cast<RepeatKind>(cb_repeat->currentData().toInt()) == RepeatKind::ChosenDays &&
           std::none_of(ck_weekday.begin(), ck_weekday.end(),
                        [](const QCheckBox* box) { return box->isChecked(); });
}

void AlarmChoices::repeatChanged() {
    const bool chosen =
        static_cast<RepeatKind>(cb_repeat->currentData().toInt()) == RepeatKind::ChosenDays;
    for (QCheckBox* box : ck_weekday) {
        box->setEnabled(chosen);
    }
}

void AlarmChoices::soundChanged() {
    const auto kind = static_cast<SoundKind>(cb_sound->currentData(kKindRole).toInt());
    // The beeps have no volume of their own.
    sl_volume->setEnabled(kind != SoundKind::Beeps);
}

void AlarmChoices::chooseSoundFile() {
    const QString current = cb_sound->currentData(kNameRole).toString();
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
