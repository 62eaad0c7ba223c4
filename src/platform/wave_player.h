#pragma once
// Wave files and the beep, played to the end on the default ALSA device. Without a sound device,
// a readable file or the sound libraries nothing sounds and the calls return at once.

#include <atomic>
#include <string>
#include <vector>

namespace orvant {

// Sound decoded into interleaved 16-bit samples.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<short> samples; // frames * channels
};

// Decodes a sound file (any format libsndfile reads); false when it cannot be read.
bool decodeSoundFile(const std::string& path, DecodedSound& sound);
inline constexpr int kFullLoudness = 100;
// Scales every sample to `percent` of its loudness (0 to 100; outside that, held to it).
void scaleLoudness(DecodedSound& sound, int percent);
// A short sine tone followed by a pause, so that beeps in a row stay apart.
DecodedSound beepTone();
// Plays `sound` and returns when it has been heard to the end, or soon after `stop` is set;
// false when no device opened. The device is opened for the sound and closed after it.
bool playDecodedSound(const DecodedSound& sound, const std::atomic<bool>& stop);

} // namespace orvant
