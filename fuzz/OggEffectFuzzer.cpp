// Reads the input as an Ogg Vorbis sound effect on a real OpenAL device (the null back end).
#include "FuzzPlatform.h"
#include "FuzzScratchFile.h"
#include "audio/OALAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    // Without a context the loader decodes nothing, so there would be nothing to test.
    if (!context || !alcMakeContextCurrent(context)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratchFile file("effect.ogg");
    FuzzPlatform::Install(false);
    if (!file.Write(data, size)) return 0;
    OALAudio audio("fuzz", file.Path());
    audio.Load();
    audio.Free();
    return 0;
}
