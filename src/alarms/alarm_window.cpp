#include "alarms/alarm_window.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_snooze.h"
#include "alarms/alarm_sound.h"
#include "alarms/snooze.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/return_press.h"
#include "widgets/ui_fonts.h"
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

constexpr int kPollMs = 250;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

AlarmWindow::AlarmWindow(Program& program) : program_(program) {
    setObjectName(QStringLiteral("alarmform"));
    addHelpKey(this, program_.platform, helppage::alarmWindow);
    setWindowTitle(QStringLiteral("ORVANT - ALARM"));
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
    Label1 = new QLabel(QStringLiteral("Alarm Time :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    altime_label = new QLabel(this);
    altime_label->setObjectName(QStringLiteral("altime_label"));
    Label2 = new QLabel(QStringLiteral("Time now  :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    nowtime_label = new QLabel(this);
    nowtime_label->setObjectName(QStringLiteral("nowtime_label"));
    for (QLabel* value : {altime_label, nowtime_label}) {
        value->setFont(sansSerifFont(9.75, true));
        value->setMinimumWidth(300);
    }
    times->addWidget(Label1, 0, 0);
    times->addWidget(altime_label, 0, 1);
    times->addWidget(Label2, 1, 0);
    times->addWidget(nowtime_label, 1, 1);
    times->setColumnStretch(1, 1);
    outer->addLayout(times);

    al_textbox = new QPlainTextEdit(this);
    al_textbox->setObjectName(QStringLiteral("al_textbox"));
    al_textbox->setAccessibleName(QStringLiteral("Alarm message")); // a box has no caption
    al_textbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    al_textbox->setReadOnly(true); // the message cannot be edited here
    QPalette yellow = al_textbox->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    yellow.setColor(QPalette::Text, Qt::black);
    al_textbox->setPalette(yellow);
    outer->addWidget(al_textbox, 1);
    lb_soundgone = new QLabel(this);
    lb_soundgone->setObjectName(QStringLiteral("lb_soundgone"));
    lb_soundgone->setWordWrap(true);
    lb_soundgone->hide();
    outer->addWidget(lb_soundgone);

    auto* buttons = new QHBoxLayout;
    stopsound = new QPushButton(QStringLiteral("Stop Sound"), this);
    stopsound->setObjectName(QStringLiteral("stopsound"));
    stopsound->setDefault(true);
    endalarm = new QPushButton(QStringLiteral("Close"), this);
    endalarm->setObjectName(QStringLiteral("endalarm"));
    pressOnReturn(endalarm);
    for (QPushButton* button : {stopsound, endalarm}) {
        button->setMinimumWidth(110);
    }
    buildSnooze();
    buttons->addStretch(1);
    buttons->addWidget(stopsound);
    buttons->addSpacing(20);
    buttons->addWidget(bn_snooze);
    buttons->addWidget(snoozemin);
    buttons->addSpacing(20);
    buttons->addWidget(endalarm);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    setFixedSize(520, 230);

    sound1 = new QTimer(this);
    sound1->setObjectName(QStringLiteral("sound1"));
    sound1->setInterval(kPollMs);
    connect(sound1, &QTimer::timeout, this, &AlarmWindow::pollRepeat);
    connect(stopsound, &QPushButton::clicked, this, [this] {
        stopsound->setEnabled(false);
        endalarm->setFocus();
    });
    connect(endalarm, &QPushButton::clicked, this, &AlarmWindow::unload);
}

void AlarmWindow::buildSnooze() {
    bn_snooze = new QPushButton(QStringLiteral("Snooze"), this);
    bn_snooze->setObjectName(QStringLiteral("bn_snooze"));
    pressOnReturn(bn_snooze);
    snoozemin = new QComboBox(this);
    snoozemin->setObjectName(QStringLiteral("snoozemin"));
    for (const int minutes : kSnoozeChoices) {
        snoozemin->addItem(QStringLiteral("%1 min").arg(minutes), minutes);
    }
    connect(bn_snooze, &QPushButton::clicked, this,
            [this] { snooze(snoozemin->currentData().toInt()); });
}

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

void AlarmWindow::load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    if (program_.setup.alarmOnTop == 1) {
        makeTopmost(this);
    }
    soundAlarm();
    sound1->start();
}

void AlarmWindow::showAlarm(const PendingAlarm& alarm, SerialDate locationNow, bool samePass) {
    showAlarms({alarm}, locationNow, samePass);
}

void AlarmWindow::showAlarms(const std::vector<PendingAlarm>& alarms, SerialDate locationNow,
                             bool samePass, const std::optional<SleepSpan>& slept) {
    if (alarms.empty()) {
        return;
    }
    const PendingAlarm& alarm = alarms.back();
    altime_label->setText(text(alarmWindowText(alarm.alarmTime, alarm.locationName)));
    nowtime_label->setText(text(alarmWindowText(locationNow, alarm.locationName)));
    AlarmState& a = program_.alarms;
    a.shownAlarmOffset = alarm.alarmOffset;
    a.shownAlarmName = alarm.locationName;
    a.shownAlarmMessage = alarm.message;
    if (!samePass) {
        shownAlarms_.clear(); // a later alarm takes the window over
    }
    const std::vector<RungAlarm> rung = rungAlarms(alarms, slept);
    shownAlarms_.insert(shownAlarms_.end(), rung.begin(), rung.end());
    al_textbox->setPlainText(messagesText());
    al_textbox->moveCursor(QTextCursor::End); // the newest alarm in sight
    program_.platform.showNotice(alarmNotice(shownAlarms_), this,
                                 [this](const QString& action) { noticeAction(action); });
}

QString AlarmWindow::messagesText() const {
    if (shownAlarms_.size() == 1 && !shownAlarms_.front().missed) {
        return text(shownAlarms_.front().alarm.message);
    }
    // Several alarms have rung, or one while the computer slept: each message under its own
    // alarm's time, so that none is lost and none is taken for one due now.
    QStringList entries;
    for (const RungAlarm& rung : shownAlarms_) {
        entries << rungAlarmHeading(rung) + QLatin1Char('\n') + text(rung.alarm.message);
    }
    return entries.join(QStringLiteral("\n\n"));
}

void AlarmWindow::pollRepeat() {
    if (sounding_) {
        return; // the 15 seconds count from the end of the sound
    }
    const SerialDate now = program_.systemTime();
    constexpr double kRepeat = kAlarmRepeatSeconds * kSecond;
    if (now < nextRepeat_ - kRepeat) {
        nextRepeat_ = now + kRepeat; // the clock was set back
    }
    // A millisecond's slack absorbs the rounding of the clock's arithmetic.
    if (now + 0.001 * kSecond >= nextRepeat_) {
        nextRepeat_ = now + kRepeat;
        repeatAlarm();
    }
}

void AlarmWindow::soundAlarm() {
    sounding_ = true;
    auto ended = [this] {
        sounding_ = false;
        nextRepeat_ = program_.systemTime() + kAlarmRepeatSeconds * kSecond;
    };
    const SoundChoice& sound = program_.alarms.shownAlarmSound;
    const AlarmSoundPlay play = playAlarmSound(program_, sound, this, ended);
    stopsound->setText(play.beeps ? QStringLiteral("Stop Beeps") : QStringLiteral("Stop Sound"));
    // Said once in the window, not at every repeat.
    if (play.fileGone && lb_soundgone->isHidden()) {
        lb_soundgone->setText(soundGoneText(sound));
        lb_soundgone->show();
    }
}

void AlarmWindow::repeatAlarm() {
    makeTopmost(this);
    if (stopsound->isEnabled()) {
        stopsound->setFocus();
        soundAlarm();
    } else {
        endalarm->setFocus();
    }
    show();
    // The location's clock as it is now, which may have changed its offset since the alarm.
    const AlarmState& a = program_.alarms;
    const SerialDate utc = program_.platform.utcNow();
    const double offset = a.shownAlarmRecords.empty()
                              ? a.shownAlarmOffset
                              : alarmLocationOffset(program_.slotTable, program_.zoneLaws,
                                                    a.shownAlarmRecords.back(), utc);
    nowtime_label->setText(text(alarmWindowText(utc + offset * kHour, a.shownAlarmName)));
}

void AlarmWindow::unload() {
    sound1->stop();
    program_.platform.withdrawNotice(this);
    hide();
    if (program_.alarmWindows.alarmWindow == this) {
        program_.alarmWindows.alarmWindow = nullptr;
    }
    deleteLater();
}

// Escape is no way out: a key meant for another window must not take an alarm away unseen.
void AlarmWindow::reject() {}

void AlarmWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (endalarm->isEnabled()) {
        endalarm->click();
    }
}

void presentAlarmWindow(AlarmWindow& form) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &form && !form.isModal()) {
        form.hide();
        form.setWindowModality(Qt::ApplicationModal);
    }
    form.show();
    form.raise();
}

} // namespace orvant
