/*
 * Loads the sound file and ALSA libraries at run time, so that the program starts without them and
 * merely stays silent. The first request for either function table loads both libraries, once, and
 * later requests reuse the outcome. A table is handed out only when its library opened and all the
 * functions asked of it were found; otherwise the caller gets null and must do without.
 */
#include "platform/sound_library.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <string>

namespace orvant {

namespace {

// The runtime names: the unversioned links come only with the -dev packages.
std::mutex namesMutex;
const char* soundFileName = "libsndfile.so.1";
const char* alsaName = "libasound.so.2";
// Set under namesMutex when loading begins; from then on the names are fixed, as a change could no
// longer have an effect.
bool namesTaken = false;

// A table may be partly filled when its flag is false, so the flag has to be tested before any
// pointer in it is used.
struct Loaded {
    SoundFileFunctions soundFile;
    AlsaFunctions alsa;
    bool soundFileOk = false;
    bool alsaOk = false;
};

// Resolves `name` into `function`; false, with the reason in `why`, when it is missing.
template <typename Function>
bool resolve(void* library, const char* name, Function& function, std::string& why) {
    void* found = dlsym(library, name);
    if (found == nullptr) {
        why = std::string(name) + " is missing";
        return false;
    }
    function = reinterpret_cast<Function>(found);
    return true;
}

void* open(const char* name, std::string& why) {
    // RTLD_NOW makes unresolved symbols fail here, where it can be reported, and not at a later
    // call in the middle of a sound.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : name;
    }
    return library; // never closed: the program may sound again at any time
}

bool loadSoundFile(const char* name, SoundFileFunctions& f, std::string& why) {
    void* lib = open(name, why);
    // The chain stops at the first failure, so why names the first missing function and the
    // pointers after it are not set.
    return lib != nullptr && resolve(lib, "sf_open", f.open, why) &&
           resolve(lib, "sf_readf_short", f.readShortFrames, why) &&
           resolve(lib, "sf_close", f.close, why);
}

bool loadAlsa(const char* name, AlsaFunctions& f, std::string& why) {
    void* lib = open(name, why);
    return lib != nullptr && resolve(lib, "snd_lib_error_set_handler", f.setErrorHandler, why) &&
           resolve(lib, "snd_pcm_open", f.open, why) &&
           resolve(lib, "snd_pcm_set_params", f.setParams, why) &&
           resolve(lib, "snd_pcm_writei", f.writeInterleaved, why) &&
           resolve(lib, "snd_pcm_recover", f.recover, why) &&
           resolve(lib, "snd_pcm_drop", f.drop, why) &&
           resolve(lib, "snd_pcm_drain", f.drain, why) &&
           resolve(lib, "snd_pcm_close", f.close, why);
}

const Loaded& loaded() {
    static Loaded result;
    static std::once_flag once;
    // Threads that arrive during the first load wait here until it is done, and a failed load is
    // not tried again.
    std::call_once(once, [] {
        const char* soundFile = nullptr;
        const char* alsa = nullptr;
        {
            // The lock covers only taking the names, not the slow loading that follows.
            const std::lock_guard lock(namesMutex);
            namesTaken = true;
            soundFile = soundFileName;
            alsa = alsaName;
        }
        std::string soundFileWhy;
        std::string alsaWhy;
        result.soundFileOk = loadSoundFile(soundFile, result.soundFile, soundFileWhy);
        result.alsaOk = loadAlsa(alsa, result.alsa, alsaWhy);
        if (!result.soundFileOk || !result.alsaOk) {
            // With one failure the other reason is still empty, so joining the two gives just the
            // one that applies; only two failures need the separator.
            const std::string why = !result.soundFileOk && !result.alsaOk
                                        ? soundFileWhy + "; " + alsaWhy
                                        : soundFileWhy + alsaWhy;
            std::fprintf(stderr, "orvant: no sound: %s\n", why.c_str());
        }
    });
    return result;
}

} // namespace

// The pointer leads into the static result and stays valid until the program ends; the caller does
// not own it.
const SoundFileFunctions* soundFileFunctions() {
    const Loaded& l = loaded();
    return l.soundFileOk ? &l.soundFile : nullptr;
}

const AlsaFunctions* alsaFunctions() {
    const Loaded& l = loaded();
    return l.alsaOk ? &l.alsa : nullptr;
}

// Works only before the first request for either table; later calls are ignored. The pointers are
// stored, not the text, so the strings must live until loading has read them.
void setSoundLibraryNamesForTest(const char* soundFile, const char* alsa) {
    const std::lock_guard lock(namesMutex);
    if (!namesTaken) {
        soundFileName = soundFile;
        alsaName = alsa;
    }
}

} // namespace orvant
