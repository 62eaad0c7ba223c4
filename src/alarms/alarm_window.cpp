/*
 * Puts due alarms on the screen and repeats their sound until the user stops it or leaves.
 * showAlarms fills the labels, the message box and the desktop notice, and keeps the last alarm's
 * offset, name and message in program_.alarms, where repeatAlarm finds them. load gives the first
 * sound and starts the timer; from then on pollRepeat compares the program's clock with
 * nextRepeat_, while sounding_ holds it back during a sound. Close, the close box, the notice's
 * Stop and a stored snooze all end in unload, which takes the window away for good.
 */
#include "alarms/alarm_window.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_snooze.h"
#include "alarms/alarm_sound.h"
#include "alarms/snooze.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"
#include "widgets/window_top.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace orvant {

namespace {

// Four looks a second: a repeat comes about a quarter of a second late at worst while the event
// loop is free.
constexpr int kPollMs = 250;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Builds the window but neither shows it nor starts the timer; that waits for load, so the labels
// can be filled first.
AlarmWindow::AlarmWindow(Program& program) : program_(program) {
    setObjectName(QStringLiteral("alarmform"));
    addHelpKey(this, program_.platform, helppage::alarmWindow);
    setWindowTitle(tr("ORVANT - ALARM"));
    // A title and a close box, nothing more: the close box does what Close does, so that every
    // way out passes through the window's own ending.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansSerifFont(9.75, false));
    setAutoFillBackground(true);
    QPalette cyan = palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    cyan.setColor(QPalette::WindowText, Qt::black);
    setPalette(cyan);

    auto* outer = new QVBoxLayout(this);
    auto* times = new QGridLayout;
    alarmTimeCaption_ = new QLabel(tr("Alarm Time :"), this);
    alarmTimeCaption_->setObjectName(QStringLiteral("Label1"));
    alarmTime_ = new QLabel(this);
    alarmTime_->setObjectName(QStringLiteral("altime_label"));
    timeNowCaption_ = new QLabel(tr("Time now  :"), this);
    timeNowCaption_->setObjectName(QStringLiteral("Label2"));
    timeNow_ = new QLabel(this);
    timeNow_->setObjectName(QStringLiteral("nowtime_label"));
    for (QLabel* value : {alarmTime_, timeNow_}) {
        value->setFont(sansSerifFont(9.75, true));
        value->setMinimumWidth(300);
    }
    times->addWidget(alarmTimeCaption_, 0, 0);
    times->addWidget(alarmTime_, 0, 1);
    times->addWidget(timeNowCaption_, 1, 0);
    times->addWidget(timeNow_, 1, 1);
    times->setColumnStretch(1, 1);
    outer->addLayout(times);

    messages_ = new QPlainTextEdit(this);
    messages_->setObjectName(QStringLiteral("al_textbox"));
    messages_->setAccessibleName(tr("Alarm message")); // a box has no caption
    messages_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messages_->setReadOnly(true); // the message cannot be edited here
    QPalette yellow = messages_->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    yellow.setColor(QPalette::Text, Qt::black);
    messages_->setPalette(yellow);
    outer->addWidget(messages_, 1);
    soundGoneNote_ = new QLabel(this);
    soundGoneNote_->setObjectName(QStringLiteral("lb_soundgone"));
    soundGoneNote_->setWordWrap(true);
    soundGoneNote_->hide();
    outer->addWidget(soundGoneNote_);

    auto* buttons = new QHBoxLayout;
    stopSoundButton_ = new QPushButton(tr("Stop Sound"), this);
    stopSoundButton_->setObjectName(QStringLiteral("stopsound"));
    // Return stops the sound at first, since this is the dialog's default button.
    stopSoundButton_->setDefault(true);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("endalarm"));
    pressOnReturn(closeButton_);
    for (QPushButton* button : {stopSoundButton_, closeButton_}) {
        button->setMinimumWidth(110);
    }
    // Must come before the row is filled, as it creates the two snooze widgets added below.
    buildSnooze();
    buttons->addStretch(1);
    buttons->addWidget(stopSoundButton_);
    buttons->addSpacing(20);
    buttons->addWidget(snoozeButton_);
    buttons->addWidget(snoozeMinutes_);
    buttons->addSpacing(20);
    buttons->addWidget(closeButton_);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    // The size is settled here because load centres the window by its width and height before it
    // is shown.
    setFixedSize(520, 230);

