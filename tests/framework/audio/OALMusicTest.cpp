#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "LinkLoop.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOSettings.h"
#include "audio/KEOSound.h"
#include "audio/OALAudio.h"
#include "audio/OALAudioSystem.h"
#include "audio/OALMusic.h"
#include "audio/OggFileStream.h"
#include "resources/KEOFile.h"
#include "OggFixtures.h"

#include "core/KEOMemory.h"

#include <atomic>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <unistd.h>

namespace {

// Allocations made by any thread but the test's own, counted by the allocation hook.
std::atomic<int> gOtherThreadAllocations{0};
std::thread::id gTestThread;

void CountOtherThreadAllocations(std::size_t) {
    if (std::this_thread::get_id() != gTestThread) gOtherThreadAllocations.fetch_add(1);
}

const int kRate = 44100;
const int kChannels = 2;

// An OpenAL device that mixes only when asked, into memory: what a track plays can be checked
// sample by sample, and playback advances exactly as far as the test renders.
class LoopbackDevice {
public:
    LoopbackDevice() {
        openDevice =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openDevice || !renderSamples) return;
        device = openDevice(nullptr);
        if (!device) return;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        context = alcCreateContext(device, attributes);
        if (context) alcMakeContextCurrent(context);
    }
    ~LoopbackDevice() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
    bool IsOpen() const { return context != nullptr; }

