#include "platform/desktop_platform.h"
#include "platform/wave_player.h"

namespace orvant {

void DesktopPlatform::playWave(const QString& file) {
    DecodedSound sound;
    if (decodeSoundFile(file.toStdString(), sound)) {
        playDecodedSound(sound);
    }
}

void DesktopPlatform::beep() {
    playDecodedSound(beepTone());
}

} // namespace orvant