    repeatTimer_ = new QTimer(this);
    repeatTimer_->setObjectName(QStringLiteral("sound1"));
    repeatTimer_->setInterval(kPollMs);
    connect(repeatTimer_, &QTimer::timeout, this, &AlarmWindow::pollRepeat);
    connect(stopSoundButton_, &QPushButton::clicked, this, [this] {
        // The disabled button is itself the record that the sound is stopped: repeatAlarm asks
        // isEnabled before it sounds again. The focus moves on because a disabled button cannot
        // keep it.
        stopSoundButton_->setEnabled(false);
        closeButton_->setFocus();
    });
    connect(closeButton_, &QPushButton::clicked, this, &AlarmWindow::unload);
}

void AlarmWindow::buildSnooze() {
    snoozeButton_ = new QPushButton(tr("Snooze"), this);
    snoozeButton_->setObjectName(QStringLiteral("bn_snooze"));
    pressOnReturn(snoozeButton_);
    snoozeMinutes_ = new QComboBox(this);
    snoozeMinutes_->setObjectName(QStringLiteral("snoozemin"));
    for (const int minutes : kSnoozeChoices) {
        // The number travels as the item's data, so the click handler need not read it back out of
        // a translated caption.
        snoozeMinutes_->addItem(tr("%1 min").arg(minutes), minutes);
    }
    connect(snoozeButton_, &QPushButton::clicked, this,
            [this] { snooze(snoozeMinutes_->currentData().toInt()); });
}

// The window goes only when snoozeShownAlarm reports success; otherwise it stays, so that the
// alarm is not lost.
void AlarmWindow::snooze(int minutes) {
    if (snoozeShownAlarm(program_, minutes)) {
        unload();
    }
}

// The notification's buttons do what the window's do: Stop ends the alarm as Close does.
void AlarmWindow::noticeAction(const QString& action) {
    if (action == kNoticeStop) {
        unload();
    } else if (action == kNoticeSnooze) {
        snooze(kNoticeSnoozeMinutes);
    }
}

// Expects shownAlarmSound in program_.alarms to be set already, since the first sound is played
// from here.
void AlarmWindow::load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred on the whole primary screen: at 1920 by 1080 the 520 by 230 window goes to 700,
        // 425 from the screen's corner.
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    if (program_.setup.alarmOnTop) {
        makeTopmost(this);
    }
    soundAlarm();
    repeatTimer_->start();
}

void AlarmWindow::showAlarm(const PendingAlarm& alarm, SerialDate locationNow, bool samePass) {
    showAlarms({alarm}, locationNow, samePass);
}

// With samePass the new alarms are added to shownAlarms_, otherwise they replace it. Two alarms
// and then a third of the same pass give three messages; a third from a later pass stands alone.
// The notice is built from the same list, so it agrees with the window.
void AlarmWindow::showAlarms(const std::vector<PendingAlarm>& alarms, SerialDate locationNow,
                             bool samePass, const std::optional<SleepSpan>& slept) {
    // Without this, back() below would be called on an empty vector, which is undefined.
    if (alarms.empty()) {
        return;
    }
    const PendingAlarm& alarm = alarms.back();
    alarmTime_->setText(
        text(alarmWindowText(alarm.alarmTime, alarm.locationName, program_.patterns.dateNames)));
    timeNow_->setText(
        text(alarmWindowText(locationNow, alarm.locationName, program_.patterns.dateNames)));
    AlarmState& a = program_.alarms;
    a.shownAlarmOffset = alarm.alarmOffset;
    a.shownAlarmName = alarm.locationName;
    a.shownAlarmMessage = alarm.message;
    if (!samePass) {
        shownAlarms_.clear(); // a later alarm takes the window over
    }
    const std::vector<RungAlarm> rung = rungAlarms(alarms, slept);
    shownAlarms_.insert(shownAlarms_.end(), rung.begin(), rung.end());
    messages_->setPlainText(messagesText());
    messages_->moveCursor(QTextCursor::End); // the newest alarm in sight
    program_.platform.showNotice(alarmNotice(shownAlarms_, program_.patterns.dateNames), this,
                                 [this](const QString& action) { noticeAction(action); });
}

// A single alarm that rang on time needs no heading, as the labels above already give its time.
QString AlarmWindow::messagesText() const {
    if (shownAlarms_.size() == 1 && !shownAlarms_.front().missed) {
        return text(shownAlarms_.front().alarm.message);
    }
    // Several alarms have rung, or one while the computer slept: each message under its own
    // alarm's time, so that none is lost and none is taken for one due now.
    QStringList entries;
    for (const RungAlarm& rung : shownAlarms_) {
        entries << rungAlarmHeading(rung, program_.patterns.dateNames) + QLatin1Char('\n') +
                       text(rung.alarm.message);
    }
    return entries.join(QStringLiteral("\n\n"));
}

