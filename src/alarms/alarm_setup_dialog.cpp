/*
 * Lets the user set up one alarm on its location's clock, shows what that moment is on the local
 * clock, and writes the result to the alarm table in memory. openAlarmSetup picks the table
 * position and calls load, which fills the controls from a stored record or from a slot's present
 * time. The bars hold the time being edited: their changes run through refreshLabels and
 * previewLocalAlarm, and Set Alarm reads them again before it builds a record. A location comes
 * either from the slot in the shared alarm state or from the record the dialog opened on, as
 * entrySelected_ tells. Set, Delete, Cancel and the close box all end in done, which releases the
 * hold and schedules the dialog's deletion.
 */
#include "alarms/alarm_setup_dialog.h"

#include "accessories/user_program_start.h"
#include "alarms/alarm_choices.h"
#include "alarms/alarm_due.h"
#include "alarms/alarm_list_view.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_table.h"
#include "alarms/updown_bar.h"
#include "program/program.h"
#include "widgets/click_label.h"
#include "widgets/help_key.h"
#include "widgets/name_search.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace orvant {

namespace {

// The year bar holds the year less this value, so 99 on the bar is 1999. Reading, setting and
// labelling the bar must all use the same base.
constexpr int kFirstYear = 1900;
constexpr int kLastYearIndex = 199; // 2099

// Pads with a zero on the left, so 7 becomes "07" and 12 stays "12".
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Black is set for both text roles because input boxes draw with Text and labels with WindowText;
// a light text colour from the desktop would be hard to read on yellow. The fill flag makes a
// plain frame or label paint its background at all.
void paintYellow(QWidget* widget, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(255, 255, 0));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The fields go in by position, in the same order as in locationSource; a change to the order of
// OffsetSource must be made in both.
OffsetSource sourceOf(const LocationSlot& s) {
    return {s.dstRule, s.dstStart, s.dstEnd, s.standardOffset, s.summerOffset};
}

// Times compared to the second: a moment equal to the present one is not past.
long long wholeSeconds(SerialDate t) {
    // A serial date counts days, so 0.5 is 43200 seconds. Rounding removes the tiny differences
    // that arithmetic on fractions of a day leaves between two equal moments.
    return std::llround(t * 86400);
}

// Shows the busy cursor for the length of a scope, so each early return in clickSetAlarm restores
// it too. Copying is barred because a second destructor would switch the cursor off once more.
class BusyWhile {
public:
    explicit BusyWhile(Platform& platform) : platform_(platform) { platform_.setBusyCursor(true); }
    ~BusyWhile() { platform_.setBusyCursor(false); }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    Platform& platform_;
};

} // namespace

