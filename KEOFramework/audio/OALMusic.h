#ifndef OALMUSIC_H
#define OALMUSIC_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/KEOMusic.h"
#include "audio/OggFileStream.h"

typedef struct OggVorbis_File OggVorbis_File;

// A music track streamed from an Ogg Vorbis file through one OpenAL source: three buffers of
// BUFFER_SIZE_BYTES rotate through the source's queue, refilled by an audio thread as they play,
// so a track is never decoded whole and is decoded only as fast as it plays. The thread sleeps
// until the current buffer has played out, or while the track is stopped or paused until the main
// thread plays it again; a stopped or paused track keeps its queue. A looping track rewinds inside the buffer being
// filled and plays on without a gap.
//
// The track plays on a source of its own at its own volume; the effects volume does not reach
// it (see OALSound).
//
// Threads: the audio thread only decodes and queues buffers and restarts a source that ran dry;
// it tells the main thread of the end of a track through a flag. Only the main thread opens and
// disposes of a track (Load, Free, or the next Load of any track after one has played out).
class OALMusic : public KEOMusic {
public:
    OALMusic(const std::string& id, const std::string& fileName);
    explicit OALMusic(TiXmlElement* element);
    ~OALMusic() override;

    // Opens the track and primes its buffers. False while any track is open, for an empty file
    // name, and for a file that cannot be opened or decoded. Without an audio device it opens
    // nothing and returns true: the track then stays silent.
    bool Load() override;
    // Disposes of the track: stops it, ends its thread, closes the file.
    void Free() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsPaused() override;
    bool IsStopped() override;
    bool IsLooping() override;
    void SetLoop(bool loop) override;
    void SetVolume(double volume) override;
    double GetVolume() override;

    // True from a successful Load until the track is disposed of; a track that has played out
    // counts as open until the main thread disposes of it.
    bool IsOpen() const;
    unsigned GetSource() const { return source; }
    int GetChannels() const { return channels; }
    int GetFrequency() const { return frequency; }
    // Bytes of samples decoded into the queue since the last Load, priming included.
    std::uint64_t GetDecodedBytes() const { return decodedBytes.load(); }
    // Bytes read from the file since the last Load, the search for its end included.
    std::uint64_t GetFileBytesRead() const { return file.BytesRead(); }

    static const unsigned BUFFER_SIZE_BYTES = 65536;
    static const int BUFFER_COUNT = 3;

    // Whether some track is open in the process.
    static bool IsTrackActive();
    // Disposes of the open track, if any; the audio system calls it before it closes OpenAL.
    static void DisposeActiveTrack();

private:
    // Names the file that the lookup did not find, with the reason.
    void ReportMissing() const;
    bool OpenStream(const std::string& path);
    void ReportCutOnce(const std::string& path);
    bool CreateQueue();
    void ResetPlayState();
    void DeleteStreamObjects();
    void Dispose();

    // Audio thread (and Load before the thread starts).
    void Stream();
    // Returns how long the thread may sleep before the queue needs it again.
    std::chrono::milliseconds ServiceQueue();
    void Wake();
    void FillIdleBuffers();
    unsigned Decode(char* destination, unsigned size);
    // Callers hold sourceLock.
    std::chrono::milliseconds Restart();
    std::chrono::milliseconds TimeUntilCurrentBufferPlayed();
    void UnqueueProcessedBuffers();

    // The decoder reads the file through the stream, on the audio thread once the track is open.
    OggFileStream file;
    std::unique_ptr<OggVorbis_File> stream;
    // The track loads again at every start; other data after its last page is reported once.
    bool cutReported = false;
    // A file larger than the limit is refused at its first start and not opened again: the
    // bundle does not change under a running game, and each start would only log it again.
    bool refusedAsTooLarge = false;
    int channels = 0;
    int frequency = 0;
    int format;
    unsigned source = 0;
    unsigned buffers[BUFFER_COUNT] = {};
    std::vector<unsigned> idleBuffers;
    std::vector<char> decoded;
    double volume = 1.0;

    std::thread streamer;
    // Serialises the source's queue and play state between the two threads, so the audio thread
    // never restarts a source the main thread has just stopped.
    std::mutex sourceLock;
    std::atomic<bool> disposed{true};
    std::atomic<bool> looping{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> playing{false};
    std::atomic<bool> endReached{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> stopStreaming{false};
    std::atomic<bool> damageReported{false};
    std::atomic<std::uint64_t> decodedBytes{0};

    // Wakes the audio thread when the main thread plays, pauses, stops or disposes of the track.
    std::mutex wakeLock;
    std::condition_variable wakeSignal;
    bool wakeRequested = false;
};

#endif