void AlarmWindow::pollRepeat() {
    // nextRepeat_ is out of date while a sound plays; the ended callback sets it anew.
    if (sounding_) {
        return; // the 15 seconds count from the end of the sound
    }
    const SerialDate now = program_.systemTime();
    constexpr double kRepeat = kAlarmRepeatSeconds * kSecond;
    // nextRepeat_ is never more than one interval ahead of the clock, so a larger gap means the
    // clock went back. A sound that ended at 12:00:00 sets 12:00:15; if the clock then returns to
    // 11:50:00, the next repeat becomes 11:50:15 instead of staying away for over ten minutes.
    if (now < nextRepeat_ - kRepeat) {
        nextRepeat_ = now + kRepeat; // the clock was set back
    }
    // A millisecond's slack absorbs the rounding of the clock's arithmetic.
    if (now + 0.001 * kSecond >= nextRepeat_) {
        // Set before repeatAlarm, because with the sound stopped no ended callback follows, and
        // the window would otherwise come forward at every poll.
        nextRepeat_ = now + kRepeat;
        repeatAlarm();
    }
}

void AlarmWindow::soundAlarm() {
    // Set before the sound is started, so that an ended callback arriving during the call is not
    // overwritten.
    sounding_ = true;
    auto ended = [this] {
        sounding_ = false;
        // The interval starts when the sound ends, so a sound of 20 seconds begins again after
        // about 35.
        nextRepeat_ = program_.systemTime() + kAlarmRepeatSeconds * kSecond;
    };
    const SoundChoice& sound = program_.alarms.shownAlarmSound;
    const AlarmSoundPlay play = playAlarmSound(program_, sound, this, ended);
    stopSoundButton_->setText(play.beeps ? tr("Stop Beeps") : tr("Stop Sound"));
    // Said once in the window, not at every repeat.
    if (play.fileGone && soundGoneNote_->isHidden()) {
        // The note's own hidden state serves as the flag. isHidden is asked rather than isVisible,
        // because load sounds the alarm before the window is shown, when no child counts as
        // visible.
        soundGoneNote_->setText(soundGoneText(sound));
        soundGoneNote_->show();
    }
}

// Runs every interval even after the sound is stopped: the window still comes back into sight and
// its present time is renewed. It is made topmost here whatever the setup's alarmOnTop says.
void AlarmWindow::repeatAlarm() {
    makeTopmost(this);
    if (stopSoundButton_->isEnabled()) {
        stopSoundButton_->setFocus();
        soundAlarm();
    } else {
        closeButton_->setFocus();
    }
    show();
    // The location's clock as it is now, which may have changed its offset since the alarm.
    const AlarmState& a = program_.alarms;
    const SerialDate utc = program_.platform.utcNow();
    // With no record at hand the offset stored by showAlarms serves; otherwise it is worked out
    // for this very moment. An offset of 2 at 12:00 UTC shows 14:00.
    const double offset =
        a.shownAlarmRecords.empty()
            ? a.shownAlarmOffset
            : alarmLocationOffset(program_.world.slotTable, program_.world.zoneLaws,
                                  a.shownAlarmRecords.back(), utc);
    timeNow_->setText(
        text(alarmWindowText(utc + offset * kHour, a.shownAlarmName, program_.patterns.dateNames)));
}

// The timer stops first, so that no repeat can bring the window back before it is deleted.
void AlarmWindow::unload() {
    repeatTimer_->stop();
    program_.platform.withdrawNotice(this);
    hide();
    // Cleared only while it still points here, so that another window's entry is left alone.
    if (program_.windows.alarms.alarmWindow == this) {
        program_.windows.alarms.alarmWindow = nullptr;
    }
    // Deferred because this usually runs inside a click of the window's own button, which must
    // outlive its signal.
    deleteLater();
}

// Escape is no way out: a key meant for another window must not take an alarm away unseen.
void AlarmWindow::reject() {}

void AlarmWindow::closeEvent(QCloseEvent* event) {
    // The event is refused since unload, reached through the click, does the hiding and deleting
    // itself.
    event->ignore();
    if (closeButton_->isEnabled()) {
        closeButton_->click();
    }
}

void presentAlarmWindow(AlarmWindow& form) {
    QWidget* modal = QApplication::activeModalWidget();
    // A form that is itself the active modal window, or already modal, is only shown and raised.
    if (modal != nullptr && modal != &form && !form.isModal()) {
        // Qt applies a change of modality only when a window is shown anew, so a visible one has
        // to be hidden first.
        form.hide();
        form.setWindowModality(Qt::ApplicationModal);
    }
    form.show();
    form.raise();
}

} // namespace orvant
