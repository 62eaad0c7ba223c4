/*
 * Runs queued sounds one at a time on a single worker thread. playFile and playBeep wrap each
 * request in a Job; run takes jobs from the front, makes the samples, hands them to the sink and
 * then posts the job's callback to the thread notifier_ lives on. mutex_ guards jobs_, while
 * stopping_ is atomic because the sink reads it without the lock.
 */
#include "platform/sound_queue.h"

namespace orvant {

SoundQueue::SoundQueue(SoundSink sink) : sink_(std::move(sink)) {}

SoundQueue::~SoundQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SoundQueue::playFile(const std::string& path, QObject* receiver, std::function<void()> ended,
                          int volume) {
    // Whether a receiver was given is noted now: a QPointer found null later may also mean that
    // the receiver was deleted.
    enqueue(Job{false, path, receiver, receiver == nullptr, std::move(ended), volume});
}

void SoundQueue::playBeep(QObject* receiver, std::function<void()> ended) {
    enqueue(Job{true, {}, receiver, receiver == nullptr, std::move(ended)});
}

void SoundQueue::enqueue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void SoundQueue::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        DecodedSound sound;
        if (job.beep) {
            sound = beepTone();
        } else if (!decodeSoundFile(job.path, sound)) {
            // The reset also discards a rate and channel count left by a decode that failed
            // midway, so the sink is skipped while the end is still announced.
            sound = {}; // no file, or none libsndfile reads: silence
        }
        scaleLoudness(sound, job.volume);
        if (sound.channels > 0) {
            sink_(sound, stopping_);
        }
        if (stopping_) {
            return;
        }
        announceEnd(job);
    }
}

void SoundQueue::announceEnd(Job& job) {
    if (!job.ended) {
        return;
    }
    // The receiver is tested when the posted call runs, so one deleted meanwhile gets no callback.
    QMetaObject::invokeMethod(
        &notifier_,
        [receiver = std::move(job.receiver), any = job.anyReceiver, ended = std::move(job.ended)] {
            if (any || receiver) {
                ended();
            }
        },
        Qt::QueuedConnection);
}

void SoundQueue::playOnDevice(const DecodedSound& sound, const std::atomic<bool>& stop) {
    playDecodedSound(sound, stop);
}

} // namespace orvant
