// The sound worker: sounds play off the user-interface thread, one after another, and their
// ends reach the user-interface thread in order. A fake sink stands in for the device, so that
// nothing is heard; the real device is asked for one that does not exist.

#include "platform/sound_queue.h"
#include "sound_test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <sndfile.h>
#include <thread>
#include <vector>

using namespace orvant;

namespace {

// A device that plays each sound until the test lets it end, and notes what it was given.
class HeldSink {
public:
    SoundSink sink() {
        return [this](const DecodedSound& sound, const std::atomic<bool>& stop) {
            std::unique_lock lock(mutex_);
            started_.push_back(int(sound.samples.size()));
            threads_.push_back(std::this_thread::get_id());
            changed_.notify_all();
            // Looks at `stop` now and then, as the device does between pieces of a sound.
            while (released_ == 0 && !stop) {
                changed_.wait_for(lock, std::chrono::milliseconds(5));
            }
            if (released_ > 0) {
                --released_;
            }
            stopped_ = stop;
        };
    }
    void release() {
        const std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    int started() {
        const std::lock_guard lock(mutex_);
        return int(started_.size());
    }
    std::vector<int> lengths() {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    std::thread::id thread(int i) {
        const std::lock_guard lock(mutex_);
        return threads_.at(std::size_t(i));
    }
    bool stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> started_;
    std::vector<std::thread::id> threads_;
    int released_ = 0;
    bool stopped_ = false;
};

// A mono 16-bit wave file of `frames` frames.
QString writeWave(const QTemporaryDir& dir, const QString& name, int frames) {
    const QString path = dir.filePath(name);
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    std::vector<short> samples(std::size_t(frames), 1000);
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return path;
}

int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class TestSoundQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWindowsRunWhileASoundPlays();
    void soundsFollowEachOtherInOrder();
    void aGoneReceiverHearsNoEnd();
    void endingTheProgramCutsTheSoundShort();
    void unreadableFileIsSilenceThatEnds();
    void noThreadUntilTheFirstSound();
    void noDeviceIsSilence();

private:
    QTemporaryDir dir_;
};

void TestSoundQueue::initTestCase() {
    // The device asked for is a card that no machine has, so that the test is never heard.
    QVERIFY(testing::askAlsaForAMissingCard(dir_));
}

void TestSoundQueue::theWindowsRunWhileASoundPlays() {
    HeldSink device;
    SoundQueue queue(device.sink());
    QObject receiver;
    bool ended = false;
    queue.playFile(writeWave(dir_, QStringLiteral("long.wav"), 8000 * 60).toStdString(), &receiver,
                   [&] { ended = true; });
    // The call came back while the sound plays; the event loop goes on meanwhile.
    QTRY_COMPARE(device.started(), 1);
    QVERIFY(device.thread(0) != std::this_thread::get_id());
    int timerRuns = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++timerRuns; });
    timer.start(1);
    QTRY_VERIFY(timerRuns >= 3);
    QCOMPARE(device.started(), 1);
    QVERIFY(!ended);
    device.release();
    QTRY_VERIFY(ended);
    QCOMPARE(device.lengths(), std::vector<int>{8000 * 60});
}

void TestSoundQueue::soundsFollowEachOtherInOrder() {
    HeldSink device;
    SoundQueue queue(device.sink());
    QObject receiver;
    std::vector<QString> ends;
    queue.playFile(writeWave(dir_, QStringLiteral("a.wav"), 100).toStdString(), &receiver,
                   [&] { ends.push_back("a"); });
    queue.playBeep(&receiver, [&] { ends.push_back("beep"); });
    queue.playFile(writeWave(dir_, QStringLiteral("c.wav"), 300).toStdString(), &receiver,
                   [&] { ends.push_back("c"); });
    QTRY_COMPARE(device.started(), 1);
    QTest::qWait(20);
    QCOMPARE(device.started(), 1); // the next waits for the first to end
    QVERIFY(ends.empty());
    device.release();
    QTRY_COMPARE(device.started(), 2);
    QTRY_COMPARE(ends, (std::vector<QString>{"a"}));
    device.release();
    device.release();
    QTRY_COMPARE(ends, (std::vector<QString>{"a", "beep", "c"}));
    const std::vector<int> lengths = device.lengths();
    QCOMPARE(lengths.size(), std::size_t(3));
    QCOMPARE(lengths[0], 100);
    QCOMPARE(std::size_t(lengths[1]), beepTone().samples.size());
    QCOMPARE(lengths[2], 300);
}

void TestSoundQueue::aGoneReceiverHearsNoEnd() {
    HeldSink device;
    SoundQueue queue(device.sink());
    auto* gone = new QObject;
    QObject stays;
    bool goneEnded = false;
    bool staysEnded = false;
    queue.playBeep(gone, [&] { goneEnded = true; });
    queue.playBeep(&stays, [&] { staysEnded = true; });
    QTRY_COMPARE(device.started(), 1);
    delete gone;
    device.release();
    device.release();
    QTRY_VERIFY(staysEnded);
    QVERIFY(!goneEnded);
}

void TestSoundQueue::endingTheProgramCutsTheSoundShort() {
    HeldSink device;
    bool ended = false;
    {
        SoundQueue queue(device.sink());
        queue.playBeep(nullptr, [&] { ended = true; });
        queue.playBeep(nullptr, [&] { ended = true; });
        QTRY_COMPARE(device.started(), 1);
    } // never released: only the stop ends it
    QVERIFY(device.stopped());
    QCOMPARE(device.started(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!ended);
}

void TestSoundQueue::unreadableFileIsSilenceThatEnds() {
    HeldSink device;
    SoundQueue queue(device.sink());
    bool ended = false;
    queue.playFile(dir_.filePath(QStringLiteral("missing.wav")).toStdString(), nullptr,
                   [&] { ended = true; });
    QTRY_VERIFY(ended);
    QCOMPARE(device.started(), 0);
}

void TestSoundQueue::noThreadUntilTheFirstSound() {
    HeldSink device;
    const int before = threadCount();
    SoundQueue queue(device.sink());
    QCOMPARE(threadCount(), before);
    queue.playBeep(nullptr, {});
    QCOMPARE(threadCount(), before + 1);
    device.release();
}

void TestSoundQueue::noDeviceIsSilence() {
    std::atomic<bool> stop{false};
    QVERIFY(!playDecodedSound(beepTone(), stop));
    SoundQueue queue; // the real device
    bool ended = false;
    queue.playBeep(nullptr, [&] { ended = true; });
    QTRY_VERIFY(ended);
}

QTEST_MAIN(TestSoundQueue)
#include "test_sound_queue.moc"
