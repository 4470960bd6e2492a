#include "audio/OALMusic.h"

#include <algorithm>
#include <chrono>

#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "audio/OALUtil.h"
#include "resources/FileUtil.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

namespace {

const int kBytesPerSample = 2;
// A damaged page reads as a hole; vorbisfile skips past it, but a file of nothing else must not
// keep the audio thread decoding for ever.
const int kMaxHolesPerBuffer = 16;
// A stopped or paused track sleeps until the main thread plays, stops or disposes of it.
const std::chrono::milliseconds kUntilWoken(-1);
// The longest sleep of a playing track, whatever its buffers hold.
const std::chrono::milliseconds kLongestWait(250);
// A playing track wakes just after its current buffer has played out.
const std::chrono::milliseconds kWakeMargin(2);

// The open track; touched by the main thread only.
std::atomic<OALMusic*> gActiveTrack{nullptr};

}  // namespace

OALMusic::OALMusic(const std::string& musicId, const std::string& fileName)
    : KEOMusic(musicId, fileName), format(AL_FORMAT_STEREO16) {}

OALMusic::OALMusic(TiXmlElement* element) : KEOMusic(element), format(AL_FORMAT_STEREO16) {}

OALMusic::~OALMusic() {
    // The resource manager frees a track before deleting it; this only guards against a thread
    // outliving its track.
    Dispose();
}

bool OALMusic::IsTrackActive() { return gActiveTrack.load() != nullptr; }

void OALMusic::DisposeActiveTrack() {
    OALMusic* track = gActiveTrack.load();
    if (track) track->Dispose();
}

bool OALMusic::IsOpen() const { return !disposed.load(); }

bool OALMusic::Load() {
    // A track that played to its end waits for the main thread to dispose of it.
    OALMusic* active = gActiveTrack.load();
    if (active && active->finished.load()) active->Dispose();
    if (gActiveTrack.load() || filename.empty()) return false;

    ResetPlayState();
    fade.Reset();
    if (!alcGetCurrentContext()) return true;
    if (refusedAsTooLarge) return false;

    std::string path = FindFile(filename);
    if (path.empty()) {
        ReportMissing();
        return false;
    }
    if (!OpenStream(path)) return false;
    if (!CreateQueue()) {
        // OpenAL's own line says what it refused; this one says which track.
        KEO_LOG_ERROR("Music file '%s' could not be handed to the audio device", path.c_str());
        DeleteStreamObjects();
        return false;
    }
    decoded.assign(BUFFER_SIZE_BYTES, 0);
    idleBuffers.assign(buffers, buffers + BUFFER_COUNT);
    FillIdleBuffers();
    if (idleBuffers.size() == static_cast<size_t>(BUFFER_COUNT)) {
        KEO_LOG_ERROR("Music file '%s' holds no samples that can be decoded", path.c_str());
        DeleteStreamObjects();
        return false;
    }
    disposed = false;
    gActiveTrack = this;
    streamer = std::thread(&OALMusic::Stream, this);
    return true;
}

void OALMusic::ReportMissing() const {
    const FileUtil::MissingFile missing = ExplainNotFound(filename);
    if (missing.path.empty()) return;
    KEO_LOG_WARN("Could not open audio file '%s': %s", missing.path.c_str(), missing.reason.c_str());
}

bool OALMusic::OpenStream(const std::string& path) {
    OggFileStream::OpenResult opened = file.Open(path);
    if (opened == OggFileStream::FILE_UNREADABLE) {
        KEO_LOG_WARN("Could not open audio file '%s': %s", path.c_str(), file.OpenError().c_str());
    }
    // A file too large is reported by the stream.
    refusedAsTooLarge = opened == OggFileStream::FILE_TOO_LARGE;
    if (opened != OggFileStream::FILE_OPEN) return false;
    ReportCutOnce(path);
    stream.reset(KEONEW OggVorbis_File());
    int result = file.OpenDecoder(stream.get());
    if (result < 0) {
        stream.reset();
        file.Close();
        CheckOGGError(result, ("Failed to open ogg vorbis file '" + path + "'").c_str());
        return false;
    }
    vorbis_info* info = ov_info(stream.get(), -1);
    if (!CheckPlayableFormat(info, "Music", path)) {
        ov_clear(stream.get());
        stream.reset();
        file.Close();
        return false;
    }
    channels = info->channels;
    frequency = static_cast<int>(info->rate);
    format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    return true;
}

