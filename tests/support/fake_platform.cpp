/*
 * Plays the desktop for tests: a clock that stands still until a call moves it, notices and sounds
 * that are only recorded, and dialogs answered from queues the test fills beforehand. The time is
 * held in gmt_, and local time is worked out from it by a fixed offset or a Qt time zone. setNow
 * goes the other way, from a local time to gmt_. A dialog with no answer queued fails the test
 * unless tolerant_ is set.
 */
#include "support/fake_platform.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace orvant::test {

namespace {

constexpr double kUnixEpochSerial = 25569;

// Serial dates count days, so 25569.5 is noon of the epoch day, 43200000 ms. Rounding is needed
// because most times of day are not exact as binary fractions.
qint64 msecsOf(SerialDate gmt) {
    return std::llround((gmt - kUnixEpochSerial) * 86400000.0);
}

} // namespace

// Rounds to whole milliseconds with the day split off first. A fraction that rounds up to 86400000
// carries into the next day.
SerialDate FakePlatform::utcNow() const {
    const double day = std::floor(gmt_);
    return day + static_cast<double>(std::llround((gmt_ - day) * 86400000.0)) / 86400000.0;
}

SerialDate FakePlatform::localNow() const {
    return utcNow() + offsetHoursAt(gmt_) * kHour;
}

// The monotonic clock never runs back: an hour forward adds 3600 seconds to it, an hour back adds
// nothing.
void FakePlatform::moveGmt(SerialDate to) {
    monotonic_ += std::max(0.0, (to - gmt_) / kSecond);
    gmt_ = to;
}

void FakePlatform::sleepFor(double seconds) {
    if (sleepWatch_) {
        sleepWatch_(true);
    }
    // Changes gmt_ directly instead of through moveGmt, so the monotonic clock stands still during
    // sleep. The watcher hears of waking after the time has moved.
    gmt_ += seconds * kSecond;
    if (sleepWatch_) {
        sleepWatch_(false);
    }
}

bool FakePlatform::watchSleep(std::function<void(bool asleep)> changed) {
    if (!announcesSleep_) {
        return false;
    }
    sleepWatch_ = std::move(changed);
    return true;
}

void FakePlatform::announceSleep(bool asleep) {
    if (sleepWatch_) {
        sleepWatch_(asleep);
    }
}

void FakePlatform::showNotice(const DesktopNotice& notice, QObject* owner,
                              std::function<void(const QString& action)> acted) {
    for (NoticeShown& shown : notices_) {
        if (shown.out && shown.owner == owner) {
            // An owner has one notice out at a time. The replaced one stays in the list but is not
            // marked withdrawn, so a test can tell the two apart.
            shown.out = false; // replaced
        }
    }
    notices_.push_back({notice, owner, std::move(acted), true, false});
}

void FakePlatform::withdrawNotice(QObject* owner) {
    for (NoticeShown& shown : notices_) {
        if (shown.out && shown.owner == owner) {
            shown.out = false;
            shown.withdrawn = true;
        }
    }
}

int FakePlatform::noticesOut() const {
    return static_cast<int>(std::count_if(notices_.begin(), notices_.end(),
                                          [](const NoticeShown& n) { return n.out; }));
}

bool FakePlatform::chooseNoticeAction(const QString& action) {
    // Searches from the newest. The notice is taken down before its callback runs, and false is
    // returned if its owner is gone or it has no callback.
    for (auto it = notices_.rbegin(); it != notices_.rend(); ++it) {
        if (it->out) {
            it->out = false;
            if (it->owner.isNull() || !it->acted) {
                return false;
            }
            // Calls a copy, because the callback may show another notice and so change notices_
            // while it runs.
            const auto acted = it->acted;
            acted(action);
            return true;
        }
    }
    return false;
}

void FakePlatform::setNow(SerialDate moment) {
    if (!zone_) {
        moveGmt(moment - fixedOffset_ * kHour);
        return;
    }
    // The moments whose local time this is, by each offset the zone has about then; the
    // earliest when the hour repeats, and one by the earlier offset in a skipped hour.
    std::optional<SerialDate> earliest;
    const double before = offsetHoursAt(moment - 1);
    for (const double offset : {before, offsetHoursAt(moment), offsetHoursAt(moment + 1)}) {
        const SerialDate gmt = moment - offset * kHour;
        // An offset counts only if the zone really has it at the resulting GMT. In Berlin's autumn
        // change, 2:30 fits both +2 and +1, as 0:30 and 1:30 GMT, and 0:30 is kept.
        if (offsetHoursAt(gmt) == offset && (!earliest || gmt < *earliest)) {
            earliest = gmt;
        }
    }
    // In Berlin's spring change no offset fits 2:30. The earlier one, +1, gives 1:30 GMT, which
    // then reads as 3:30.
    moveGmt(earliest.value_or(moment - before * kHour));
}

void FakePlatform::setNow(int year, int month, int day, int hour, int minute, int second) {
    setNow(makeDateTime(year, month, day, hour, minute, second));
}

