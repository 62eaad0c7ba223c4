/*
 * Turns a sound file or a computed beep into interleaved 16-bit samples and writes them to the
 * default ALSA device. decodeSoundFile and beepTone fill a DecodedSound, scaleLoudness changes its
 * samples in place, and playDecodedSound blocks until they have been played, the stop flag is seen
 * or the device cannot be recovered. Library functions are reached through tables of pointers, and
 * a null table ends the call with false.
 */
#include "platform/wave_player.h"

#include "platform/sound_library.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace orvant {

namespace {

// Carries the function table because sf_close is not linked; unique_ptr skips the call when the
// open returned null.
struct SndfileCloser {
    const SoundFileFunctions* sf;
    void operator()(SNDFILE* file) const { sf->close(file); }
};

struct PcmCloser {
    const AlsaFunctions* alsa;
    void operator()(snd_pcm_t* pcm) const { alsa->close(pcm); }
};

// ALSA reports a missing card on stderr by default; a machine without sound is no error here.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

constexpr int kBeepRate = 22050;
constexpr int kBeepHz = 880;
constexpr int kBeepToneMs = 150;
constexpr int kBeepPauseMs = 100;
constexpr unsigned kLatencyUs = 100000;
constexpr snd_pcm_sframes_t kChunkFrames = 2048;

} // namespace

bool decodeSoundFile(const std::string& path, DecodedSound& sound) {
    const SoundFileFunctions* sf = soundFileFunctions();
    if (sf == nullptr) {
        return false;
    }
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf->open(path.c_str(), SFM_READ, &info), {sf});
    if (!file || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        return false;
    }
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels;
    sound.samples.assign(static_cast<std::size_t>(info.frames * info.channels), 0);
    const sf_count_t got = sf->readShortFrames(file.get(), sound.samples.data(), info.frames);
    if (got < 0) {
        return false;
    }
    // A file may hold fewer frames than its header promised: 900 stereo frames read of 1000 leave
    // 1800 samples, not 2000.
    sound.samples.resize(static_cast<std::size_t>(got * info.channels));
    return true;
}

void scaleLoudness(DecodedSound& sound, int percent) {
    const int share = std::clamp(percent, 0, kFullLoudness);
    if (share == kFullLoudness) {
        return;
    }
    for (short& sample : sound.samples) {
        // The product is computed as int, so it cannot overflow, and the division cuts towards
        // zero: at 50 per cent, -5 becomes -2.
        sample = static_cast<short>(sample * share / kFullLoudness);
    }
}

DecodedSound beepTone() {
    DecodedSound tone;
    tone.sampleRate = kBeepRate;
    tone.channels = 1;
    // Whole frames only: 22050 * 150 / 1000 gives 3307, and the pause 2205, so the beep has 5512
    // samples, the last 2205 left at zero.
    const int toneFrames = kBeepRate * kBeepToneMs / 1000;
    const int pauseFrames = kBeepRate * kBeepPauseMs / 1000;
    tone.samples.assign(static_cast<std::size_t>(toneFrames + pauseFrames), 0);
    for (int i = 0; i < toneFrames; ++i) {
        const double phase = 2 * std::numbers::pi * kBeepHz * i / kBeepRate;
        tone.samples[static_cast<std::size_t>(i)] =
            static_cast<short>(std::lround(std::sin(phase) * 12000));
    }
    return tone;
}

bool playDecodedSound(const DecodedSound& sound, const std::atomic<bool>& stop) {
    if (sound.channels <= 0 || sound.sampleRate <= 0) {
        return false;
    }
    const AlsaFunctions* alsa = alsaFunctions();
    if (alsa == nullptr) {
        return false;
    }
    // Set before the open, which is where a missing card would be reported.
    alsa->setErrorHandler(quietAlsaError);
    snd_pcm_t* raw = nullptr;
    if (alsa->open(&raw, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return false;
    }
    std::unique_ptr<snd_pcm_t, PcmCloser> pcm(raw, {alsa});
    if (alsa->setParams(pcm.get(), SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                        static_cast<unsigned>(sound.channels),
                        static_cast<unsigned>(sound.sampleRate), 1, kLatencyUs) < 0) {
        return false;
    }
    const auto channels = static_cast<std::size_t>(sound.channels);
    const short* next = sound.samples.data();
    auto framesLeft = static_cast<snd_pcm_sframes_t>(sound.samples.size() / channels);
    while (framesLeft > 0) {
        if (stop) {
            // Discards what is still buffered, where drain would play it out first.
            alsa->drop(pcm.get());
            return true;
        }
        // Short pieces, so that a program that ends does not wait for a long sound.
        const snd_pcm_sframes_t written = alsa->writeInterleaved(
            pcm.get(), next,
            static_cast<snd_pcm_uframes_t>(std::min<snd_pcm_sframes_t>(framesLeft, kChunkFrames)));
        if (written < 0) {
            // An underrun or a suspended device: recover once, give up on anything else.
            if (alsa->recover(pcm.get(), static_cast<int>(written), 1) < 0) {
                return true;
            }
            continue;
        }
        // ALSA may take fewer frames than offered, so both counters move by what it took; the
        // pointer counts samples, so 2048 stereo frames move it by 4096.
        next += static_cast<std::size_t>(written) * channels;
        framesLeft -= written;
    }
    alsa->drain(pcm.get()); // blocks until the last frame has been played
    return true;
}

} // namespace orvant