AlarmSetupDialog::AlarmSetupDialog(Program& program, AlarmListView& list, QWidget* parent)
    : QDialog(parent), program_(program), list_(list) {
    setObjectName(QStringLiteral("setalarm"));
    addHelpKey(this, program_.platform, helppage::alarmSetup);
    setWindowTitle(tr("Alarm Setup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansSerifFont(8.25, false));
    // The controls must exist before they are connected. They hold no alarm yet: load fills them.
    buildControls();
    connectControls();
}

AlarmSetupDialog::~AlarmSetupDialog() {
    // The location box loses the focus as the window goes; this dialog has gone by then.
    locationChooser_->lineEdit()->disconnect(this);
}

void AlarmSetupDialog::buildControls() {
    // Sets the object name and hands back the same pointer with its own type, so that a widget can
    // be created, named and assigned in one expression.
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto* outer = new QVBoxLayout(this);

    auto* cityLine = new QHBoxLayout;
    auto* cityCaption = named(new QLabel(tr("City"), this), "Label6");
    locationChooser_ = named(new QComboBox(this), "ortsliste");
    // This comes before the uses of lineEdit() below: a combo box has a line edit only while it is
    // editable, and nothing else here makes it so.
    addNameSearch(*locationChooser_);
    locationChooser_->setMaxVisibleItems(20);
    locationChooser_->setMinimumWidth(220);
    paintYellow(locationChooser_, QPalette::Base);
    paintYellow(locationChooser_->lineEdit(), QPalette::Base);
    cityLine->addWidget(cityCaption);
    cityLine->addWidget(locationChooser_, 1);
    outer->addLayout(cityLine);

    auto* timeCaption = named(new QLabel(tr("Alarm-Time"), this), "Label2");
    outer->addWidget(timeCaption);
    auto* timeFrame = named(new QFrame(this), "Frame1");
    timeFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    paintYellow(timeFrame, QPalette::Window);
    auto* frameLine = new QHBoxLayout(timeFrame);
    frameLine->setContentsMargins(8, 4, 8, 4);
    const QFont valueFont = sansSerifFont(12, true);
    auto valueLabel = [&](const char* name, const QString& caption, int width) {
        auto* label = named(new QLabel(caption, timeFrame), name);
        label->setFont(valueFont);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(width);
        return label;
    };
    auto upDown = [&](const char* name, int minimum, int maximum, int value,
                      const QString& spoken) {
        auto* bar = named(new UpDownBar(minimum, maximum, value, timeFrame), name);
        bar->setAccessibleName(spoken); // a bar has no text of its own
        bar->setFixedSize(17, 34);
        return bar;
    };
    // The captions and starting values from here on are placeholders. load moves the bars with
    // setControls and rewrites the captions with refreshLabels.
    alarmDay_ = valueLabel("tage", QStringLiteral("01"), 28);
    // The day bar runs to 31 whatever the month, so a day such as 31 February can be set; turning
    // it into a date is left to alarmTimeFromControls.
    dayBar_ = upDown("dayscroll", 1, 31, 1, tr("Alarm day"));
    alarmMonth_ = valueLabel("monat", tr("Jan"), 40);
    monthBar_ = upDown("monthscroll", 1, 12, 12, tr("Alarm month"));
    alarmYear_ = valueLabel("jahr", QStringLiteral("1992"), 48);
    yearBar_ = upDown("yearscroll", 0, kLastYearIndex, 99, tr("Alarm year"));
    alarmHour_ = valueLabel("sethour", QStringLiteral("00"), 28);
    hourBar_ = upDown("hourscroll", 0, 23, 23, tr("Alarm hour"));
    QLabel* colon = valueLabel("Label9", QStringLiteral(":"), 8);
    alarmMinute_ = valueLabel("setmin", QStringLiteral("00"), 28);
    minuteBar_ = upDown("minscroll", 0, 59, 59, tr("Alarm minute"));
    for (QWidget* w : std::initializer_list<QWidget*>{alarmDay_, dayBar_, alarmMonth_, monthBar_,
                                                      alarmYear_, yearBar_}) {
        frameLine->addWidget(w);
    }
    frameLine->addSpacing(16);
    for (QWidget* w :
         std::initializer_list<QWidget*>{alarmHour_, hourBar_, colon, alarmMinute_, minuteBar_}) {
        frameLine->addWidget(w);
    }
    frameLine->addStretch(1);
    outer->addWidget(timeFrame);

    auto* localLine = new QHBoxLayout;
    localAlarmTime_ = named(new QLabel(this), "lb_local");
    localAlarmTime_->setFont(sansSerifFont(8.25, true));
    localAlarmButton_ = named(new ClickLabel(tr(" Local Alarm Time"), this), "lb_localalarm");
    localAlarmButton_->setFrameStyle(QFrame::Box | QFrame::Plain);
    localAlarmButton_->setMinimumWidth(170);
    localAlarmButton_->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
    localLine->addWidget(localAlarmTime_, 1);
    localLine->addWidget(localAlarmButton_);
    outer->addLayout(localLine);

    auto* messageCaption = named(new QLabel(tr("Alarm-Message"), this), "Label1");
    // The message box needs one heading; this caption stays in the window, unshown.
    auto* messageHeading = named(new QLabel(tr("Alarm Message"), this), "Label7");
    messageHeading->hide();
    message_ = named(new QPlainTextEdit(this), "alarmmessage");
    message_->setAccessibleName(tr("Alarm message")); // a box has no caption
    message_->setFixedHeight(80);
    message_->setTabChangesFocus(true); // Tab goes on to the buttons
    paintYellow(message_, QPalette::Base);
    outer->addWidget(messageCaption);
    outer->addWidget(message_);

    choices_ = new AlarmChoices(program_, this);
    outer->addWidget(choices_);

    auto* buttons = new QHBoxLayout;
    calendarButton_ = named(new QPushButton(this), "bn_cal");
    deleteButton_ = named(new QPushButton(tr("Delete Alarm"), this), "alarmdelete");
    setButton_ = named(new QPushButton(tr("Set Alarm"), this), "alarmyes");
    cancelButton_ = named(new QPushButton(tr("Cancel"), this), "bn_cancel");
    for (QPushButton* b : {calendarButton_, deleteButton_, setButton_, cancelButton_}) {
        pressOnReturn(b); // and Return in the location box does not store the alarm
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
}

void AlarmSetupDialog::connectControls() {
    for (UpDownBar* bar : {dayBar_, monthBar_, yearBar_, hourBar_, minuteBar_}) {
        connect(bar, &UpDownBar::upDownChanged, this, [this] {
            // setControls moves the five bars one after another. Without this test each step would
            // preview a mixture of the old and the new date.
            if (!settingControls_) {
                refreshLabels();
                previewLocalAlarm();
            }
        });
    }
    // activated comes from the user's choice and not from setCurrentIndex, so chooseLocation can
    // set the index without calling itself. editTextChanged does follow changes made by code,
    // which is why those are wrapped in settingText_.
    connect(locationChooser_, &QComboBox::activated, this, &AlarmSetupDialog::chooseLocation);
    connect(locationChooser_, &QComboBox::editTextChanged, this,
            &AlarmSetupDialog::locationTextEdited);
    connect(locationChooser_->lineEdit(), &QLineEdit::editingFinished, this,
            &AlarmSetupDialog::locationTypingEnded);
    // Typing a slot's name changes the location without a new preview; the filter makes one when
    // the box loses the focus.
    locationChooser_->lineEdit()->installEventFilter(this);
    connect(localAlarmButton_, &ClickLabel::clicked, this, &AlarmSetupDialog::previewLocalAlarm);
    connect(setButton_, &QPushButton::clicked, this, &AlarmSetupDialog::clickSetAlarm);
    connect(deleteButton_, &QPushButton::clicked, this, &AlarmSetupDialog::clickDeleteAlarm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(calendarButton_, &QPushButton::clicked, this, &AlarmSetupDialog::clickCalendar);
}

// Fills the controls, then shows the dialog without waiting for it to close: show returns at once,
// and the outcome is handled later in the click methods and done.
void AlarmSetupDialog::load() {
    Program& p = program_;
    AlarmState& a = p.alarms;
    a.alarmDialogState = kAlarmSetupOpen;

    calendarButton_->setText(QString::fromStdString(p.userProgramState.userProgramCaption));
    if (p.setup.userProgram.empty()) {
        calendarButton_->setEnabled(false);
        calendarButton_->setText(tr("no user program")); // kNoUserProgram, translated
    }
    // The first entry added to an empty combo box becomes current and changes the text, which must
    // not count as typing. Entries go in by slot order, so an index in the list is also the slot
    // number; chooseLocation and locationTextEdited rely on that.
    settingText_ = true;
    for (const LocationSlot& slot : p.world.slotTable.slot) {
        locationChooser_->addItem(QString::fromStdString(slot.name));
    }
    settingText_ = false;
    localAlarmTime_->setText(QString::fromStdString(
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)].name));

    newAlarmMode = 1;
    // A position whose record has time 0 is treated as a new alarm, yet editedAlarm stays set, so
    // Set Alarm writes into that place instead of adding another.
    if (!a.editedAlarm || alarmAt(a, *a.editedAlarm).alarmTime == 0) {
        chooseLocation(a.alarmSlot);
    } else {
        const AlarmRecord& stored = alarmAt(a, *a.editedAlarm);
        // This copy must be made before the preview below, because locationSource and locationZone
        // read it while no entry is selected.
        opened_ = stored;
        settingText_ = true;
        // Clearing the index also clears the text, so the stored name is put in afterwards. The
        // name need not be among the slots.
        locationChooser_->setCurrentIndex(-1);
        locationChooser_->setEditText(QString::fromStdString(stored.locationName));
        settingText_ = false;
        chosenLocationText = stored.locationName;
        entrySelected_ = false;
        message_->setPlainText(QString::fromStdString(stored.message));
        choices_->showOptions(optionsFor(a.options, stored));
        newAlarmMode = 0;
        setControls(stored.alarmTime);
        refreshLabels();
        previewLocalAlarm();
    }
    calendarButton_->setMinimumWidth(calendarButton_->sizeHint().width());
    setFixedSize(sizeHint()); // with the button's caption in place
    setWindowModality(Qt::ApplicationModal);
    show();
}

// Replaces whatever time the bars held with the location's present time, also when a stored alarm
// is being edited. Slots outside 0 to kSlotCount - 1 are ignored. The slot is kept in the shared
// alarm state, where load finds it for a new alarm.
void AlarmSetupDialog::chooseLocation(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    Program& p = program_;
    p.alarms.alarmSlot = static_cast<std::int16_t>(slot);
    chosenLocationText = locationChooser_->itemText(slot).toStdString();
    entrySelected_ = true;
    settingText_ = true;
    locationChooser_->setCurrentIndex(slot);
    locationChooser_->setEditText(locationChooser_->itemText(slot));
    settingText_ = false;
    // Set before the bars, since the location's present time is worked out from it.
    editAlarmOffset = p.world.slotTable.slot[static_cast<std::size_t>(slot)].currentOffset;
    setControls(locationTimeNow(p.systemTime(), editAlarmOffset, p.world.slotTable.localOffset));
    refreshLabels();
    previewLocalAlarm();
}

void AlarmSetupDialog::locationTextEdited(const QString& text) {
    if (settingText_) {
        return;
    }
    if (newAlarmMode == 0) {
        // A stored alarm's location changes only by choosing an entry of the list: what is
        // typed searches the list, and gives way when the typing ends.
        return;
    }
    // A new alarm may name its location by typing: a slot's name, to the letter, is that slot;
    // the current one first when several slots share the name.
    const int current = program_.alarms.alarmSlot;
    // findText gives the first exact match, or -1. If slots 3 and 7 share a name and 7 is current,
    // 7 stays; if another slot is current, 3 is taken.
    int match =
        locationChooser_->itemText(current) == text ? current : locationChooser_->findText(text);
    // When nothing matches, the slot and the chosen text keep their last values, but clearing this
    // flag makes Set Alarm refuse a new alarm. A match leaves the bars as they are, unlike a
    // choice from the list.
    entrySelected_ = match >= 0;
    if (entrySelected_) {
        program_.alarms.alarmSlot = static_cast<std::int16_t>(match);
        chosenLocationText = text.toStdString();
    }
}

// Puts a stored alarm's chosen name back when typing ends on something else. It waits while a
// completion is being taken, and leaves a new alarm's text as typed.
void AlarmSetupDialog::locationTypingEnded() {
    const QString chosen = QString::fromStdString(chosenLocationText);
    if (newAlarmMode == 0 && !completionBeingTaken(*locationChooser_) &&
        locationChooser_->currentText() != chosen) {
        settingText_ = true;
        locationChooser_->setEditText(chosen);
        settingText_ = false;
    }
}

bool AlarmSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == locationChooser_->lineEdit() && event->type() == QEvent::FocusOut) {
        previewLocalAlarm();
    }
    // The focus event is passed on, so the line edit still does its own work on losing the focus.
    return QDialog::eventFilter(watched, event);
}

