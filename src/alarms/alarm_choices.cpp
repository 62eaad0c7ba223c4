/*
 * Builds the controls for an alarm's repeat and sound, fills them from stored options and reads
 * them back. The combo boxes carry the kinds as item data, so selecting and reading go by that
 * data and not by caption or position. showOptions keeps the repeat it was given, and repeatAt
 * returns that one as long as the controls still agree with it and it rings on the day asked for.
 * storeAlarmChoices reads both choices and ties them to the stored alarm.
 */
#include "alarms/alarm_choices.h"

#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_sound.h"
#include "program/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

// One entry of the repeat chooser. The caption is the untranslated source text, because a
// constexpr table cannot call tr; the constructor translates it when it fills the box.
struct RepeatEntry {
    RepeatKind kind;
    const char* caption;
};
// The order here is the order in the box. "No repeat" has to stay first, since showOptions falls
// back to entry 0 for a kind it does not find.
constexpr RepeatEntry kRepeats[] = {
    {RepeatKind::None, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "No repeat")},
    {RepeatKind::Daily, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Every day")},
    {RepeatKind::Weekdays, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Monday to Friday")},
    {RepeatKind::ChosenDays, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "On chosen weekdays")},
    {RepeatKind::Weekly, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Every week")},
    {RepeatKind::MonthlySameDay,
     QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Every month, the same day")},
    {RepeatKind::MonthlyLastDay,
     QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Every month, the last day")},
    {RepeatKind::Yearly, QT_TRANSLATE_NOOP("orvant::AlarmChoices", "Every year")},
};
// Shown by the weekday boxes and by a repeat on chosen days in the alarm lists.
constexpr const char* kWeekdays[] = {
    QT_TRANSLATE_NOOP("AlarmRepeat", "Mon"), QT_TRANSLATE_NOOP("AlarmRepeat", "Tue"),
    QT_TRANSLATE_NOOP("AlarmRepeat", "Wed"), QT_TRANSLATE_NOOP("AlarmRepeat", "Thu"),
    QT_TRANSLATE_NOOP("AlarmRepeat", "Fri"), QT_TRANSLATE_NOOP("AlarmRepeat", "Sat"),
    QT_TRANSLATE_NOOP("AlarmRepeat", "Sun")};

// The index runs from 0 for Monday to 6 for Sunday, the same numbering as the bits of a repeat's
// weekdays.
QString weekdayCaption(int index) {
    return QCoreApplication::translate("AlarmRepeat", kWeekdays[index]);
}

// The sound list's entries carry their kind and, for a shipped sound or a file, its name.
constexpr int kKindRole = Qt::UserRole;
// Entries that never set this role read back as an empty name.
constexpr int kNameRole = Qt::UserRole + 1;

} // namespace

AlarmChoices::AlarmChoices(Program& program, QWidget* parent)
    : QGroupBox(tr("Repeat and Sound"), parent), program_(program) {
    setObjectName(QStringLiteral("gb_choices"));
    // Returns the widget in its own type, so that it can be created, named and assigned in one
    // expression.
    auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto* outer = new QVBoxLayout(this);

    auto* repeatLine = new QHBoxLayout;
    auto* repeatLabel = new QLabel(tr("&Repeat"), this);
    repeatChooser_ = named(new QComboBox(this), QStringLiteral("cb_repeat"));
    for (const RepeatEntry& entry : kRepeats) {
        // addItem puts its second argument under Qt::UserRole, the role that findData and
        // currentData read by default.
        repeatChooser_->addItem(tr(entry.caption), static_cast<int>(entry.kind));
    }
    repeatLabel->setBuddy(repeatChooser_);
    repeatLine->addWidget(repeatLabel);
    repeatLine->addWidget(repeatChooser_, 1);
    outer->addLayout(repeatLine);

    auto* dayLine = new QHBoxLayout;
    for (std::size_t i = 0; i < weekdayBoxes_.size(); ++i) {
        weekdayBoxes_[i] = named(new QCheckBox(weekdayCaption(i), this),
                                 QStringLiteral("ck_weekday%1").arg(i + 1));
        dayLine->addWidget(weekdayBoxes_[i]);
    }
    dayLine->addStretch(1);
    outer->addLayout(dayLine);

    auto* soundLine = new QHBoxLayout;
    auto* soundLabel = new QLabel(tr("S&ound"), this);
    soundChooser_ = named(new QComboBox(this), QStringLiteral("cb_sound"));
    soundChooser_->addItem(tr("As \"Alarm Sound\" says"),
                           static_cast<int>(SoundKind::FollowSetting));
    for (const QString& name : shippedSoundNames(program_)) {
        soundChooser_->addItem(name, static_cast<int>(SoundKind::Shipped));
        soundChooser_->setItemData(soundChooser_->count() - 1, name, kNameRole);
    }
    soundChooser_->addItem(tr("three beeps"), static_cast<int>(SoundKind::Beeps));
    soundLabel->setBuddy(soundChooser_);
    soundFileButton_ =
        named(new QPushButton(tr("Wave &File..."), this), QStringLiteral("bn_soundfile"));
    soundLine->addWidget(soundLabel);
    soundLine->addWidget(soundChooser_, 1);
    soundLine->addWidget(soundFileButton_);
    outer->addLayout(soundLine);

    auto* volumeLine = new QHBoxLayout;
    auto* volumeCaption = named(new QLabel(tr("&Volume"), this), QStringLiteral("lb_volume"));
    volumeSlider_ = named(new QSlider(Qt::Horizontal, this), QStringLiteral("sl_volume"));
    volumeSlider_->setRange(0, kFullVolume);
    volumeSlider_->setValue(kFullVolume);
    volumeSlider_->setPageStep(10);
    volumeSlider_->setAccessibleName(tr("Volume"));
    volumeCaption->setBuddy(volumeSlider_);
    hearButton_ = named(new QPushButton(tr("&Hear"), this), QStringLiteral("bn_hear"));
    volumeLine->addWidget(volumeCaption);
    volumeLine->addWidget(volumeSlider_, 1);
    volumeLine->addWidget(hearButton_);
    outer->addLayout(volumeLine);

    // A push button in a dialog is auto-default and would take over Return while it has the focus;
    // without that, Return stays with the dialog's default button.
    for (QPushButton* b : {soundFileButton_, hearButton_}) {
        b->setAutoDefault(false);
    }
    // Connected only after all controls exist: adding the first entry to a combo box already
    // signals a change, and the handlers would then use boxes and a slider that are still null.
    // The two calls at the end set the enabled states for the first entries instead.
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
    // findData gives -1 for a kind that is not in the box; max turns that into entry 0.
    repeatChooser_->setCurrentIndex(std::max(entry, 0));
    for (std::size_t i = 0; i < weekdayBoxes_.size(); ++i) {
        // Bit i stands for weekday i: a value of 5 (1 + 4) ticks Monday and Wednesday. Any other
        // kind of repeat clears all the boxes.
        weekdayBoxes_[i]->setChecked(options.repeat.kind == RepeatKind::ChosenDays &&
                                     (options.repeat.weekdays & (1 << i)) != 0);
    }
    showSound(options.sound);
    repeatChanged();
}

void AlarmChoices::showSound(const SoundChoice& sound) {
    const QString name = QString::fromStdString(sound.name);
    int entry = soundEntry(sound.kind, name);
    // A wave file not yet in the list gets an entry of its own, captioned with the bare file name
    // and carrying the full name as data and tool tip. Showing the same file again finds that
    // entry, so no second one is added.
    if (entry < 0 && sound.kind == SoundKind::File) {
        soundChooser_->addItem(QFileInfo(name).fileName(), static_cast<int>(SoundKind::File));
        entry = soundChooser_->count() - 1;
        soundChooser_->setItemData(entry, name, kNameRole);
        soundChooser_->setItemData(entry, name, Qt::ToolTipRole);
    }
    // A shipped sound that is no longer in the list falls back to entry 0, which follows the
    // setting.
    soundChooser_->setCurrentIndex(std::max(entry, 0));
    volumeSlider_->setValue(sound.volume);
    soundChanged();
}

int AlarmChoices::soundEntry(SoundKind kind, const QString& name) const {
    for (int i = 0; i < soundChooser_->count(); ++i) {
        if (soundChooser_->itemData(i, kKindRole).toInt() != static_cast<int>(kind)) {
            continue;
        }
        // These two kinds have a single entry each, so the kind alone decides. Shipped sounds and
        // files must match by name as well.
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
            // Tuesday and Saturday give 2 + 32 = 34. Ticks are read even while the boxes are
            // disabled.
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

// True only for a repeat on chosen days without a single tick; other kinds pass whatever the boxes
// hold.
bool AlarmChoices::lacksWeekdays() const {
    return static_cast<RepeatKind>(repeatChooser_->currentData().toInt()) ==
               RepeatKind::ChosenDays &&
           std::none_of(weekdayBoxes_.begin(), weekdayBoxes_.end(),
                        [](const QCheckBox* box) { return box->isChecked(); });
}

void AlarmChoices::repeatChanged() {
    const bool chosen =
        static_cast<RepeatKind>(repeatChooser_->currentData().toInt()) == RepeatKind::ChosenDays;
    // The boxes are disabled but keep their ticks, so going back to chosen days brings the earlier
    // selection back.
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
    // An entry without a name gives no folder to start from, so the dialog then opens in the home
    // directory.
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const std::optional<QString> file = program_.platform.openFileDialog(
        tr("Alarm Sound File"), folder, tr("Wave files (*.wav *.WAV)"));
    if (!file) {
        return;
    }
    // Starts from the present choice so that the volume on the slider is kept; only kind and name
    // are replaced.
    SoundChoice s = sound();
    s.kind = SoundKind::File;
    s.name = QFileInfo(*file).absoluteFilePath().toStdString();
    showSound(s);
}

// Plays what the controls show at the moment, whether or not it has been stored.
void AlarmChoices::hearSound() {
    playAlarmSound(program_, sound(), this, {});
}

void storeAlarmChoices(Program& p, const AlarmChoices& choices, const AlarmRecord& was,
                       const AlarmRecord& stored) {
    AlarmOptions line;
    // The repeat is worked out for the time just stored, which can differ from the one the dialog
    // opened on.
    line.repeat = choices.repeatAt(stored.alarmTime);
    line.sound = choices.sound();
    putOptions(p.alarms.options, was, stored, line);
}

QString repeatCaption(const AlarmRepeat& r) {
    switch (r.kind) {
    case RepeatKind::None:
        return {};
    case RepeatKind::Daily:
        return QCoreApplication::translate("AlarmRepeat", "every day");
    case RepeatKind::Weekdays:
        return QCoreApplication::translate("AlarmRepeat", "Mon-Fri");
    // Names the set days in week order, separated by spaces: weekdays 5 gives "Mon Wed".
    case RepeatKind::ChosenDays: {
        QStringList days;
        for (int i = 0; i < 7; ++i) {
            if ((r.weekdays & (1 << i)) != 0) {
                days << weekdayCaption(i);
            }
        }
        return days.join(QLatin1Char(' '));
    }
    case RepeatKind::Weekly:
        return QCoreApplication::translate("AlarmRepeat", "every week");
    case RepeatKind::MonthlySameDay:
        return QCoreApplication::translate("AlarmRepeat", "every month");
    case RepeatKind::MonthlyLastDay:
        return QCoreApplication::translate("AlarmRepeat", "month's last day");
    case RepeatKind::Yearly:
        return QCoreApplication::translate("AlarmRepeat", "every year");
    }
    // Reached only by a value outside the enumerators, which is shown like an alarm without a
    // repeat.
    return {};
}

} // namespace orvant
