/*
 * Supports the sound path with a format check for decoded streams, logging of OpenAL and
 * vorbisfile errors, and the upload of PCM to a buffer. OpenAL holds an error until alGetError
 * takes it, so CheckALError reports what has failed since the previous check and belongs right
 * after the call its message describes. The upload depends on a function looked up once and kept
 * for the rest of the run.
 */
#include "audio/OALUtil.h"

#include "core/KEOLogger.h"

#include <AL/al.h>
#include <vorbis/codec.h>

namespace {

typedef void (*BufferDataStaticProc)(ALint buffer, ALenum format, ALvoid* data, ALsizei size, ALsizei frequency);

BufferDataStaticProc LookUpBufferDataStatic() {
    static bool lookedUp = false;
    static BufferDataStaticProc proc = nullptr;
    // A separate flag, rather than a null test on proc, remembers a failed lookup too, so it isn't
    // repeated for each buffer.
    if (!lookedUp) {
        lookedUp = true;
        if (alIsExtensionPresent("AL_EXT_STATIC_BUFFER")) {
            proc = reinterpret_cast<BufferDataStaticProc>(alGetProcAddress("alBufferDataStatic"));
        }
        // Takes an error the lookup may have raised, which would otherwise be blamed on the upload
        // that follows.
        CheckALError("Could not load data to buffer");
    }
    return proc;
}

}  // namespace

bool CheckPlayableFormat(const vorbis_info* info, const char* kind, const std::string& path) {
    // A null info counts as 0 channels and is refused here, so the rate check below can read info
    // freely. A 6-channel file is refused here too, while stereo at 44100 Hz passes both checks.
    const int channels = info ? info->channels : 0;
    if (channels < 1 || channels > 2) {
        KEO_LOG_ERROR("%s file '%s' has %d channels; only mono and stereo can be played", kind, path.c_str(), channels);
        return false;
    }
    if (info->rate < LOWEST_PLAYABLE_RATE || info->rate > HIGHEST_PLAYABLE_RATE) {
        KEO_LOG_ERROR("%s file '%s' gives an impossible sample rate of %ld Hz; rates of %ld to %ld Hz can be played",
                      kind, path.c_str(), info->rate, LOWEST_PLAYABLE_RATE, HIGHEST_PLAYABLE_RATE);
        return false;
    }
    return true;
}

const char* ALErrorText(int code) {
    switch (code) {
        case AL_INVALID_NAME: return "Invalid name parameter.";
        case AL_INVALID_ENUM: return "Invalid enum parameter value.";
        case AL_INVALID_VALUE: return "Invalid parameter.";
        case AL_INVALID_OPERATION: return "Illegal call.";
        case AL_OUT_OF_MEMORY: return "Unable to allocate memory.";
        default: return "";
    }
}

const char* OGGErrorText(int code) {
    switch (code) {
        case OV_EREAD: return "A read from media returned an error.\n";
        case OV_EFAULT: return "Internal logic fault; indicates a bug or heap/stack corruption.\n";
        case OV_ENOTVORBIS: return "Bitstream does not contain any Vorbis data.\n";
        case OV_EBADHEADER: return "Invalid Vorbis bitstream header.\n";
        case OV_EVERSION: return "Vorbis version mismatch.\n";
        default: return "";
    }
}

// Takes plain text so that the music streamer's checks, several times a buffer, never allocate.
bool CheckALError(const char* message, bool quiet) {
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) {
        if (!quiet) KEO_LOG_DEBUG("There is no current error.");
        return false;
    }
    KEO_LOG_ERROR("%s: %s\n", message, ALErrorText(error));
    return true;
}

// The code isn't tested, so call this only once a failure is known: a code of 0 would also be
// logged, with an empty text.
bool CheckOGGError(int code, const char* message) {
    KEO_LOG_ERROR("%s: %s\n", message, OGGErrorText(code));
    return true;
}

bool SetALBufferDataStatic(int buffer, int format, void* data, int size, int frequency, bool* copied) {
    BufferDataStaticProc bufferDataStatic = LookUpBufferDataStatic();
    if (bufferDataStatic) {
        bufferDataStatic(buffer, format, data, size, frequency);
    } else {
        // OpenAL Soft has no static buffers: the copy is what makes the effect sound at all.
        alBufferData(static_cast<ALuint>(buffer), format, data, size, frequency);
    }
    // Written before the error check, so the caller learns which path was taken even when the
    // upload fails.
    if (copied) *copied = bufferDataStatic == nullptr;
    return !CheckALError("Could not load data to buffer");
}