void OALMusic::ReportCutOnce(const std::string& path) {
    if (file.UnreadBytes() == 0 || cutReported) return;
    KEO_LOG_WARN("Music file '%s' has %llu bytes after its last readable page; they are left unread", path.c_str(),
                 static_cast<unsigned long long>(file.UnreadBytes()));
    cutReported = true;
}

bool OALMusic::CreateQueue() {
    ALuint names[BUFFER_COUNT] = {};
    alGenBuffers(BUFFER_COUNT, names);
    if (CheckALError("Failed to generate music buffers")) return false;
    for (int i = 0; i < BUFFER_COUNT; ++i) buffers[i] = names[i];
    ALuint sourceName = 0;
    alGenSources(1, &sourceName);
    if (CheckALError("Failed to generate music source")) return false;
    source = sourceName;
    // Music plays as it is, wherever the listener stands.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_GAIN, 1.0f);
    return !CheckALError("Failed to set up music source");
}

void OALMusic::ResetPlayState() {
    looping = false;
    paused = false;
    playing = false;
    endReached = false;
    finished = false;
    stopStreaming = false;
    wakeRequested = false;
    decodedBytes = 0;
    damageReported = false;
    volume = 1.0;
}

void OALMusic::Free() { Dispose(); }

void OALMusic::Dispose() {
    if (disposed.exchange(true)) return;
    stopStreaming = true;
    Wake();
    if (streamer.joinable()) streamer.join();
    DeleteStreamObjects();
    OALMusic* self = this;
    gActiveTrack.compare_exchange_strong(self, nullptr);
}

void OALMusic::DeleteStreamObjects() {
    // Without a context the objects went with it.
    if (alcGetCurrentContext()) {
        if (source != 0) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            ALuint sourceName = source;
            alDeleteSources(1, &sourceName);
            CheckALError("Failed to delete music source");
        }
        ALuint names[BUFFER_COUNT];
        int count = 0;
        for (unsigned buffer : buffers) {
            if (buffer != 0) names[count++] = buffer;
        }
        if (count > 0) {
            alDeleteBuffers(count, names);
            CheckALError("Failed to delete music buffers");
        }
    }
    source = 0;
    for (unsigned& buffer : buffers) buffer = 0;
    idleBuffers.clear();
    if (stream) {
        ov_clear(stream.get());
        stream.reset();
    }
    file.Close();
}

void OALMusic::Play() {
    if (!IsOpen() || finished) return;
    {
        std::lock_guard<std::mutex> guard(sourceLock);
        playing = true;
        paused = false;
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A stopped source still holds the buffers it played; the audio thread drops those and
        // restarts it, so they are not heard twice.
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
        CheckALError("Failed to play music");
    }
    Wake();
}

void OALMusic::Pause() {
    if (!IsOpen() || finished) return;
    {
        std::lock_guard<std::mutex> guard(sourceLock);
        paused = true;
        alSourcePause(source);
        CheckALError("Failed to pause music");
    }
    Wake();
}

void OALMusic::Stop() {
    fade.Reset();
    if (!IsOpen()) return;
    {
        std::lock_guard<std::mutex> guard(sourceLock);
        playing = false;
        paused = false;
        alSourceStop(source);
        CheckALError("Failed to stop music");
    }
    Wake();
}

bool OALMusic::IsPlaying() { return IsOpen() && playing && !paused && !finished; }

bool OALMusic::IsPaused() { return paused; }

bool OALMusic::IsStopped() { return !IsPlaying(); }

bool OALMusic::IsLooping() { return looping; }

void OALMusic::SetLoop(bool loop) {
    if (IsOpen()) looping = loop;
}

void OALMusic::SetVolume(double newVolume) {
    if (!IsOpen()) return;
    alSourcef(source, AL_GAIN, static_cast<float>(newVolume));
    if (!CheckALError("Failed to set music volume")) volume = newVolume;
}

double OALMusic::GetVolume() { return volume; }

void OALMusic::Wake() {
    {
        std::lock_guard<std::mutex> guard(wakeLock);
        wakeRequested = true;
    }
    wakeSignal.notify_one();
}

