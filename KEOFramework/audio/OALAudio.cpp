#include "audio/OALAudio.h"

#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "audio/OALAudioSystem.h"
#include "audio/OggFileStream.h"
#include "audio/OALSound.h"
#include "audio/OALUtil.h"
#include "resources/FileUtil.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

namespace {

const int kBytesPerSample = 2;
// Lost pages skipped before an effect counts as ending there.
const int kMaxHoles = 16;

}  // namespace

OALAudio::OALAudio(const std::string& audioId, const std::string& fileName)
    : KEOAudio(audioId, fileName), format(AL_FORMAT_MONO16) {}

OALAudio::OALAudio(TiXmlElement* element) : KEOAudio(element), format(AL_FORMAT_MONO16) {}

OALAudio::~OALAudio() {
    // The resource manager owns effects and may delete them while the audio system lives on.
    if (registry) registry->ForgetAudio(this);
}

bool OALAudio::Load() {
    if (loaded) Free();
    // Without an audio device the game runs on silently: the effect counts as loaded, holds no
    // samples, and its instances play nothing.
    if (!alcGetCurrentContext()) {
        loaded = true;
        return true;
    }
    std::string path = FindFile(filename);
    if (path.empty()) {
        ReportMissing();
        return false;
    }
    OggFileStream file;
    OggVorbis_File stream;
    bool opened = OpenFile(&file, &stream, path);
    bool decoded = opened && Decode(&stream, path);
    if (opened) ov_clear(&stream);
    fileBytesRead = file.BytesRead();
    const bool uploaded = decoded && UploadToBuffer();
    // OpenAL's own line says what it refused; this one says which sound.
    if (decoded && !uploaded) KEO_LOG_ERROR("Sound file '%s' could not be handed to the audio device", path.c_str());
    if (!uploaded) {
        Free();
        return false;
    }
    loaded = true;
    return true;
}

void OALAudio::ReportMissing() const {
    const FileUtil::MissingFile missing = ExplainNotFound(filename);
    if (missing.path.empty()) return;
    KEO_LOG_ERROR("Could not open sound file '%s': %s", missing.path.c_str(), missing.reason.c_str());
}

bool OALAudio::OpenFile(OggFileStream* file, OggVorbis_File* stream, const std::string& path) {
    // One too large is reported by the stream; any other file that cannot be opened is named here
    // with the reason.
    OggFileStream::OpenResult opened = file->Open(path);
    if (opened == OggFileStream::FILE_UNREADABLE) {
        KEO_LOG_ERROR("Could not open sound file '%s': %s", path.c_str(), file->OpenError().c_str());
    }
    if (opened != OggFileStream::FILE_OPEN) return false;
    ReportCutOnce(*file, path);
    int result = file->OpenDecoder(stream);
    if (result < 0) {
        CheckOGGError(result, ("Failed to open ogg vorbis file '" + path + "'").c_str());
        return false;
    }
    return true;
}

void OALAudio::ReportCutOnce(const OggFileStream& file, const std::string& path) {
    if (file.UnreadBytes() == 0 || cutReported) return;
    KEO_LOG_WARN("Sound file '%s' has %llu bytes after its last readable page; they are left unread", path.c_str(),
                 static_cast<unsigned long long>(file.UnreadBytes()));
    cutReported = true;
}

bool OALAudio::Decode(OggVorbis_File* stream, const std::string& path) {
    vorbis_info* info = ov_info(stream, -1);
    if (!CheckPlayableFormat(info, "Sound", path)) return false;
    const int streamChannels = info->channels;
    // The length comes from a page's granule position, any 64-bit number a damaged file holds, so
    // it is bounded before it is multiplied.
    const std::int64_t frames = ov_pcm_total(stream, -1);
    const std::int64_t frameBytes = streamChannels * kBytesPerSample;
    if (frames <= 0 || frames > MAX_PCM_BYTES / frameBytes) {
        KEO_LOG_ERROR("Sound file '%s' gives an impossible length of %lld samples", path.c_str(),
                      static_cast<long long>(frames));
        return false;
    }
    channels = static_cast<unsigned char>(streamChannels);
    bitsPerSample = 16;
    frequency = static_cast<int>(info->rate);
    format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;

    const std::int64_t bytes = frames * frameBytes;
    pcmData.reset(KEONEW unsigned char[bytes]);
    std::int64_t length = 0;
    int section = 0;
    int holes = 0;
    bool damageReported = false;
    while (length < bytes) {
        long got = ov_read(stream, reinterpret_cast<char*>(pcmData.get() + length), static_cast<int>(bytes - length), 0,
                           kBytesPerSample, 1, &section);
        if (got > 0) {
            length += got;
            continue;
        }
        if (got < 0 && !damageReported) {
            KEO_LOG_WARN("Sound file '%s' is damaged after %lld samples; what can be decoded is kept", path.c_str(),
                         static_cast<long long>(length / frameBytes));
            damageReported = true;
        }
        // A hole (a lost page) is skipped; anything else ends the effect.
        if (got != OV_HOLE || ++holes > kMaxHoles) break;
    }
    pcmLength = static_cast<unsigned>(length - length % frameBytes);
    if (pcmLength == 0) {
        KEO_LOG_ERROR("Sound file '%s' holds no samples that can be decoded", path.c_str());
        return false;
    }
    return true;
}

bool OALAudio::UploadToBuffer() {
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (CheckALError("Failed to generate buffer") || !alIsBuffer(name)) return false;
    buffer = name;
    bool copied = false;
    if (!SetALBufferDataStatic(static_cast<int>(buffer), format, pcmData.get(), static_cast<int>(pcmLength), frequency,
                               &copied)) {
        return false;
    }
    // Once OpenAL holds its own copy, keeping ours would only double the memory of every effect.
    if (copied) pcmData.reset();
    return true;
}

void OALAudio::Free() {
    if (buffer != 0) {
        ALuint name = buffer;
        alDeleteBuffers(1, &name);
        CheckALError("Failed to delete buffer");
        buffer = 0;
    }
    // The buffer goes first: with static buffers it plays these samples in place.
    pcmData.reset();
    pcmLength = 0;
    loaded = false;
}

unsigned OALAudio::Size() {
    if (buffer == 0) return 0;
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    CheckALError("Could not retreive buffer size");
    return size > 0 ? static_cast<unsigned>(size) : 0;
}

KEOSound* OALAudio::GetSoundInstance() { return KEONEW OALSound(this); }