SerialDate AlarmSetupDialog::timeFromControls() const {
    return alarmTimeFromControls(dayBar_->upDownValue(), monthBar_->upDownValue(),
                                 kFirstYear + yearBar_->upDownValue(), hourBar_->upDownValue(),
                                 minuteBar_->upDownValue());
}

// Spreads a wall time over the bars; seconds have no bar and are dropped. The labels do not follow
// by themselves, so callers run refreshLabels and previewLocalAlarm next.
void AlarmSetupDialog::setControls(SerialDate time) {
    const CivilDateTime t = splitSerial(time);
    settingControls_ = true;
    hourBar_->setUpDownValue(t.hour);
    minuteBar_->setUpDownValue(t.minute);
    monthBar_->setUpDownValue(t.month);
    dayBar_->setUpDownValue(t.day);
    yearBar_->setUpDownValue(t.year - kFirstYear);
    settingControls_ = false;
}

void AlarmSetupDialog::refreshLabels() {
    alarmDay_->setText(twoDigits(dayBar_->upDownValue()));
    // Month names are indexed from 0 and the bar from 1: bar value 3 reads entry 2.
    alarmMonth_->setText(QString::fromStdString(
        program_.patterns.dateNames
            .months[static_cast<std::size_t>(monthBar_->upDownValue() - 1)]));
    alarmYear_->setText(QString::number(kFirstYear + yearBar_->upDownValue()));
    alarmHour_->setText(twoDigits(hourBar_->upDownValue()));
    alarmMinute_->setText(twoDigits(minuteBar_->upDownValue()));
}

