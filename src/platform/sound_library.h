#pragma once
// libsndfile and ALSA, opened with dlopen when the first sound plays rather than linked, so that
// an ORVANT that never sounds does not map them and the codecs libsndfile pulls in.

#include <alsa/asoundlib.h>
#include <sndfile.h>

namespace orvant {

// The libsndfile functions the wave player decodes with.
struct SoundFileFunctions {
    decltype(&sf_open) open = nullptr;
    decltype(&sf_readf_short) readShortFrames = nullptr;
    decltype(&sf_close) close = nullptr;
};

// The ALSA functions the wave player plays with.
struct AlsaFunctions {
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_writei) writeInterleaved = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
};

// Both are loaded on the first call to either, once, from whichever thread asks; they stay
// loaded. Null when the library or one of its functions is missing: then sound is silence, and
// one line on stderr says why.
const SoundFileFunctions* soundFileFunctions();
const AlsaFunctions* alsaFunctions();

// For tests: the library names to open instead of the installed ones. Only before the first
// sound; later calls change nothing.
void setSoundLibraryNamesForTest(const char* soundFile, const char* alsa);

} // namespace orvant
