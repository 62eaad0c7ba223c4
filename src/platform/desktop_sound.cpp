/*
 * Passes wave files and beeps alike to one SoundQueue, made on first use and then kept by the
 * platform, so that both kinds of sound share a single queue.
 */
#include "platform/desktop_platform.h"
#include "platform/sound_queue.h"

namespace orvant {

SoundQueue& DesktopPlatform::sounds() {
    if (!sounds_) {
        sounds_ = std::make_unique<SoundQueue>();
    }
    return *sounds_;
}

void DesktopPlatform::playWave(const QString& file, int volume, QObject* receiver,
                               std::function<void()> ended) {
    sounds().playFile(file.toStdString(), receiver, std::move(ended), volume);
}

void DesktopPlatform::beep(QObject* receiver, std::function<void()> ended) {
    sounds().playBeep(receiver, std::move(ended));
}

} // namespace orvant
