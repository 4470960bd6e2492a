#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/OggFileStream.h"
#include "resources/KEOFile.h"
#include "OggFixtures.h"

#include <vorbis/vorbisfile.h>

namespace {

const int kRate = 22050;
const std::uint64_t kWindow = OggFileStream::RESYNC_WINDOW_BYTES;
const std::uint64_t kMaxPage = OggFileStream::MAX_PAGE_BYTES;

std::uint64_t SizeOf(const std::string& path) { return OggFixtures::ReadBytes(path).size(); }

// Everything the decoder gives through the stream, as OggFixtures::Decode gives it from a path;
// empty when the decoder does not open.
std::vector<float> DecodeThrough(OggFileStream* file) {
    OggVorbis_File decoder;
    if (file->OpenDecoder(&decoder) != 0) return {};
    return OggFixtures::DecodeAndClear(&decoder);
}

// The first whole page in the second half of the file.
std::vector<unsigned char> MiddlePage(const std::string& path) {
    const std::vector<unsigned char> bytes = OggFixtures::ReadBytes(path);
    for (size_t at = bytes.size() / 2; at + 27 <= bytes.size(); ++at) {
        if (bytes[at] != 'O' || bytes[at + 1] != 'g' || bytes[at + 2] != 'g' || bytes[at + 3] != 'S') continue;
        size_t length = 27 + bytes[at + 26];
        for (size_t i = 0; i < bytes[at + 26]; ++i) length += bytes[at + 27 + i];
        return std::vector<unsigned char>(bytes.begin() + at, bytes.begin() + at + length);
    }
    return {};
}

class OggFileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = OggFixtures::MakeTempDir();
        clean = dir + "clean.ogg";
        ASSERT_TRUE(OggFixtures::Write(clean, 2, kRate, OggFixtures::Noise(2, kRate * 2, 0.3f)));
    }
    void TearDown() override { OggFixtures::RemoveDir(dir); }

    std::string dir;
    std::string clean;
};

