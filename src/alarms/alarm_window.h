#pragma once
// The alarm window "ORVANT - ALARM": the due alarm's time, the present time at its location and
// its message, with a sound that repeats every 15 seconds until it is stopped. It stays until
// its Close button is clicked; further due alarms take it over and add their messages.

#include "alarms/alarm_notice.h"
#include "core/sleep_watch.h"
#include "program/alarm_record.h"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace orvant {

class Program;

// Seconds between two sounds, on the program's clock.
inline constexpr int kAlarmRepeatSeconds = 15;

class AlarmWindow : public QDialog {
    Q_OBJECT
public:
    explicit AlarmWindow(Program& program);

    // The steps when the window is loaded: centred, topmost when asked, the first sound.
    void load();
    // Takes over the labels and the message for one due alarm; an alarm due in the same watch
    // pass as the one before adds its message to those shown, so that none is lost.
    void showAlarm(const PendingAlarm& alarm, SerialDate locationNow, bool samePass);
    // The same for many alarms at once, the labels taken from the last: the text is set once.
    // Those due within `slept` are marked as due while the computer slept. The desktop's
    // notification follows the window's alarms.
    void showAlarms(const std::vector<PendingAlarm>& alarms, SerialDate locationNow, bool samePass,
                    const std::optional<SleepSpan>& slept = std::nullopt);
    // What the repeat timer does: the repeat, once 15 seconds have passed since the last sound
    // ended.
    void pollRepeat();

    void reject() override; // Escape leaves the alarm in sight
    // The sound stops, the window and its notification go; also when the program ends.
    void unload();
    // Snooze: the window's alarms again `minutes` from now; the window goes once they are
    // stored.
    void snooze(int minutes);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSnooze();
    void noticeAction(const QString& action);
    void soundAlarm();
    void repeatAlarm();
    QString messagesText() const;

    Program& program_;
    SerialDate nextRepeat_ = 0;
    bool sounding_ = false;
    // The alarms of the last watch pass that fired any, in the order they rang.
    std::vector<RungAlarm> shownAlarms_;

    QLabel* alarmTimeCaption_ = nullptr;
    QLabel* alarmTime_ = nullptr;
    QLabel* timeNowCaption_ = nullptr;
    QLabel* timeNow_ = nullptr;
    // Says that the alarm's own sound file has gone; hidden until then.
    QLabel* soundGoneNote_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    QPushButton* stopSoundButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    // Snooze: the alarm again 5, 10 or 15 minutes from now, as the minutes beside it say; the
    // window goes.
    QPushButton* snoozeButton_ = nullptr;
    QComboBox* snoozeMinutes_ = nullptr;
    // Looks at the program's clock a few times a second and repeats the sound when it is time.
    QTimer* repeatTimer_ = nullptr;
};

// Shows the alarm window without stopping the caller. While a modal window is open the alarm
// window is made modal too, as otherwise it could not be used.
void presentAlarmWindow(AlarmWindow& form);

} // namespace orvant