    // Appends frames of interleaved stereo output to out.
    void Render(int frames, std::vector<float>* out) {
        size_t at = out->size();
        out->resize(at + static_cast<size_t>(frames * kChannels));
        renderSamples(device, out->data() + at, frames);
    }

private:
    LPALCLOOPBACKOPENDEVICESOFT openDevice = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class OALMusicTest : public VirtualClockTest {
protected:
    void SetUp() override {
        VirtualClockTest::SetUp();
        ASSERT_TRUE(loopback.IsOpen()) << "OpenAL has no loopback device";
        dir = OggFixtures::MakeTempDir();
    }
    void TearDown() override {
        OALMusic::DisposeActiveTrack();
        VirtualClockTest::TearDown();
        OggFixtures::RemoveDir(dir);
    }

    std::string WriteSine(const std::string& name, long frames, float amplitude) {
        std::string path = dir + name;
        EXPECT_TRUE(
            OggFixtures::Write(path, kChannels, kRate, OggFixtures::Sine(kChannels, kRate, frames, 441.0, amplitude)));
        return path;
    }

    // Waits until the audio thread has all buffers queued again, as it does between two buffers'
    // worth of playback, so the recording has no underrun of the test's own making.
    static bool WaitForFullQueue(const OALMusic& track) {
        for (int i = 0; i < 2000; ++i) {
            ALint queued = 0;
            ALint processed = 0;
            alGetSourcei(track.GetSource(), AL_BUFFERS_QUEUED, &queued);
            alGetSourcei(track.GetSource(), AL_BUFFERS_PROCESSED, &processed);
            if (queued == OALMusic::BUFFER_COUNT && processed == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Records frames of what the device plays while track streams.
    std::vector<float> Record(OALMusic& track, int frames) {
        std::vector<float> recorded;
        const int chunk = 2048;
        for (int done = 0; done < frames; done += chunk) {
            EXPECT_TRUE(WaitForFullQueue(track));
            loopback.Render(std::min(chunk, frames - done), &recorded);
        }
        return recorded;
    }

    static bool WaitUntilStopped(OALMusic& track) {
        for (int i = 0; i < 2000 && track.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !track.IsPlaying();
    }

    LoopbackDevice loopback;
    std::string dir;
};

TEST_F(OALMusicTest, LoopingTrackPlaysOnWithoutGapOrClick) {
    // 132 periods of a 441 Hz sine (100 frames each), so the loop itself is seamless, and a
    // length that puts the loop point in the middle of a buffer.
    const long trackFrames = 13200;
    std::string path = WriteSine("loop.ogg", trackFrames, 0.5f);
    std::vector<float> expected = OggFixtures::Decode(path);
    ASSERT_EQ(static_cast<size_t>(trackFrames * kChannels), expected.size());

    OALMusic track("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.SetLoop(true);
    track.Play();
    const int loops = 5;
    std::vector<float> recorded = Record(track, static_cast<int>(trackFrames * loops));

    // Each recorded sample is the track's sample at the same place in its loop: a gap, a repeat
    // or a lost stretch at a loop point would shift everything after it.
    double worst = 0.0;
    long worstFrame = 0;
    for (long frame = 0; frame < trackFrames * loops; ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            double error = std::fabs(recorded[frame * kChannels + channel] -
                                     expected[(frame % trackFrames) * kChannels + channel]);
            if (error > worst) {
                worst = error;
                worstFrame = frame;
            }
        }
    }
    EXPECT_LT(worst, 1e-3) << "at frame " << worstFrame << " (loop point every " << trackFrames << ")";

    // And no click: across each loop point the wave moves no more than a 441 Hz sine can.
    const double maxStep = 0.5 * 2.0 * M_PI * 441.0 / kRate * 1.2;
    for (int loop = 1; loop < loops; ++loop) {
        for (long frame = loop * trackFrames - 8; frame < loop * trackFrames + 8; ++frame) {
            double step = std::fabs(recorded[(frame + 1) * kChannels] - recorded[frame * kChannels]);
            EXPECT_LT(step, maxStep) << "at frame " << frame;
        }
    }
}

// The audio thread wakes every few milliseconds for as long as music plays: its steady state
// must not touch the heap (whose tracker the main thread uses at the same time).
TEST_F(OALMusicTest, StreamingThreadMakesNoHeapAllocationOnceRunning) {
    std::string path = WriteSine("steady.ogg", 13200, 0.5f);
    OALMusic track("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.SetLoop(true);
    track.Play();
    Record(track, 4096);  // the thread is up and has serviced the queue

    gTestThread = std::this_thread::get_id();
    gOtherThreadAllocations = 0;
    KEOMemorySetAllocationHook(&CountOtherThreadAllocations);
    // Several whole turns of the buffer queue, each an unqueue, a decode past the loop point and
    // a refill, with idle services in between.
    Record(track, 16384 * OALMusic::BUFFER_COUNT * 2);
    KEOMemorySetAllocationHook(nullptr);
    EXPECT_EQ(gOtherThreadAllocations.load(), 0);
    EXPECT_TRUE(track.IsPlaying());
}

// What the thread decodes is what the source has played plus the queue ahead of it: a track
// decodes at the pace it plays, however long it runs.
TEST_F(OALMusicTest, DecodesOnlyWhatHasPlayedPlusTheQueue) {
    std::string path = WriteSine("pace.ogg", 13200, 0.5f);
    OALMusic track("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.SetLoop(true);
    const std::uint64_t queue = std::uint64_t{OALMusic::BUFFER_SIZE_BYTES} * OALMusic::BUFFER_COUNT;
    EXPECT_EQ(13200u * kChannels * 2, track.GetDecodedBytes()) << "Load primes what a track not yet looping holds";
    track.Play();

    const std::uint64_t bytesPerFrame = kChannels * 2;
    long playedFrames = 0;
    for (long frames : {1000L, 16384L, 40000L, 100000L}) {
        Record(track, static_cast<int>(frames));
        playedFrames += frames;
        ASSERT_TRUE(WaitForFullQueue(track));
        std::uint64_t played = static_cast<std::uint64_t>(playedFrames) * bytesPerFrame;
        EXPECT_GE(track.GetDecodedBytes(), played) << "after " << playedFrames << " frames";
        EXPECT_LE(track.GetDecodedBytes(), played + queue) << "after " << playedFrames << " frames";
    }
}

// A stopped or a paused source reports its queued buffers as processed or keeps them; either way
// none of them was heard, so the thread leaves the queue as it is until the track plays again.
TEST_F(OALMusicTest, StoppedOrPausedTrackKeepsItsQueueUnrefilled) {
    struct Case {
        const char* name;
        void (OALMusic::*halt)();
    } cases[] = {{"stopped", &OALMusic::Stop}, {"paused", &OALMusic::Pause}};
    std::string path = WriteSine("halt.ogg", 13200, 0.5f);
    for (const Case& c : cases) {
        OALMusic track("MusicMenu", path);
        ASSERT_TRUE(track.Load()) << c.name;
        track.SetLoop(true);
        track.Play();
        Record(track, 20000);
        ASSERT_TRUE(WaitForFullQueue(track)) << c.name;
        (track.*c.halt)();
        std::uint64_t decodedWhenHalted = track.GetDecodedBytes();

        std::vector<float> recorded;
        loopback.Render(20000, &recorded);
        // Time for many wakes of the audio thread, had it still been polling.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        EXPECT_EQ(decodedWhenHalted, track.GetDecodedBytes()) << c.name;
        ALint queued = 0;
        alGetSourcei(track.GetSource(), AL_BUFFERS_QUEUED, &queued);
        const ALint wholeQueue = OALMusic::BUFFER_COUNT;
        EXPECT_EQ(wholeQueue, queued) << c.name;

        track.Play();
        Record(track, 20000);
        EXPECT_GT(track.GetDecodedBytes(), decodedWhenHalted) << c.name << " track plays on";
        EXPECT_TRUE(track.IsPlaying()) << c.name;
        track.Free();
    }
}

TEST_F(OALMusicTest, TrackKeepsItsVolumeWhateverTheEffectsVolume) {
    std::string path = WriteSine("music.ogg", kRate, 0.5f);
    std::string effectPath = WriteSine("effect.ogg", kRate, 0.5f);
    OALAudioSystem effects;  // not initialised: the loopback context stands in for its device
    effects.SetMasterVolume(0.0f);

    OALMusic track("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.SetVolume(0.5);
    track.SetLoop(true);
    track.Play();
    std::vector<float> recorded = Record(track, 8192);
    float peak = 0.0f;
    for (size_t i = 4096; i < recorded.size(); ++i) peak = std::max(peak, std::fabs(recorded[i]));
    EXPECT_NEAR(0.25f, peak, 0.01f);
    track.Free();

    // An effect at the effects volume 0.4 sounds at 0.4 of its level.
    effects.SetMasterVolume(0.4f);
    OALAudio effect("SFX", effectPath);
    ASSERT_TRUE(effect.Load());
    std::unique_ptr<KEOSound> sound(effect.GetSoundInstance());
    ASSERT_TRUE(sound->Initialize());
    sound->Play();
    std::vector<float> effectRecording;
    loopback.Render(8192, &effectRecording);
    peak = 0.0f;
    for (size_t i = 4096; i < effectRecording.size(); ++i) peak = std::max(peak, std::fabs(effectRecording[i]));
    EXPECT_NEAR(0.2f, peak, 0.01f);
    sound.reset();
    effect.Free();
    effects.SetMasterVolume(1.0f);
}

TEST_F(OALMusicTest, OnlyOneTrackIsOpenAtATime) {
    std::string path = WriteSine("a.ogg", kRate / 2, 0.5f);
    OALMusic first("MusicMenu", path);
    OALMusic second("MusicGame", path);
    ASSERT_TRUE(first.Load());
    EXPECT_TRUE(OALMusic::IsTrackActive());
    EXPECT_FALSE(first.Load());
    EXPECT_FALSE(second.Load());
    first.Stop();
    EXPECT_FALSE(second.Load()) << "a stopped track stays open";
    first.Free();
    EXPECT_FALSE(OALMusic::IsTrackActive());
    EXPECT_TRUE(second.Load());
    EXPECT_FALSE(first.IsPlaying());
    first.Play();  // a disposed track ignores everything but Load
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(OALMusicTest, TrackThatPlaysOutStopsAndLetsTheNextOneOpen) {
    std::string path = WriteSine("short.ogg", 5000, 0.5f);
    OALMusic track("Jingle", path);
    OALMusic next("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.Play();
    std::vector<float> recorded;
    loopback.Render(8000, &recorded);
    EXPECT_TRUE(WaitUntilStopped(track));
    EXPECT_TRUE(track.IsStopped());
    // The rest of the recording is silence: the track did not start over.
    for (size_t i = 5200 * kChannels; i < recorded.size(); ++i) ASSERT_EQ(0.0f, recorded[i]) << i;
    EXPECT_TRUE(next.Load());
    EXPECT_FALSE(track.IsOpen());
}

TEST_F(OALMusicTest, DamagedOrUnsuitableFilesAreRefusedWithALogLine) {
    std::string good = WriteSine("good.ogg", kRate, 0.5f);
    std::string garbage = dir + "garbage.ogg";
    OggFixtures::WriteBytes(garbage, std::vector<unsigned char>(5000, 0x33));
    std::string headerCut = dir + "header_cut.ogg";
    OggFixtures::WriteTruncated(good, headerCut, 100);
    std::string threeChannels = dir + "three.ogg";
    ASSERT_TRUE(OggFixtures::Write(threeChannels, 3, kRate, OggFixtures::Sine(3, kRate, 1000, 441.0, 0.5f)));
    std::string impossibleRate = dir + "impossible_rate.ogg";
    OggFixtures::WriteWithSampleRate(good, impossibleRate, 0xffffffffu);
    std::string linkLoop = dir + "link_loop.ogg";
    MakeLinkLoop(linkLoop);
    std::string dangling = dir + "dangling.ogg";
    ASSERT_EQ(0, symlink((dir + "gone.ogg").c_str(), dangling.c_str()));
    // A valid track in a file larger than any the game reads; the hole takes no room on the disk.
    std::string overLimit = dir + "over_limit.ogg";
    OggFixtures::Concatenate({good}, overLimit);
    OggFixtures::ExtendSparse(overLimit, std::uint64_t{KEOFile::MAX_WHOLE_FILE_BYTES} + 1);

    struct Case {
        std::string fileName;
        std::string logged;
    } cases[] = {
        {"", ""},
        {dir + "missing.ogg", "WARN   Could not open audio file '" + dir + "missing.ogg': No such file or directory"},
        {dangling, "WARN   Could not open audio file '" + dangling + "': it is a symbolic link that leads nowhere"},
        {garbage, "ERROR  Failed to open ogg vorbis file '" + garbage + "': "},
        {headerCut, "ERROR  Failed to open ogg vorbis file '" + headerCut + "': "},
        {threeChannels, "has 3 channels; only mono and stereo can be played"},
        {impossibleRate, "ERROR  Music file '" + impossibleRate + "' gives an impossible sample rate of 4294967295 Hz"},
        {linkLoop, "WARN   Could not open audio file '" + linkLoop + "': its symbolic links form a loop"},
        {overLimit, "ERROR  Could not read '" + overLimit + "': it is larger than 67108864 bytes."},
    };
    for (const Case& c : cases) {
        OALMusic track("MusicMenu", c.fileName);
        LogCapture log;
        EXPECT_FALSE(track.Load()) << c.fileName;
        std::string output = log.Take();
        EXPECT_NE(std::string::npos, output.find(c.logged)) << c.fileName << "\n" << output;
        EXPECT_EQ(c.logged.empty() ? 0 : 1, CountAudioLogLines(output)) << output;
        EXPECT_FALSE(OALMusic::IsTrackActive());
        track.Play();
        EXPECT_FALSE(track.IsPlaying());
    }

    // The track is asked for at every start; a file over the limit is named once in the run.
    OALMusic tooLarge("MusicMenu", overLimit);
    LogCapture log;
    EXPECT_FALSE(tooLarge.Load());
    EXPECT_FALSE(tooLarge.Load());
    EXPECT_EQ(1, CountAudioLogLines(log.Take()));
}

TEST_F(OALMusicTest, FileCutMidStreamLoopsWhatItHas) {
    std::string noisy = dir + "noisy.ogg";
    ASSERT_TRUE(OggFixtures::Write(noisy, kChannels, kRate, OggFixtures::Noise(kChannels, kRate * 2, 0.3f)));
    std::string cut = dir + "cut.ogg";
    OggFixtures::WriteTruncated(noisy, cut, OggFixtures::ReadBytes(noisy).size() / 2);
    OALMusic track("MusicMenu", cut);
    ASSERT_TRUE(track.Load());
    track.SetLoop(true);
    track.Play();
    // Longer than what is left of the file: the loop carries on past the cut.
    std::vector<float> recorded = Record(track, kRate * 2);
    float tailPeak = 0.0f;
    for (size_t i = recorded.size() - 4096; i < recorded.size(); ++i)
        tailPeak = std::max(tailPeak, std::fabs(recorded[i]));
    EXPECT_GT(tailPeak, 0.1f);
    EXPECT_TRUE(track.IsPlaying());
}

// Damage around the pages: the track plays what its pages hold, loops through them, and the rest
// of the file is never read. The player loads a track again at every start; what is left unread
// is told once.
TEST_F(OALMusicTest, DamageAroundThePagesPlaysWhatThePagesHold) {
    const std::uint64_t window = OggFileStream::RESYNC_WINDOW_BYTES;
    const size_t tail = 4 * 1024 * 1024;
    std::string sine = WriteSine("sine.ogg", 13200, 0.5f);
    // A first stream of many pages: the decoder starts a chained file whose first stream holds a
    // single page of audio at its second stream.
    std::string first = dir + "first.ogg";
    ASSERT_TRUE(OggFixtures::Write(first, kChannels, kRate, OggFixtures::Noise(kChannels, kRate / 2, 0.3f), 98));
    std::string chainedClean = dir + "chained_clean.ogg";
    OggFixtures::Concatenate({first, sine}, chainedClean);

    std::string followed = dir + "followed.ogg";
    OggFixtures::WriteFollowedByNoise(sine, followed, tail);
    std::string chained = dir + "chained.ogg";
    OggFixtures::WriteFollowedByNoise(chainedClean, chained, tail);
    std::string noisy = dir + "noisy.ogg";
    ASSERT_TRUE(OggFixtures::Write(noisy, kChannels, kRate, OggFixtures::Noise(kChannels, kRate * 2, 0.3f)));
    std::string bridged = dir + "bridged.ogg";
    OggFixtures::WriteWithNoiseAtMiddlePage(noisy, bridged, 64, 64);
    // Cut, then megabytes of pages that look whole and go on from the cut one, each with a wrong
    // checksum; and after a whole file, a new stream's pages with wrong checksums.
    std::string cutAndSpoiled = dir + "cut_and_spoiled.ogg";
    OggFixtures::WriteTruncated(noisy, cutAndSpoiled, OggFixtures::ReadBytes(noisy).size() / 2);
    const size_t beforeCutSize = OggFixtures::WholePagesLength(cutAndSpoiled);
    OggFixtures::AppendSpoiledPages(noisy, cutAndSpoiled, tail, SpoiledPages::GO_ON_FROM_LAST_PAGE);
    std::string beforeCut = dir + "before_cut.ogg";
    OggFixtures::WriteTruncated(noisy, beforeCut, beforeCutSize);
    std::string spoiledStream = dir + "spoiled_stream.ogg";
    OggFixtures::Concatenate({sine}, spoiledStream);
    OggFixtures::AppendSpoiledPages(sine, spoiledStream, tail, SpoiledPages::NEW_STREAM);
    auto unreadWarning = [](const std::string& path, std::uint64_t unread) {
        return "Music file '" + path + "' has " + std::to_string(unread) + " bytes after its last readable page";
    };
    auto sizeOf = [](const std::string& path) { return OggFixtures::ReadBytes(path).size(); };

    struct Case {
        const char* name;
        std::string path;
        // What one turn of the loop plays; empty where a lost page leaves a hole, which the
        // track skips.
        std::string playsAs;
        // The WARN of what is left unread; empty when all of the file is read.
        std::string cut;
    } cases[] = {
        {"followed by other data", followed, sine, unreadWarning(followed, tail)},
        {"two streams chained, followed by other data", chained, chainedClean, unreadWarning(chained, tail)},
        {"damaged middle that the window bridges", bridged, "", ""},
        {"cut, then pages with wrong checksums that go on from it", cutAndSpoiled, beforeCut,
         unreadWarning(cutAndSpoiled, sizeOf(cutAndSpoiled) - beforeCutSize)},
        {"followed by a new stream's pages with wrong checksums", spoiledStream, sine,
         unreadWarning(spoiledStream, sizeOf(spoiledStream) - sizeOf(sine))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OALMusic track("MusicMenu", c.path);
        std::uint64_t undamagedSize = sizeOf(c.playsAs.empty() ? noisy : c.playsAs);
        std::string output;
        auto load = [&track, &output] {
            LogCapture log;
            bool loaded = track.Load();
            output += log.Take();
            return loaded;
        };
        ASSERT_TRUE(load());
        // The search for the data's end reads the data once and at most a window and a page past
        // it, the decoder the data about twice (searching backwards for the last page, then
        // decoding): what follows is never read, however long.
        EXPECT_LE(track.GetFileBytesRead(), 3 * undamagedSize + window + OggFileStream::MAX_PAGE_BYTES);
        track.SetLoop(true);
        track.Play();
        if (c.playsAs.empty()) {
            // Past the lost page in the second half of the file.
            Record(track, kRate * 3 / 2);
            EXPECT_TRUE(track.IsPlaying());
        } else {
            std::vector<float> expected = OggFixtures::Decode(c.playsAs);
            const int loops = 3;
            std::vector<float> recorded = Record(track, static_cast<int>(expected.size() / kChannels * loops));
            ASSERT_EQ(expected.size() * loops, recorded.size());
            double worst = 0.0;
            for (size_t i = 0; i < recorded.size(); ++i) {
                worst = std::max(worst, static_cast<double>(std::fabs(recorded[i] - expected[i % expected.size()])));
            }
            EXPECT_LT(worst, 1e-3);
        }
        track.Free();
        ASSERT_TRUE(load());
        track.Free();
        EXPECT_EQ(c.cut.empty() ? 0 : 1, CountAudioLogLines(output)) << output;
        if (!c.cut.empty()) {
            EXPECT_EQ(1, CountOccurrences(output, c.cut)) << output;
        }
    }
}

TEST_F(OALMusicTest, LoadAndStopResetTheFadeAndPlayClearsPause) {
    std::string path = WriteSine("fade.ogg", kRate, 0.5f);
    OALMusic track("MusicMenu", path);
    ASSERT_TRUE(track.Load());
    track.FadeIn(1000);
    EXPECT_TRUE(track.GetFade().IsRunning());
    track.Stop();
    EXPECT_FALSE(track.GetFade().IsRunning());

    track.FadeIn(1000);
    track.Free();
    ASSERT_TRUE(track.Load());
    EXPECT_FALSE(track.GetFade().IsRunning());
    EXPECT_DOUBLE_EQ(1.0, track.GetVolume());
    track.FadeIn(1000);
    EXPECT_TRUE(track.IsPlaying());

    track.Pause();
    EXPECT_TRUE(track.IsPaused());
    EXPECT_FALSE(track.IsPlaying());
    track.Play();
    EXPECT_FALSE(track.IsPaused());
    EXPECT_TRUE(track.IsPlaying());
}

// The player over real streamed tracks: a fade-out at volume 0 followed by a fade-in, as when
// a match starts with the music level off.
TEST_F(OALMusicTest, PlayerSwitchesRealTracksAfterAFadeOutToSilence) {
    std::string path = WriteSine("menu.ogg", kRate, 0.5f);
    KEOSettings::SharedSettings()->SetValue("play.music", true);
    OALMusic* menu = new OALMusic("MusicMenu", path);
    OALMusic* game = new OALMusic("MusicGame", path);
    Resources()->AddResource("MusicMenu", menu);
    Resources()->AddResource("MusicGame", game);
    {
        KEOMusicPlayer player;
        player.SetVolume(0.0f);
        player.Play("MusicMenu", true);
        EXPECT_TRUE(menu->IsPlaying());
        player.FadeOut("MusicMenu", 1000);
        player.FadeIn("MusicGame", 1000, true);
        Advance(1000);
        player.Update();
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_TRUE(game->IsPlaying());
        Advance(1000);
        player.Update();
        player.SetVolume(0.3f);
        player.Update();
        EXPECT_NEAR(0.3, game->GetVolume(), 1e-6);
        EXPECT_TRUE(game->IsLooping());
    }
    EXPECT_FALSE(OALMusic::IsTrackActive());
    KEOSettings::SharedSettings()->RemoveValue("play.music");
}

}  // namespace