// Where the walk over the page headers puts the end of the Ogg data, and that the decoder,
// reading only up to there, gives what the pages hold.
TEST_F(OggFileStreamTest, DataEndsAfterTheLastPageThatFollowsOnFromTheFirst) {
    const std::uint64_t cleanSize = SizeOf(clean);
    const size_t tail = 3 * 1024 * 1024;

    std::string followed = dir + "followed.ogg";
    OggFixtures::WriteFollowedByNoise(clean, followed, tail);

    std::string second = dir + "second.ogg";
    ASSERT_TRUE(OggFixtures::Write(second, 2, kRate, OggFixtures::Sine(2, kRate, 5000, 440.0, 0.5f), 99));
    std::string chainedClean = dir + "chained_clean.ogg";
    OggFixtures::Concatenate({clean, second}, chainedClean);
    std::string chained = dir + "chained.ogg";
    OggFixtures::WriteFollowedByNoise(chainedClean, chained, tail);

    // After the end of the stream, a page of its middle again, as a stream never begins.
    std::string strayPage = dir + "stray_page.ogg";
    const std::vector<unsigned char> middlePage = MiddlePage(clean);
    std::vector<unsigned char> withStrayPage = OggFixtures::ReadBytes(clean);
    withStrayPage.insert(withStrayPage.end(), middlePage.begin(), middlePage.end());
    OggFixtures::WriteBytes(strayPage, withStrayPage);
    OggFixtures::AppendNoise(strayPage, tail);

    std::string cut = dir + "cut.ogg";
    OggFixtures::WriteTruncated(clean, cut, cleanSize / 2);
    // Cut, then pages that look whole and go on from the cut one, each with a wrong checksum.
    const size_t beforeCutSize = OggFixtures::WholePagesLength(cut);
    std::string beforeCut = dir + "before_cut.ogg";
    OggFixtures::WriteTruncated(clean, beforeCut, beforeCutSize);
    std::string cutAndSpoiled = dir + "cut_and_spoiled.ogg";
    OggFixtures::WriteTruncated(clean, cutAndSpoiled, cleanSize / 2);
    OggFixtures::AppendSpoiledPages(clean, cutAndSpoiled, tail, SpoiledPages::GO_ON_FROM_LAST_PAGE);
    // After the end of the stream, a new stream's pages, each with a wrong checksum.
    std::string spoiledStream = dir + "spoiled_stream.ogg";
    OggFixtures::Concatenate({clean}, spoiledStream);
    OggFixtures::AppendSpoiledPages(clean, spoiledStream, tail, SpoiledPages::NEW_STREAM);
    // A page of the middle whose checksum fails: the decoder skips the hole.
    std::string damagedPage = dir + "damaged_page.ogg";
    OggFixtures::WriteWithDamagedMiddlePage(clean, damagedPage);

    // A page header overwritten: the next page lies within the window.
    std::string bridged = dir + "bridged.ogg";
    OggFixtures::WriteWithNoiseAtMiddlePage(clean, bridged, 64, 64);
    // Noise wider than the window in place of a page header: the pages after it are lost.
    std::string lost = dir + "lost.ogg";
    size_t lostAt = OggFixtures::WriteWithNoiseAtMiddlePage(clean, lost, 64, kWindow + 4096);
    std::string beforeLoss = dir + "before_loss.ogg";
    OggFixtures::WriteTruncated(lost, beforeLoss, lostAt);

    std::string garbage = dir + "garbage.ogg";
    OggFixtures::WriteBytes(garbage, std::vector<unsigned char>(3000, 0x5a));
    std::string zeros = dir + "zeros.ogg";
    OggFixtures::WriteBytes(zeros, {});
    OggFixtures::ExtendSparse(zeros, 4 * kWindow);
    std::string empty = dir + "empty.ogg";
    OggFixtures::WriteBytes(empty, {});

    struct Case {
        const char* name;
        std::string path;
        std::uint64_t dataEnd;
        std::uint64_t unread;
        // Whether a page header is missing, so that the walk looks ahead for the next one.
        bool searches;
        // What the decoder gives through the stream is what it gives of this whole file; empty
        // when it must not open.
        std::string decodesAs;
    } cases[] = {
        {"whole file", clean, cleanSize, 0, false, clean},
        {"followed by other data", followed, cleanSize, tail, false, clean},
        {"chained streams followed by other data", chained, SizeOf(chainedClean), tail, false, chainedClean},
        {"followed by a page that begins no stream", strayPage, cleanSize, middlePage.size() + tail, false, clean},
        {"followed by a new stream's pages with wrong checksums", spoiledStream, cleanSize,
         SizeOf(spoiledStream) - cleanSize, false, clean},
        {"cut short in a page", cut, cleanSize / 2, 0, false, cut},
        {"cut, then pages with wrong checksums that go on from it", cutAndSpoiled, beforeCutSize,
         SizeOf(cutAndSpoiled) - beforeCutSize, true, beforeCut},
        {"a page with a wrong checksum in the middle", damagedPage, cleanSize, 0, true, damagedPage},
        {"page header lost, next page in the window", bridged, cleanSize, 0, true, bridged},
        {"pages lost beyond the window", lost, lostAt, SizeOf(lost) - lostAt, true, beforeLoss},
        {"no page at all", garbage, 3000, 0, true, ""},
        {"no page, larger than the window", zeros, kWindow, 0, true, ""},
        {"empty", empty, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OggFileStream file;
        ASSERT_EQ(OggFileStream::FILE_OPEN, file.Open(c.path));
        EXPECT_EQ(SizeOf(c.path), file.FileSize());
        EXPECT_EQ(c.dataEnd, file.DataEnd());
        EXPECT_EQ(c.unread, file.UnreadBytes());
        // The walk reads the data once, and checksums no more than it reads; past the data it
        // reads a page at most, or a window and a page where it looks for the next page.
        const std::uint64_t walkRead = file.BytesRead();
        EXPECT_LE(walkRead, c.dataEnd + kMaxPage + (c.searches ? kWindow : 0));
        EXPECT_LE(file.BytesChecked(), walkRead);
        std::vector<float> samples = DecodeThrough(&file);
        if (c.decodesAs.empty()) {
            EXPECT_TRUE(samples.empty());
        } else {
            std::vector<float> expected = OggFixtures::Decode(c.decodesAs);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(expected, samples);
        }
        // The decoder reads the data about twice (searching backwards for the last page, then
        // decoding), and never what follows it.
        EXPECT_LE(file.BytesRead() - walkRead, 3 * c.dataEnd + kWindow);
    }
}

// A 2 MB file of one unit over and over: a page header at its start, and a byte after the header
// that begins none.
std::vector<unsigned char> RepeatedHeaders(std::vector<unsigned char> unit) {
    unit.push_back('x');
    std::vector<unsigned char> bytes;
    while (bytes.size() < 2 * 1024 * 1024) bytes.insert(bytes.end(), unit.begin(), unit.end());
    return bytes;
}

// Files made to look like page headers every few bytes: each byte between sends the walk looking
// ahead, and each header claims a page whose checksum fails. The walk still reads and checksums
// little more than the file, even where every header claims the largest body, which overlaps a
// few thousand headers after it.
TEST_F(OggFileStreamTest, AFileOfPageHeadersEverywhereIsWalkedWithinItsSize) {
    const unsigned char capturePattern[] = {'O', 'g', 'g', 'S'};
    std::vector<unsigned char> bodiless(27, 0);
    std::copy(std::begin(capturePattern), std::end(capturePattern), bodiless.begin());
    // Every byte after the flags 0xff: the granule, serial, sequence and checksum fields, 255
    // lacing values and, as far as the later headers leave them, lacing values of 255.
    std::vector<unsigned char> largestBody(27, 0xff);
    std::copy(bodiless.begin(), bodiless.begin() + 6, largestBody.begin());

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"headers without a body", RepeatedHeaders(bodiless)},
        {"headers that claim the largest bodies", RepeatedHeaders(largestBody)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string crafted = dir + "crafted.ogg";
        OggFixtures::WriteBytes(crafted, c.bytes);
        OggFileStream file;
        ASSERT_EQ(OggFileStream::FILE_OPEN, file.Open(crafted));
        EXPECT_LE(file.BytesRead(), c.bytes.size() + 3 * kWindow);
        EXPECT_LE(file.BytesChecked(), c.bytes.size() + 3 * kWindow);
        EXPECT_LE(file.DataEnd(), c.bytes.size());
        EXPECT_TRUE(DecodeThrough(&file).empty());
    }
}