// A selected entry gives the slot's present rule. Otherwise the rule saved in the opened record
// applies, even if a slot of the same name has another one now.
OffsetSource AlarmSetupDialog::locationSource() {
    if (entrySelected_) {
        return sourceOf(
            program_.world.slotTable.slot[static_cast<std::size_t>(program_.alarms.alarmSlot)]);
    }
    const AlarmRecord& r = opened_;
    return {r.dstRule, r.dstStart, r.dstEnd, r.standardOffset, r.summerOffset};
}

std::string AlarmSetupDialog::locationZone() const {
    const SlotTable& table = program_.world.slotTable;
    if (entrySelected_) {
        return table.slot[static_cast<std::size_t>(program_.alarms.alarmSlot)].zone;
    }
    // The file keeps no zone: a stored alarm follows that of a row or clock showing its location.
    for (const LocationSlot& s : table.slot) {
        // The first slot with the name decides, even when its zone is empty. With no such slot the
        // result is empty too.
        if (s.name == opened_.locationName) {
            return s.zone;
        }
    }
    return {};
}

// Works from the rule alone, without the zone. The offset stored with an alarm comes from
// placeWallTime instead, which is given both.
double AlarmSetupDialog::locationOffsetAt(SerialDate t) {
    return offsetAtMoment(locationSource(), t, program_.world.ruleDates, editAlarmOffset);
}

