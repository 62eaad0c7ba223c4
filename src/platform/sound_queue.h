#pragma once
// Sounds played one after another on a worker thread, so that the windows keep ticking while
// one plays. The thread starts with the first sound: an ORVANT that never sounds never touches
// the sound device.

#include "platform/wave_player.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace orvant {

// Where a decoded sound goes; returns when it has been heard, or early once `stop` is set.
using SoundSink = std::function<void(const DecodedSound& sound, const std::atomic<bool>& stop)>;

class SoundQueue {
public:
    // The sink is the sound device unless a test gives another.
    explicit SoundQueue(SoundSink sink = playOnDevice);
    // Cuts the sound that plays short and drops the waiting ones; their `ended` never runs.
    ~SoundQueue();
    SoundQueue(const SoundQueue&) = delete;
    SoundQueue& operator=(const SoundQueue&) = delete;

    // Queues a sound file (decoded on the worker; one that cannot be read is silence).
    // `volume` in per cent of the file's own loudness.
    void playFile(const std::string& path, QObject* receiver, std::function<void()> ended,
                  int volume = kFullLoudness);
    // Queues the beep's tone.
    void playBeep(QObject* receiver, std::function<void()> ended);

    static void playOnDevice(const DecodedSound& sound, const std::atomic<bool>& stop);

private:
    struct Job {
        bool beep = false;
        std::string path;
        QPointer<QObject> receiver;
        bool anyReceiver = true; // no receiver was given: `ended` always runs
        std::function<void()> ended;
        int volume = kFullLoudness;
    };
    void enqueue(Job job);
    void run();
    void announceEnd(Job& job);

    SoundSink sink_;
    QObject notifier_; // on the user-interface thread: the ends are posted to it
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace orvant