void FakePlatform::setFixedOffset(double hours) {
    // The local time is read before the offset changes and set again after it. Noon at +1 stays
    // noon at +3, while GMT goes from 11:00 to 9:00.
    const SerialDate local = localNow();
    zone_.reset();
    zoneKnown_ = true;
    fixedOffset_ = hours;
    setNow(local);
}

void FakePlatform::followZone(const QByteArray& ianaId) {
    QTimeZone zone(ianaId);
    if (!zone.isValid()) {
        qFatal("the zone database has no zone %s", ianaId.constData());
    }
    const SerialDate local = localNow();
    zone_ = zone;
    zoneKnown_ = true;
    setNow(local);
}

std::string FakePlatform::zoneName() const {
    return zone_ ? zone_->id().toStdString() : std::string();
}

void FakePlatform::changeZone(const QByteArray& ianaId) {
    // Here the moment stays and the local time changes. followZone moves gmt_ to keep the local
    // time, so it is put back before the watcher is called.
    const SerialDate gmt = gmt_;
    followZone(ianaId);
    gmt_ = gmt;
    if (zoneWatch_) {
        zoneWatch_();
    }
}

double FakePlatform::offsetHoursAt(SerialDate gmt) const {
    if (!zone_) {
        return fixedOffset_;
    }
    return zone_->offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecsOf(gmt), Qt::UTC)) / 3600.0;
}

void FakePlatform::expectMessage(const QString& textPart, MessageAnswer answer) {
    expected_.push_back({textPart, answer});
}

MessageAnswer FakePlatform::messageBox(const MessageRequest& request) {
    shown_.push_back(request);
    if (expected_.empty() && tolerant_) {
        return MessageAnswer::Cancel;
    }
    if (expected_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + request.text),
                     __FILE__, __LINE__);
        // A question that repeats until it gets another answer would never end the test.
        if (++unexpected_ > kUnexpectedLimit) {
            qFatal("%d unexpected message boxes in a row", kUnexpectedLimit);
        }
        return MessageAnswer::Cancel;
    }
    // The limit is for unexpected boxes in a row, so an expected one starts the count again.
    unexpected_ = 0;
    const Expected next = expected_.front();
    expected_.pop_front();
    // A wrong text is recorded as a failure, but the queued answer is used up and returned all the
    // same, so the test goes on.
    if (!request.text.contains(next.textPart)) {
        QTest::qFail(qPrintable(QStringLiteral("message box \"%1\" where \"%2\" was expected")
                                    .arg(request.text, next.textPart)),
                     __FILE__, __LINE__);
    }
    return next.answer;
}

std::optional<QString> FakePlatform::inputBox(const QString& prompt, const QString& title,
                                              const QString& preset) {
    inputs_.push_back({prompt, title, preset});
    if (expectedInputs_.empty() && tolerant_) {
        return std::nullopt;
    }
    if (expectedInputs_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected input box: ") + title), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    // A queued answer may itself be empty, which the caller sees as a cancelled box.
    const std::optional<QString> answer = expectedInputs_.front();
    expectedInputs_.pop_front();
    return answer;
}

std::optional<QString> FakePlatform::openFileDialog(const QString& title, const QString&,
                                                    const QString& filter) {
    fileFilters_.push_back(filter);
    if (expectedFiles_.empty()) {
        if (!tolerant_) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: ") + title), __FILE__,
                         __LINE__);
        }
        return std::nullopt;
    }
    const std::optional<QString> answer = expectedFiles_.front();
    expectedFiles_.pop_front();
    return answer;
}

void FakePlatform::playWave(const QString& file, int volume, QObject* receiver,
                            std::function<void()> ended) {
    waves_.push_back(file);
    waveVolumes_.push_back(volume);
    startSound(receiver, std::move(ended));
}

void FakePlatform::beep(QObject* receiver, std::function<void()> ended) {
    ++beeps_;
    startSound(receiver, std::move(ended));
}

void FakePlatform::startSound(QObject* receiver, std::function<void()> ended) {
    // Whether there was a receiver is noted now: later, a null pointer could also mean that the
    // receiver was destroyed.
    playing_.push_back({receiver, receiver == nullptr, std::move(ended)});
    // Only the sound at the head plays; one queued behind a held one waits for it.
    if (!holdSounds_ && playing_.size() == 1) {
        advanceSeconds(soundSeconds_);
        endSound();
    }
}

bool FakePlatform::endSound() {
    if (playing_.empty()) {
        return false;
    }
    // The sound leaves the queue before its callback runs, so a sound started by the callback
    // finds the queue shorter and can play at once if it is the head.
    Playing done = std::move(playing_.front());
    playing_.pop_front();
    // The callback is dropped if its receiver has been destroyed, yet the sound still counts as
    // ended.
    if (done.ended && (done.anyReceiver || done.receiver)) {
        done.ended();
    }
    return true;
}

} // namespace orvant::test