void OALMusic::Stream() {
    while (!stopStreaming && !finished) {
        std::chrono::milliseconds wait = ServiceQueue();
        std::unique_lock<std::mutex> lock(wakeLock);
        auto woken = [this] { return wakeRequested || stopStreaming; };
        if (wait < std::chrono::milliseconds::zero()) {
            wakeSignal.wait(lock, woken);
        } else {
            wakeSignal.wait_for(lock, wait, woken);
        }
        wakeRequested = false;
    }
}

std::chrono::milliseconds OALMusic::ServiceQueue() {
    bool ranDry = false;
    {
        std::lock_guard<std::mutex> guard(sourceLock);
        // A stopped or paused source keeps its queue: it reports every queued buffer as
        // processed, though none of them was heard.
        if (!playing || paused) return kUntilWoken;
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        UnqueueProcessedBuffers();
        ranDry = state != AL_PLAYING;
    }
    FillIdleBuffers();
    std::lock_guard<std::mutex> guard(sourceLock);
    return ranDry ? Restart() : TimeUntilCurrentBufferPlayed();
}

std::chrono::milliseconds OALMusic::Restart() {
    // Stopped: it played all it had, or the main thread stopped it before this Play. What it
    // played has left the queue, as a restart begins at the head of the queue.
    if (!playing || paused) return kUntilWoken;
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0) {
        alSourcePlay(source);
        CheckALError("Failed to restart music");
        return kWakeMargin;
    }
    // Nothing queued and nothing to decode: the track has played out.
    if (endReached) finished = true;
    return kLongestWait;
}

std::chrono::milliseconds OALMusic::TimeUntilCurrentBufferPlayed() {
    if (frequency <= 0 || channels <= 0) return kLongestWait;
    ALint offset = 0;
    ALint current = 0;
    ALint bytes = static_cast<ALint>(BUFFER_SIZE_BYTES);
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcei(source, AL_BUFFER, &current);
    if (current != 0) alGetBufferi(static_cast<ALuint>(current), AL_SIZE, &bytes);
    CheckALError("Failed to read music position");
    long framesLeft = bytes / (channels * kBytesPerSample) - offset;
    if (framesLeft < 0) framesLeft = 0;
    std::chrono::milliseconds wait(framesLeft * 1000 / frequency);
    return std::min(wait + kWakeMargin, kLongestWait);
}

void OALMusic::UnqueueProcessedBuffers() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        idleBuffers.push_back(buffer);
    }
    CheckALError("Failed to unqueue music buffers");
}

void OALMusic::FillIdleBuffers() {
    while (!idleBuffers.empty()) {
        unsigned length = Decode(decoded.data(), BUFFER_SIZE_BYTES);
        if (length == 0) return;
        ALuint buffer = idleBuffers.back();
        std::lock_guard<std::mutex> guard(sourceLock);
        alBufferData(buffer, format, decoded.data(), static_cast<ALsizei>(length), frequency);
        alSourceQueueBuffers(source, 1, &buffer);
        if (CheckALError("Failed to queue music buffer")) return;
        idleBuffers.pop_back();
        decodedBytes += length;
    }
}

unsigned OALMusic::Decode(char* destination, unsigned size) {
    unsigned filled = 0;
    int holes = 0;
    bool rewound = false;
    int section = 0;
    while (filled < size) {
        long got = ov_read(stream.get(), destination + filled, static_cast<int>(size - filled), 0, kBytesPerSample, 1,
                           &section);
        if (got > 0) {
            filled += static_cast<unsigned>(got);
            rewound = false;
            continue;
        }
        if (got == OV_HOLE && ++holes <= kMaxHolesPerBuffer) continue;
        if (got < 0 && !damageReported.exchange(true)) {
            KEO_LOG_WARN("Music file '%s' is damaged; it plays as far as it can be decoded", filename.c_str());
        }
        // The end of the data. A looping track goes on from its first sample in the same
        // buffer; a rewind that brings nothing means there is nothing to loop.
        if (!looping || rewound || ov_pcm_seek(stream.get(), 0) != 0) break;
        rewound = true;
    }
    endReached = filled == 0;
    return filled;
}