double AlarmSetupDialog::localOffsetAt(SerialDate gmt) {
    return localOffsetAtMoment(program_.world.slotTable, program_.world.zoneLaws, gmt);
}

// Takes the wall time from the bars, finds its GMT moment on the location's timeline, then adds
// the local offset in force at that moment, not today's. An alarm set in winter for July is thus
// shown in local summer time.
void AlarmSetupDialog::previewLocalAlarm() {
    AlarmState& a = program_.alarms;
    editAlarmTime = timeFromControls();
    editAlarmOffset = locationOffsetAt(editAlarmTime);
    const SerialDate gmt = placeWallTime(locationTimeline(locationSource(), locationZone(),
                                                          editAlarmTime, program_.world.zoneLaws),
                                         editAlarmTime)
                               .gmt;
    a.localOffsetAtAlarm = localOffsetAt(gmt);
    // Offsets are in hours and dates in days, hence the division: GMT 10:00 with a local offset of
    // 2 gives 12:00.
    localAlarmButton_->setText(QString::fromStdString(
        localAlarmPreviewText(gmt + a.localOffsetAtAlarm / 24, program_.patterns.dateNames)));
}

// Checks first and stores last: each refusal returns before the table or the options change, and
// leaves the dialog open for another try.
void AlarmSetupDialog::clickSetAlarm() {
    Program& p = program_;
    AlarmState& a = p.alarms;
    // The watch stays held after a refusal, until the dialog closes.
    holdAlarms();
    {
        BusyWhile busy(p.platform);
        editAlarmTime = timeFromControls();
        if (locationChooser_->currentText().isEmpty() || (newAlarmMode == 1 && !entrySelected_)) {
            MessageRequest request;
            request.text = tr("No City selected");
            request.icon = MessageIcon::Exclamation;
            p.platform.messageBox(request);
            return;
        }
        // Tested before the search for the first ringing day, which needs at least one weekday to
        // find.
        if (choices_->lacksWeekdays()) {
            MessageRequest request;
            request.text = tr("No weekday chosen");
            request.icon = MessageIcon::Exclamation;
            p.platform.messageBox(request);
            return;
        }
        // A repeating alarm first rings on a day of its repeat.
        editAlarmTime = firstRepeatWallTime(choices_->repeatAt(editAlarmTime), editAlarmTime);
        editAlarmOffset = locationOffsetAt(editAlarmTime);
        const WallMoment moment = placeWallTime(
            locationTimeline(locationSource(), locationZone(), editAlarmTime, p.world.zoneLaws),
            editAlarmTime);
        // Past when its GMT moment is: the offset in force at the alarm's time need not be the
        // one in force now.
        if (wholeSeconds(p.platform.utcNow()) > wholeSeconds(moment.gmt)) {
            MessageRequest request;
            request.text = tr("Alarm Date and Time has passed !");
            request.title = tr("ORVANT ALARM SETUP");
            request.icon = MessageIcon::Exclamation;
            p.platform.messageBox(request);
            return;
        }
        AlarmRecord r;
        r.alarmTime = editAlarmTime;
        r.message = message_->toPlainText().toStdString();
        if (entrySelected_) {
            const LocationSlot& slot =
                p.world.slotTable.slot[static_cast<std::size_t>(a.alarmSlot)];
            r.locationName = slot.name;
            r.standardOffset = slot.standardOffset;
            r.summerOffset = slot.summerOffset;
            r.dstRule = slot.dstRule;
        } else {
            // The same as the record holds, unless the alarm rang meanwhile and this is its
            // new place.
            r.locationName = opened_.locationName;
            r.standardOffset = opened_.standardOffset;
            r.summerOffset = opened_.summerOffset;
            r.dstRule = opened_.dstRule;
        }
        // These dates come from the shared ruleDates, which locationOffsetAt handed to
        // offsetAtMoment for this alarm time; keep that call ahead of these lines.
        r.dstStart = p.world.ruleDates.yearRuleStart;
        r.dstEnd = p.world.ruleDates.yearRuleEnd;
        // Offset and GMT time are taken from the same placement so that they agree with each
        // other; editAlarmOffset may differ where the location follows a zone.
        r.alarmOffset = moment.offset;
        r.gmtTime = moment.gmt;
        // Called once the record is complete, because option lines are looked up by their alarm's
        // record; the opened record identifies the old line.
        storeAlarmChoices(p, *choices_, opened_, r);
        // An edited alarm is overwritten where it stands and then moved, since its new time may
        // belong elsewhere in the order. Without an edited position the record goes in as an
        // additional alarm.
        if (a.editedAlarm) {
            alarmAt(a, *a.editedAlarm) = r;
            moveEditedInOrder(a);
        } else {
            addAlarmInOrder(a, r);
        }
        list_.showStored();
    }
    // Released before accept, because done tests the holds: if this one were still in place,
    // lastMinute would not be forced.
    alarmHold_.reset();
    accept();
}

