/*
 * Encodes small Ogg Vorbis files into a temporary directory, loads them through OALAudio and
 * checks the decoded bytes, the log lines and how much of each file was read. Later tests play the
 * loaded effects as separate sound instances and through a KEOSoundPlayer. The fixture opens the
 * audio system before a test body and shuts it down afterwards, so effects and sources live
 * between those two points. Fades follow the virtual clock that Advance moves, while the device
 * plays in real time.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "LinkLoop.h"
#include "audio/KEOSoundPlayer.h"
#include "audio/OALAudio.h"
#include "audio/OALAudioSystem.h"
#include "audio/OALSound.h"
#include "audio/OggFileStream.h"
#include "resources/KEOFile.h"
#include "OggFixtures.h"

#include <AL/al.h>
#include <unistd.h>

namespace {

// Sizes below follow from this rate at 16 bits a sample: one second is 22050 frames, which makes
// 44100 bytes in mono and 88200 in stereo.
const int kRate = 22050;

// A real OpenAL device (the null back end under CTest) and a few encoded effects.
class OALAudioTest : public VirtualClockTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can rely on an open device
    // and on all three files being there.
    void SetUp() override {
        VirtualClockTest::SetUp();
        ASSERT_TRUE(system.Initialize(nullptr));
        dir = OggFixtures::MakeTempDir();
        stereo = dir + "stereo.ogg";
        mono = dir + "mono.ogg";
        longer = dir + "long.ogg";
        ASSERT_TRUE(OggFixtures::Write(stereo, 2, kRate, OggFixtures::Sine(2, kRate, 1000, 440.0, 0.5f)));
        ASSERT_TRUE(OggFixtures::Write(mono, 1, kRate, OggFixtures::Sine(1, kRate, 1000, 440.0, 0.5f)));
        // Three seconds of real playing time, so that a test asking whether a sound still plays
        // does not race with its end. The two short files last about 45 ms.
        ASSERT_TRUE(OggFixtures::Write(longer, 1, kRate, OggFixtures::Sine(1, kRate, kRate * 3, 440.0, 0.5f)));
    }
    // The volume goes back to full because a test may have lowered it, as the master volume test
    // does with 0.4.
    void TearDown() override {
        // The application's order: the audio system shuts down before the resources go.
        system.SetMasterVolume(1.0f);
        system.Shutdown();
        VirtualClockTest::TearDown();
        OggFixtures::RemoveDir(dir);
    }

    // A loaded effect registered with the catalogue as the game would have it.
    OALAudio* LoadEffect(const std::string& id, const std::string& path) {
        // The cast needs a path that CreateAudio accepts, which means a name ending in ".ogg"; for
        // other names it returns null.
        OALAudio* audio = static_cast<OALAudio*>(system.CreateAudio(id, path));
        Resources()->AddResource(id, audio);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a pointer.
        EXPECT_TRUE(audio->Load());
        return audio;
    }

    OALAudioSystem system;
    // File names are appended to it directly, so it has to end in a separator.
    std::string dir;
    std::string stereo;
    std::string mono;
    std::string longer;
};

// No file called click.ogg is written, so a name is accepted or refused by its ending alone, with
// upper and lower case told apart. The effect is registered under its id at creation, before
// anything is loaded.
TEST_F(OALAudioTest, CreateAudioAcceptsOnlyOggNames) {
    struct Case {
        const char* fileName;
        bool accepted;
    } cases[] = {
        {"click.ogg", true}, {"click.OGG", false}, {"click.wav", false}, {"click.ogg.bak", false}, {"", false}};
    for (const Case& c : cases) {
        std::unique_ptr<KEOAudio> audio(system.CreateAudio("id", c.fileName));
        EXPECT_EQ(c.accepted, audio != nullptr) << c.fileName;
        if (audio) {
            EXPECT_FALSE(audio->IsLoaded());
            EXPECT_EQ(audio.get(), system.GetAudio("id"));
            // The unique_ptr still owns the object and deletes it at the end of the block, so
            // DestroyAudio must take out the registry entry without deleting the effect.
            system.DestroyAudio(audio.get());
            EXPECT_EQ(nullptr, system.GetAudio("id"));
        }
    }
}

// The expected sizes are frames times channels times two bytes: 1000 * 2 * 2 = 4000 for the stereo
// file and 1000 * 1 * 2 = 2000 for the mono one.
TEST_F(OALAudioTest, DecodesWholeFileIntoOneBuffer) {
    struct Case {
        const std::string* path;
        int channels;
        int format;
        unsigned bytes;
    } cases[] = {{&stereo, 2, AL_FORMAT_STEREO16, 4000}, {&mono, 1, AL_FORMAT_MONO16, 2000}};
    for (const Case& c : cases) {
        OALAudio audio("effect", *c.path);
        ASSERT_TRUE(audio.Load()) << *c.path;
        EXPECT_TRUE(audio.IsLoaded());
        EXPECT_EQ(c.channels, audio.GetChannels());
        EXPECT_EQ(16, audio.GetBitsPerSample());
        EXPECT_EQ(kRate, audio.GetFrequency());
        EXPECT_EQ(c.format, audio.GetFormat());
        EXPECT_EQ(c.bytes, audio.GetPCMLength());
        EXPECT_EQ(c.bytes, audio.Size());
        EXPECT_TRUE(alIsBuffer(audio.GetBuffer()));

        // The name is copied before Free, after which GetBuffer returns 0. With the copy OpenAL
        // itself can be asked whether the buffer is gone, and not merely forgotten by the effect.
        unsigned buffer = audio.GetBuffer();
        audio.Free();
        EXPECT_FALSE(audio.IsLoaded());
        EXPECT_EQ(0u, audio.GetBuffer());
        EXPECT_FALSE(alIsBuffer(buffer));
        EXPECT_EQ(0u, audio.Size());
    }
}

// The rate and the channels come from the file: a low rate, a common one and the highest that
// OpenAL plays.
TEST_F(OALAudioTest, EffectsLoadAtTheRateOfTheirFile) {
    struct Case {
        int channels;
        int rate;
        int encodedAt;  // the encoder refuses the highest rate, so its header claims it instead
        int format;
    } cases[] = {
        {1, 8000, 8000, AL_FORMAT_MONO16}, {2, 48000, 48000, AL_FORMAT_STEREO16}, {1, 384000, 44100, AL_FORMAT_MONO16}};
    const long frames = 1000;
    for (const Case& c : cases) {
        const std::string path = dir + "rate_" + std::to_string(c.rate) + ".ogg";
        const std::string encoded = path + ".encoded";
        ASSERT_TRUE(OggFixtures::Write(encoded, c.channels, c.encodedAt,
                                       OggFixtures::Sine(c.channels, c.encodedAt, frames, 440.0, 0.5f)));
        // Only the 384000 case changes its rate here, from the 44100 it was encoded at; the other
        // two get the rate they already have.
        OggFixtures::WriteWithSampleRate(encoded, path, static_cast<std::uint32_t>(c.rate));
        OALAudio audio("effect", path);
        LogCapture log;
        ASSERT_TRUE(audio.Load()) << c.rate;
        EXPECT_EQ(0, CountAudioLogLines(log.Take())) << c.rate;
        EXPECT_EQ(c.rate, audio.GetFrequency());
        EXPECT_EQ(c.channels, audio.GetChannels());
        EXPECT_EQ(c.format, audio.GetFormat());
        // The length depends on the frames and not on the claimed rate: the 384000 Hz file still
        // holds 1000 * 1 * 2 = 2000 bytes, and the 48000 Hz stereo file 4000.
        EXPECT_EQ(static_cast<unsigned>(frames * c.channels * 2), audio.GetPCMLength()) << c.rate;
        // Read back from OpenAL, since GetFrequency alone would not show which rate the buffer was
        // filled with.
        ALint bufferRate = 0;
        alGetBufferi(audio.GetBuffer(), AL_FREQUENCY, &bufferRate);
        EXPECT_EQ(c.rate, bufferRate) << "the device holds the samples at the file's rate";
    }
}

TEST_F(OALAudioTest, DamagedFilesAreRefusedWithALogLine) {
    std::string garbage = dir + "garbage.ogg";
    OggFixtures::WriteBytes(garbage, std::vector<unsigned char>(3000, 0x5a));
    std::string headerCut = dir + "header_cut.ogg";
    OggFixtures::WriteTruncated(longer, headerCut, 200);
    std::string empty = dir + "empty.ogg";
    OggFixtures::WriteBytes(empty, {});
    std::string threeChannels = dir + "three.ogg";
    ASSERT_TRUE(OggFixtures::Write(threeChannels, 3, kRate, OggFixtures::Sine(3, kRate, 1000, 440.0, 0.5f)));
    std::string hugeLength = dir + "huge_length.ogg";
    // 2^40 mono frames at two bytes each are 2^41 bytes. That still fits a 64-bit count, but not
    // the 32-bit unsigned length that an effect reports.
    OggFixtures::WriteWithLastGranule(longer, hugeLength, 1LL << 40);
    // Lengths whose bytes overflow 64 bits.
    std::string overflowingLength = dir + "overflowing_length.ogg";
    // 2^62 frames at two bytes each are 2^63 bytes, one more than a signed 64-bit number can hold,
    // so a check made after the multiplication could be fooled.
    OggFixtures::WriteWithLastGranule(longer, overflowingLength, 1LL << 62);
    std::string largestLength = dir + "largest_length.ogg";
    OggFixtures::WriteWithLastGranule(longer, largestLength, std::numeric_limits<std::int64_t>::max());
    // Rates that a header may claim and OpenAL cannot play, under right checksums.
    std::string impossibleRate = dir + "impossible_rate.ogg";
    // The largest 32-bit value, which would be -1 if taken as signed. The expected log line names
    // it as 4294967295, so the rate has to stay unsigned up to the message.
    OggFixtures::WriteWithSampleRate(stereo, impossibleRate, 0xffffffffu);
    std::string rateAboveTheHighest = dir + "rate_above_the_highest.ogg";
    // One above 384000, the rate that EffectsLoadAtTheRateOfTheirFile loads; the two tests
    // together pin the limit from both sides.
    OggFixtures::WriteWithSampleRate(mono, rateAboveTheHighest, 384001);
    // Names that stand but lead to no file.
    std::string linkLoop = dir + "link_loop.ogg";
    MakeLinkLoop(linkLoop);
    std::string dangling = dir + "dangling.ogg";
    // Creating a symbolic link does not need its target, and gone.ogg is never written, so the
    // name exists while opening it fails.
    ASSERT_EQ(0, symlink((dir + "gone.ogg").c_str(), dangling.c_str()));
    // A valid effect in a file larger than any the game reads; the hole takes no room on the disk.
    std::string overLimit = dir + "over_limit.ogg";
    OggFixtures::Concatenate({stereo}, overLimit);
    OggFixtures::ExtendSparse(overLimit, std::uint64_t{KEOFile::MAX_WHOLE_FILE_BYTES} + 1);

    // The logged text is a part that the output must contain. It is empty for the effect without a
    // file name, which is refused without a log line.
    struct Case {
        std::string path;
        std::string logged;
    } cases[] = {
        {"", ""},
        {dir + "missing.ogg", "ERROR  Could not open sound file '" + dir + "missing.ogg': No such file or directory"},
        {dangling, "ERROR  Could not open sound file '" + dangling + "': it is a symbolic link that leads nowhere"},
        {garbage, "ERROR  Failed to open ogg vorbis file '" + garbage + "': "},
        {headerCut, "ERROR  Failed to open ogg vorbis file '" + headerCut + "': "},
        {empty, "ERROR  Failed to open ogg vorbis file '" + empty + "': "},
        {threeChannels, "has 3 channels; only mono and stereo can be played"},
        {hugeLength, "gives an impossible length"},
        {overflowingLength, "gives an impossible length"},
        {largestLength, "gives an impossible length"},
        {impossibleRate, "ERROR  Sound file '" + impossibleRate + "' gives an impossible sample rate of 4294967295 Hz"},
        {rateAboveTheHighest,
         "ERROR  Sound file '" + rateAboveTheHighest + "' gives an impossible sample rate of 384001 Hz"},
        {linkLoop, "ERROR  Could not open sound file '" + linkLoop + "': its symbolic links form a loop"},
        {overLimit, "ERROR  Could not read '" + overLimit + "': it is larger than 67108864 bytes."},
    };
    for (const Case& c : cases) {
        OALAudio audio("effect", c.path);
        LogCapture log;
        EXPECT_FALSE(audio.Load()) << c.path;
        std::string output = log.Take();
        // Searching for an empty text succeeds at position 0, so for the case without a log line
        // it is the count below that does the checking.
        EXPECT_NE(std::string::npos, output.find(c.logged)) << c.path << "\n" << output;
        EXPECT_EQ(c.logged.empty() ? 0 : 1, CountAudioLogLines(output)) << c.path << "\n" << output;
        EXPECT_FALSE(audio.IsLoaded());
        EXPECT_EQ(0u, audio.GetBuffer());
    }
    // A new object, so that the number of bytes read belongs to this one load.
    OALAudio refused("effect", overLimit);
    refused.Load();
    EXPECT_EQ(0u, refused.GetFileBytesRead()) << "the size is checked before anything is read";
}

// Damage around the pages: what the pages hold is decoded and the rest of the file is never
// read. Each effect loads twice, as after a released resource group: the damage is told once.
TEST_F(OALAudioTest, DamageAroundThePagesKeepsWhatThePagesHold) {
    std::string noisy = dir + "noisy.ogg";
    ASSERT_TRUE(OggFixtures::Write(noisy, 2, kRate, OggFixtures::Noise(2, kRate * 2, 0.3f)));
    // Two seconds of stereo: 44100 frames at 4 bytes each, 176400 bytes.
    const unsigned noisyBytes = kRate * 2 * 4;
    const std::uint64_t window = OggFileStream::RESYNC_WINDOW_BYTES;
    const std::uint64_t noisySize = OggFixtures::ReadBytes(noisy).size();

    const size_t tail = 4 * 1024 * 1024;
    std::string followed = dir + "followed.ogg";
    OggFixtures::WriteFollowedByNoise(noisy, followed, tail);
    std::string bridged = dir + "bridged.ogg";
    OggFixtures::WriteWithNoiseAtMiddlePage(noisy, bridged, 64, 64);
    std::string lost = dir + "lost.ogg";
    // Noise of a window and 4096 bytes more outruns the search for the next page, so the pages
    // behind it are given up, while the short noise in the bridged file is crossed. The returned
    // offset is where the readable part ends.
    size_t lostAt = OggFixtures::WriteWithNoiseAtMiddlePage(noisy, lost, 64, window + 4096);
    std::string beforeLoss = dir + "before_loss.ogg";
    OggFixtures::WriteTruncated(lost, beforeLoss, lostAt);
    // The expected length comes from decoding a clean file cut at the same place. Decode returns
    // one value a sample, and the effect stores each sample in two bytes.
    const unsigned beforeLossBytes = static_cast<unsigned>(OggFixtures::Decode(beforeLoss).size() * 2);
    std::string chained = dir + "chained.ogg";
    std::string second = dir + "second.ogg";
    ASSERT_TRUE(OggFixtures::Write(second, 2, kRate, OggFixtures::Sine(2, kRate, 1000, 440.0, 0.5f), 99));
    OggFixtures::Concatenate({noisy, second}, chained);
    // Cut, then megabytes of pages that look whole and go on from the cut one, each with a wrong
    // checksum; and after a whole file, a new stream's pages with wrong checksums.
    std::string cutAndSpoiled = dir + "cut_and_spoiled.ogg";
    OggFixtures::WriteTruncated(noisy, cutAndSpoiled, noisySize / 2);
    // Half of the file's size may fall inside a page. Only whole pages can be read, so the unread
    // bytes count from the end of the last whole page and include the broken rest.
    const size_t beforeCutSize = OggFixtures::WholePagesLength(cutAndSpoiled);
    OggFixtures::AppendSpoiledPages(noisy, cutAndSpoiled, tail, SpoiledPages::GO_ON_FROM_LAST_PAGE);
    std::string beforeCut = dir + "before_cut.ogg";
    OggFixtures::WriteTruncated(noisy, beforeCut, beforeCutSize);
    const unsigned beforeCutBytes = static_cast<unsigned>(OggFixtures::Decode(beforeCut).size() * 2);
    std::string spoiledStream = dir + "spoiled_stream.ogg";
    OggFixtures::Concatenate({noisy}, spoiledStream);
    OggFixtures::AppendSpoiledPages(noisy, spoiledStream, tail, SpoiledPages::NEW_STREAM);
    // The byte count is part of the text, so finding the line also proves where reading ended.
    auto unreadWarning = [](const std::string& path, std::uint64_t unread) {
        return "Sound file '" + path + "' has " + std::to_string(unread) + " bytes after its last readable page";
    };

    // The two byte limits are equal where the decoded length is known exactly. Only the bridged
    // file has a range, from 88200 to 176399 bytes, because it loses some audio in the middle but
    // must keep at least half.
    struct Case {
        const char* name;
        std::string path;
        unsigned fewestBytes;
        unsigned mostBytes;
        bool damaged;
        // The WARN of what is left unread; empty when all of the file is read.
        std::string cut;
        // The size that the limit on bytes read is worked out from. For the files that lose pages
        // or are cut it is the size of the whole original, which is more than they can yield.
        std::uint64_t undamagedSize;
    } cases[] = {
        {"followed by other data", followed, noisyBytes, noisyBytes, false, unreadWarning(followed, tail), noisySize},
        {"damaged middle that the window bridges", bridged, noisyBytes / 2, noisyBytes - 1, true, "", noisySize},
        {"pages lost for good in the middle", lost, beforeLossBytes, beforeLossBytes, false,
         unreadWarning(lost, OggFixtures::ReadBytes(lost).size() - lostAt), noisySize},
        {"cut, then pages with wrong checksums that go on from it", cutAndSpoiled, beforeCutBytes, beforeCutBytes,
         false, unreadWarning(cutAndSpoiled, OggFixtures::ReadBytes(cutAndSpoiled).size() - beforeCutSize), noisySize},
        {"followed by a new stream's pages with wrong checksums", spoiledStream, noisyBytes, noisyBytes, false,
         unreadWarning(spoiledStream, OggFixtures::ReadBytes(spoiledStream).size() - noisySize), noisySize},
        {"two streams chained", chained, noisyBytes + 4000, noisyBytes + 4000, false, "",
         noisySize + OggFixtures::ReadBytes(second).size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OALAudio audio("effect", c.path);
        std::string output;
        // The second load uses the same object, with no Free in between, and the output of both
        // loads is joined before it is counted.
        for (int load = 0; load < 2; ++load) {
            LogCapture log;
            // The result is kept in a variable so that the log is taken before an ASSERT can leave
            // the test.
            bool loaded = audio.Load();
            output += log.Take();
            ASSERT_TRUE(loaded);
            EXPECT_GE(audio.GetPCMLength(), c.fewestBytes);
            EXPECT_LE(audio.GetPCMLength(), c.mostBytes);
            // Every file here is stereo at 16 bits, so a length that is not a multiple of 4 would
            // end in the middle of a frame.
            EXPECT_EQ(0u, audio.GetPCMLength() % 4);
            // The search for the data's end reads the data once and at most a window and a page
            // past it, the decoder the data about twice (searching backwards for the last page,
            // then decoding): what follows is never read, however long.
            EXPECT_LE(audio.GetFileBytesRead(), 3 * c.undamagedSize + window + OggFileStream::MAX_PAGE_BYTES);
        }
        // Counted over both loads: the line about damage inside the data comes with each load, the
        // line about unread bytes once for the two.
        EXPECT_EQ(c.damaged ? 2 : 0, CountOccurrences(output, "' is damaged after")) << output;
        EXPECT_EQ(c.cut.empty() ? 0 : 1, CountOccurrences(output, "bytes after its last readable page")) << output;
        if (!c.cut.empty()) {
            EXPECT_EQ(1, CountOccurrences(output, c.cut)) << output;
        }
    }
}

TEST_F(OALAudioTest, FileCutMidStreamKeepsWhatCanBeDecoded) {
    std::string noisy = dir + "noisy.ogg";
    ASSERT_TRUE(OggFixtures::Write(noisy, 2, kRate, OggFixtures::Noise(2, kRate * 2, 0.3f)));
    std::string cut = dir + "cut.ogg";
    OggFixtures::WriteTruncated(noisy, cut, OggFixtures::ReadBytes(noisy).size() / 2);
    OALAudio audio("effect", cut);
    ASSERT_TRUE(audio.Load());
    EXPECT_GT(audio.Size(), 0u);
    // The whole effect would be 176400 bytes, so the cut must show in the length, while the load
    // itself still succeeds.
    EXPECT_LT(audio.Size(), static_cast<unsigned>(kRate * 2 * 4));
    EXPECT_EQ(0u, audio.Size() % 4);
}

TEST_F(OALAudioTest, DamagedPageInTheMiddleIsLoggedAndDecodingGoesOn) {
    std::string noisy = dir + "noisy.ogg";
    ASSERT_TRUE(OggFixtures::Write(noisy, 2, kRate, OggFixtures::Noise(2, kRate * 2, 0.3f)));
    std::string damaged = dir + "damaged.ogg";
    OggFixtures::WriteWithDamagedMiddlePage(noisy, damaged);
    OALAudio audio("effect", damaged);
    LogCapture log;
    ASSERT_TRUE(audio.Load());
    std::string output = log.Take();
    EXPECT_NE(std::string::npos, output.find("WARN   Sound file '" + damaged + "' is damaged")) << output;
    EXPECT_EQ(1, CountOccurrences(output, "is damaged")) << output;
    // What follows the damaged page is kept: more than the first half of the effect.
    EXPECT_GT(audio.GetPCMLength(), static_cast<unsigned>(kRate * 2 * 4 / 2));
    EXPECT_EQ(0u, audio.GetPCMLength() % 4);
}

TEST_F(OALAudioTest, EffectDeletedBeforeShutdownLeavesTheRegistry) {
    std::unique_ptr<KEOAudio> audio(system.CreateAudio("SFX_Gone", stereo));
    ASSERT_TRUE(audio->Load());
    audio->Free();
    // The destructor takes the effect out of the registry; otherwise GetAudio would return a
    // dangling pointer.
    audio.reset();
    EXPECT_EQ(nullptr, system.GetAudio("SFX_Gone"));
    // A replaced effect that dies later must not take its successor's entry with it.
    std::unique_ptr<KEOAudio> first(system.CreateAudio("SFX_Twice", stereo));
    // Creating a second effect under the same id takes over the entry while the first is still
    // alive. The first one's destructor therefore has to compare the registered object with itself
    // and not just look up the id.
    std::unique_ptr<KEOAudio> second(system.CreateAudio("SFX_Twice", mono));
    first.reset();
    EXPECT_EQ(second.get(), system.GetAudio("SFX_Twice"));
}

TEST_F(OALAudioTest, InstancesOfOneEffectPlayIndependently) {
    OALAudio* audio = LoadEffect("SFX_Long", longer);
    // The caller owns each instance. These are destroyed at the end of the test body, before
    // TearDown shuts the system down under them.
    std::unique_ptr<KEOSound> first(audio->GetSoundInstance());
    std::unique_ptr<KEOSound> second(audio->GetSoundInstance());
    first->SetLoop(true);
    EXPECT_FALSE(first->IsLooping());  // no source yet
    ASSERT_TRUE(first->Initialize());
    ASSERT_TRUE(second->Initialize());
    // A new source has not been played, and OpenAL keeps that as a state of its own, apart from
    // playing, paused and stopped.
    EXPECT_FALSE(first->IsPlaying() || first->IsPaused() || first->IsStopped());
    EXPECT_FLOAT_EQ(1.0f, first->GetVolume());

    // OpenAL ignores a pause on a source that has never played, so the instance must not report
    // itself as paused.
    first->Pause();
    EXPECT_FALSE(first->IsPaused());
    first->Play();
    second->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    first->Stop();
    EXPECT_TRUE(first->IsStopped());
    EXPECT_TRUE(second->IsPlaying());
    second->Pause();
    EXPECT_TRUE(second->IsPaused());
    second->Play();
    EXPECT_TRUE(second->IsPlaying());
}

// The virtual clock lets a fade of 1000 ms pass without waiting. In the silent cases the volume is
// 0 from beginning to end, so reaching the target volume cannot mark the end of the fade; only the
// elapsed time can.
TEST_F(OALAudioTest, FadesEndOnTimeWhateverTheTarget) {
    OALAudio* audio = LoadEffect("SFX_Long", longer);
    struct Case {
        const char* name;
        float startVolume;
        bool fadeIn;
        unsigned duration;
        float volumeHalfway;
        float volumeAtEnd;
        bool playingAtEnd;
    } cases[] = {
        {"in to full", 1.0f, true, 1000, 0.5f, 1.0f, true},
        {"out from full", 1.0f, false, 1000, 0.5f, 0.0f, false},
        {"in to silence", 0.0f, true, 1000, 0.0f, 0.0f, true},
        {"out from silence", 0.0f, false, 1000, 0.0f, 0.0f, false},
        {"in at once", 0.8f, true, 0, 0.8f, 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<KEOSound> sound(audio->GetSoundInstance());
        ASSERT_TRUE(sound->Initialize());
        // The volume set here is the level that a fade-in climbs to and a fade-out starts from:
        // 1.0 gives 0.5 halfway in both directions.
        sound->SetVolume(c.startVolume);
        if (c.fadeIn) {
            // FadeIn starts the playback itself, whereas a fade-out needs a sound that is already
            // playing.
            sound->FadeIn(c.duration);
        } else {
            sound->Play();
            sound->FadeOut(c.duration);
        }
        EXPECT_TRUE(sound->IsPlaying());
        Advance(c.duration / 2);
        sound->Update();
        EXPECT_NEAR(c.volumeHalfway, sound->GetVolume(), 1e-5);
        // The rest and not a second half, so that the two steps add up to the duration even when
        // it is odd.
        Advance(c.duration - c.duration / 2);
        sound->Update();
        EXPECT_NEAR(c.volumeAtEnd, sound->GetVolume(), 1e-5);
        EXPECT_FALSE(sound->GetFade().IsRunning());
        // A finished fade-out also ends the playback, even if the sound was silent all along; a
        // finished fade-in plays on.
        EXPECT_EQ(c.playingAtEnd, sound->IsPlaying());
    }
}

TEST_F(OALAudioTest, FadeOutDuringFadeInIsIgnored) {
    OALAudio* audio = LoadEffect("SFX_Long", longer);
    std::unique_ptr<KEOSound> sound(audio->GetSoundInstance());
    ASSERT_TRUE(sound->Initialize());
    sound->FadeIn(1000);
    Advance(200);
    sound->FadeOut(100);
    EXPECT_EQ(KEOFade::FADING_IN, sound->GetFade().GetState());
    // The clock now stands at 200 + 800 = 1000 ms, the end of the fade-in. Had the fade-out of 100
    // ms been accepted, it would be over by now and the sound would have stopped.
    Advance(800);
    sound->Update();
    EXPECT_FLOAT_EQ(1.0f, sound->GetVolume());
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(OALAudioTest, RefusedGainIsLoggedAndLeavesTheVolume) {
    OALAudio* audio = LoadEffect("SFX_Long", longer);
    std::unique_ptr<KEOSound> sound(audio->GetSoundInstance());
    ASSERT_TRUE(sound->Initialize());
    // A value other than the initial 1.0, so that a volume left alone can be told from one that
    // was reset.
    sound->SetVolume(0.25f);
    LogCapture log;
    // OpenAL refuses a negative gain and keeps the old one; the volume that the instance reports
    // has to agree with that.
    sound->SetVolume(-1.0f);
    std::string output = log.Take();
    EXPECT_NE(std::string::npos, output.find("ERROR  Failed to set volume: Invalid parameter.\n\n")) << output;
    EXPECT_FLOAT_EQ(0.25f, sound->GetVolume());
}

TEST_F(OALAudioTest, MasterVolumeScalesEveryInstanceButNotTheListener) {
    OALAudio* audio = LoadEffect("SFX_Long", longer);
    std::unique_ptr<KEOSound> sound(audio->GetSoundInstance());
    ASSERT_TRUE(sound->Initialize());
    sound->SetVolume(0.5f);
    system.SetMasterVolume(0.4f);
    // Created after the master volume was lowered, so it must pick up 0.4 at the start: 1.0 * 0.4
    // = 0.4. The earlier instance is rescaled while it exists, to 0.5 * 0.4 = 0.2.
    std::unique_ptr<KEOSound> later(audio->GetSoundInstance());
    ASSERT_TRUE(later->Initialize());

    // Asks the OpenAL source directly, because GetVolume reports the instance's own volume without
    // the master volume. The starting value of -1 is no valid gain and would show a query that
    // failed.
    auto sourceGain = [](KEOSound* s) {
        float gain = -1.0f;
        alGetSourcef(static_cast<OALSound*>(s)->GetSource(), AL_GAIN, &gain);
        return gain;
    };
    EXPECT_FLOAT_EQ(0.2f, sourceGain(sound.get()));
    EXPECT_FLOAT_EQ(0.4f, sourceGain(later.get()));
    EXPECT_FLOAT_EQ(0.5f, sound->GetVolume());
    // The listener's gain acts on every source in the context, so using it for the effects volume
    // would turn the music down as well.
    float listenerGain = -1.0f;
    alGetListenerf(AL_GAIN, &listenerGain);
    EXPECT_FLOAT_EQ(1.0f, listenerGain);
}

TEST_F(OALAudioTest, SoundPlayerPlaysARealEffectAndDropsItWhenDone) {
    LoadEffect("SFX_Short", stereo);
    KEOSoundPlayer player;
    player.Play("SFX_Short", 0);
    EXPECT_EQ(1u, player.GetPlayingCount());
    // This is a further instance that belongs to the test, which deletes it below; the one started
    // by Play stays with the player.
    KEOSound* sound = player.GetSound("SFX_Short");
    ASSERT_NE(nullptr, sound);
    sound->Play();
    // 1000 samples at 22050 Hz last 45 ms of real time on the device's own clock.
    for (int i = 0; i < 200 && sound->IsPlaying(); ++i) usleep(5000);
    EXPECT_FALSE(sound->IsPlaying());
    delete sound;
    // Waits at most 200 * 5 ms, one second, so a sound that never ends fails the test and does not
    // hang it. The player needs Update to let go of what has finished.
    for (int i = 0; i < 200 && player.GetPlayingCount() > 0; ++i) {
        usleep(5000);
        player.Update();
    }
    EXPECT_EQ(0u, player.GetPlayingCount());
}

TEST_F(OALAudioTest, ShutdownFreesEveryEffect) {
    OALAudio* audio = LoadEffect("SFX_Short", stereo);
    system.Shutdown();
    EXPECT_EQ(nullptr, system.GetAudio("SFX_Short"));
    // Shutdown releases the effect's data but not the object, which the resource catalogue still
    // holds, so the pointer can be used here.
    EXPECT_FALSE(audio->IsLoaded());
    EXPECT_FALSE(system.HasDevice());
    // Opens the device again, which shows that the system can be restarted and gives TearDown a
    // running system to shut down.
    ASSERT_TRUE(system.Initialize(nullptr));
}

}  // namespace