TEST_F(OggFileStreamTest, OnlyRegularFilesUpToTheLimitOpen) {
    std::string large = dir + "large.ogg";
    OggFixtures::Concatenate({clean}, large);
    OggFixtures::ExtendSparse(large, std::uint64_t{KEOFile::MAX_WHOLE_FILE_BYTES} + 1);
    std::string atLimit = dir + "at_limit.ogg";
    OggFixtures::Concatenate({clean}, atLimit);
    OggFixtures::ExtendSparse(atLimit, KEOFile::MAX_WHOLE_FILE_BYTES);

    struct Case {
        const char* name;
        std::string path;
        OggFileStream::OpenResult result;
        const char* logged;
    } cases[] = {
        {"over the limit", large, OggFileStream::FILE_TOO_LARGE, "': it is larger than 67108864 bytes."},
        {"at the limit", atLimit, OggFileStream::FILE_OPEN, ""},
        {"missing", dir + "missing.ogg", OggFileStream::FILE_UNREADABLE, ""},
        {"a folder", dir, OggFileStream::FILE_UNREADABLE, "' is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OggFileStream file;
        LogCapture log;
        OggFileStream::OpenResult result = file.Open(c.path);
        std::string output = log.Take();
        EXPECT_EQ(c.result, result);
        if (*c.logged) {
            EXPECT_EQ(1, CountOccurrences(output, "\n")) << output;
            EXPECT_NE(std::string::npos, output.find("'" + c.path + c.logged)) << output;
        } else {
            EXPECT_EQ("", output);
        }
        if (c.result != OggFileStream::FILE_OPEN) {
            EXPECT_EQ(0u, file.BytesRead());
        }
    }
}

}  // namespace