// Removes the stored alarm, if there is one, and closes the dialog in either case.
void AlarmSetupDialog::clickDeleteAlarm() {
    Program& p = program_;
    AlarmState& a = p.alarms;
    holdAlarms();
    {
        BusyWhile busy(p.platform);
        // A new alarm that was never stored has nothing to remove.
        if (a.editedAlarm && *a.editedAlarm <= a.alarmCount) {
            AlarmRecord& r = alarmAt(a, *a.editedAlarm);
            // The line is found through the record, so it has to go before the record is cleared.
            dropOptions(a.options, r); // its repeat ends with it
            r = AlarmRecord{};
            // The emptied record is moved to the end while the count still includes it; lowering
            // the count then leaves it outside the table.
            moveEditedToEnd(a);
            --a.alarmCount;
            list_.showTable();
        }
    }
    alarmHold_.reset();
    accept();
}

// Can be called repeatedly: the dialog takes at most one hold, which ends with alarmHold_.reset()
// or with the dialog itself.
void AlarmSetupDialog::holdAlarms() {
    if (!alarmHold_) {
        alarmHold_.emplace(program_.alarmHolds);
    }
}

void AlarmSetupDialog::clickCalendar() {
    // The button is disabled when no program is set, but this method is public and can be called
    // without it. The dialog stays open.
    if (!program_.setup.userProgram.empty()) {
        startUserProgram(program_);
    }
}

void AlarmSetupDialog::done(int result) {
    // The closing work must run once, even if done is called again before the deferred deletion.
    if (!closed_) {
        closed_ = true;
        Program& p = program_;
        p.alarms.alarmDialogState = kAlarmListOpen;
        // Tested before this dialog's own hold is dropped below, so cancelling while it holds the
        // alarms leaves lastMinute alone.
        if (!p.alarmHolds.isSet()) {
            p.tick.lastMinute = kForceMinute;
        }
        alarmHold_.reset();
        // The pointer is cleared only if it still names this dialog; another setup may have been
        // registered since.
        if (p.windows.alarms.alarmSetup == this) {
            p.windows.alarms.alarmSetup = nullptr;
        }
        // Deletion waits for the event loop, because QDialog::done and the click method that led
        // here still use the object.
        deleteLater();
    }
    QDialog::done(result);
}

AlarmSetupDialog* openAlarmSetup(Program& p, AlarmListView& list, QWidget* parent, int position) {
    AlarmState& a = p.alarms;
    // Positions count from 1. With four alarms, 4 edits the last one, while 0 or 5 starts a new
    // one.
    a.editedAlarm =
        position >= 1 && position <= a.alarmCount ? std::optional<int>(position) : std::nullopt;
    auto* setup = new AlarmSetupDialog(p, list, parent);
    if (a.editedAlarm && *a.editedAlarm <= kPendingCount) {
        // Taken before load reads the record, so the alarm is already held when its values go into
        // the controls.
        setup->holdAlarms(); // one of the pending alarms: the watch waits until the dialog closes
    }
    p.windows.alarms.alarmSetup = setup;
    setup->load();
    return setup;
}

} // namespace orvant
