/*
 * Builds small Ogg Vorbis files from generated samples, makes altered copies of them and decodes
 * files back to floats. Sine or Noise supplies interleaved samples and Write encodes them; the
 * altering functions load a file with ReadBytes, edit the bytes in memory and store them with
 * WriteBytes. Changing the last granule position includes redoing the page checksum, while
 * deliberate damage leaves it stale. Both noise generators start from fixed seeds, so a failure
 * repeats exactly. ReadBytes and Decode return an empty vector for a file they cannot open, where
 * several other helpers throw.
 */
#include "OggFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <dirent.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace OggFixtures {

namespace {

void WritePage(FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
}

// Moves every finished packet of the encoder into pages.
void DrainEncoder(vorbis_dsp_state* dsp, vorbis_block* block, ogg_stream_state* stream, FILE* file) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(dsp, block) == 1) {
        // The null packet fits bitrate management: finished packets come from
        // vorbis_bitrate_flushpacket below, not from the analysis call.
        vorbis_analysis(block, nullptr);
        vorbis_bitrate_addblock(block);
        while (vorbis_bitrate_flushpacket(dsp, &packet)) {
            // A packet need not complete a page. ogg_stream_pageout yields one only when enough
            // data has gathered, so the rest waits in the stream for a later call or for the final
            // flush in Write.
            ogg_stream_packetin(stream, &packet);
            while (ogg_stream_pageout(stream, &page)) WritePage(file, page);
        }
    }
}

}  // namespace

// The phase is computed from the frame index rather than summed up, so rounding errors do not grow
// with length. With two channels, frame 0 holds 0 for the first and the full amplitude for the
// second, a quarter turn ahead.
std::vector<float> Sine(int channels, int rate, long frames, double frequency, float amplitude) {
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (long frame = 0; frame < frames; ++frame) {
        double phase = 2.0 * M_PI * frequency * static_cast<double>(frame) / rate;
        for (int channel = 0; channel < channels; ++channel) {
            // Channels differ in phase, so a swapped or mixed channel shows.
            samples[static_cast<size_t>(frame * channels + channel)] =
                amplitude * static_cast<float>(std::sin(phase + channel * M_PI / 2.0));
        }
    }
    return samples;
}

std::vector<float> Noise(int channels, long frames, float amplitude) {
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    std::uint32_t state = 12345u;
    for (float& sample : samples) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on each
        // platform.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. A value of 0 gives -amplitude, 1 << 23 gives 0,
        // and the largest stays just below +amplitude.
        sample = amplitude * (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f);
    }
    return samples;
}

bool Write(const std::string& path, int channels, int rate, const std::vector<float>& samples, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    // The format is checked before the file is opened, so a refused format leaves an existing
    // target untouched.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.8f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    // Vorbis needs these three header packets first and in this order. The flush after them ends
    // their last page, so that audio starts on a page of its own.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(file, page);

    const long chunk = 1024;
    // Counts whole frames only: 5 stereo samples make 2 frames and the fifth is left out.
    long frames = static_cast<long>(samples.size()) / channels;
    for (long start = 0; start < frames; start += chunk) {
        // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
        long count = std::min(chunk, frames - start);
        // The encoder wants one array per channel, so the loop below takes the interleaved samples
        // apart. The buffer must be filled before vorbis_analysis_wrote reports its length.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            for (int channel = 0; channel < channels; ++channel) {
                buffer[channel][i] = samples[static_cast<size_t>((start + i) * channels + channel)];
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        DrainEncoder(&dsp, &block, &stream, file);
    }
    // Zero samples mark the end of the stream. The encoder then releases what it still holds, and
    // the last packet carries the end flag.
    vorbis_analysis_wrote(&dsp, 0);
    DrainEncoder(&dsp, &block, &stream, file);
    while (ogg_stream_flush(&stream, &page)) WritePage(file, page);

    // Cleared in reverse order of setup, because the block refers to the dsp state and that refers
    // to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(file) == 0;
}

std::string MakeTempDir() {
    std::string pattern = ::testing::TempDir() + "keo_audio_XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
    return std::string(name.data()) + "/";
}

void RemoveDir(const std::string& dir) {
    DIR* listing = opendir(dir.c_str());
    if (!listing) return;
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") std::remove((dir + name).c_str());
    }
    closedir(listing);
    // rmdir removes only an empty directory, so the entries go first.
    rmdir(dir.c_str());
}

// A missing file looks the same as an empty one here; WriteWithLastGranule, for one, then throws
// because it finds no page.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    unsigned char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void WriteTruncated(const std::string& source, const std::string& target, size_t bytes) {
    std::vector<unsigned char> data = ReadBytes(source);
    // The minimum keeps resize from padding with zeros: a count beyond the file's length gives a
    // full copy.
    data.resize(std::min(bytes, data.size()));
    WriteBytes(target, data);
}

void WriteWithLastGranule(const std::string& source, const std::string& target, std::int64_t granule) {
    std::vector<unsigned char> data = ReadBytes(source);
    size_t last = std::string::npos;
    // 27 bytes is the fixed part of an Ogg page header. Adding to the index instead of subtracting
    // from the size avoids unsigned wrap-around for shorter data.
    for (size_t at = 0; at + 27 <= data.size(); ++at) {
        if (std::memcmp(&data[at], "OggS", 4) == 0) last = at;
    }
    if (last == std::string::npos) throw std::runtime_error("no Ogg page in " + source);
    unsigned char* header = &data[last];
    // The granule position is eight bytes from offset 6, lowest first: 0x1234 is stored as 34 12
    // and six zeros. The unsigned cast gives negative values defined bits, so -1 becomes eight
    // 0xff bytes.
    for (int i = 0; i < 8; ++i)
        header[6 + i] = static_cast<unsigned char>((static_cast<std::uint64_t>(granule) >> (8 * i)) & 0xff);
    // Byte 26 counts the segments, and the table after it holds their lengths. Entries 255, 255
    // and 10 mean a body of 520 bytes.
    int segments = header[26];
    long bodyLength = 0;
    for (int i = 0; i < segments; ++i) bodyLength += header[27 + i];
    // The page only points into data, so the new checksum lands directly in the bytes written
    // below.
    ogg_page page;
    page.header = header;
    page.header_len = 27 + segments;
    page.body = header + page.header_len;
    page.body_len = bodyLength;
    ogg_page_checksum_set(&page);
    WriteBytes(target, data);
}

void WriteWithSampleRate(const std::string& source, const std::string& target, std::uint32_t rate) {
    std::vector<unsigned char> data = ReadBytes(source);
    if (!SpoiledPages::ClaimSampleRate(&data, rate)) throw std::runtime_error("no identification header in " + source);
    WriteBytes(target, data);
}

namespace {

// Returns the first page start at or after the midpoint. The loop bound also guarantees a complete
// fixed header there, which lets callers read its segment count.
size_t FindMiddlePage(const std::vector<unsigned char>& data, const std::string& source) {
    for (size_t at = data.size() / 2; at + 27 <= data.size(); ++at) {
        if (std::memcmp(&data[at], "OggS", 4) == 0) return at;
    }
    throw std::runtime_error("no Ogg page in the second half of " + source);
}

}  // namespace

void WriteWithDamagedMiddlePage(const std::string& source, const std::string& target) {
    std::vector<unsigned char> data = ReadBytes(source);
    size_t middle = FindMiddlePage(data, source);
    // Bytes of the body change and the checksum no longer fits: the page is lost to the decoder.
    unsigned char* header = &data[middle];
    // Skips the fixed header and the segment table, so the page is still recognised and only its
    // content is wrong.
    size_t body = middle + 27 + header[26];
    for (size_t i = body; i < body + 16 && i < data.size(); ++i) data[i] ^= 0xa5;
    WriteBytes(target, data);
}

// The two lengths are independent: replacing 100 bytes with 5000 of noise makes the file 4900
// longer and moves everything behind it. A replaced length past the end is cut to what is there.
size_t WriteWithNoiseAtMiddlePage(const std::string& source, const std::string& target, size_t replaced, size_t noise) {
    std::vector<unsigned char> data = ReadBytes(source);
    size_t middle = FindMiddlePage(data, source);
    std::vector<unsigned char> bytes = NoiseBytes(noise);
    data.erase(data.begin() + static_cast<long>(middle),
               data.begin() + static_cast<long>(std::min(middle + replaced, data.size())));
    data.insert(data.begin() + static_cast<long>(middle), bytes.begin(), bytes.end());
    WriteBytes(target, data);
    return middle;
}

void AppendSpoiledPages(const std::string& source, const std::string& target, size_t bytes,
                        SpoiledPages::Continuation continuation) {
    // Here target is input as well as output: it must already hold pages, and it is rewritten only
    // once the append has succeeded.
    std::vector<unsigned char> data = ReadBytes(target);
    if (!SpoiledPages::Append(ReadBytes(source), &data, bytes, continuation)) {
        throw std::runtime_error("no pages to copy from " + source + " after " + target);
    }
    WriteBytes(target, data);
}

size_t WholePagesLength(const std::string& path) { return SpoiledPages::WholePagesLength(ReadBytes(path)); }

std::vector<unsigned char> NoiseBytes(size_t count) {
    std::vector<unsigned char> bytes(count);
    std::uint32_t state = 987654321u;
    for (unsigned char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte, since the low bits of such a generator repeat after short periods. A
        // shorter result is a prefix of a longer one.
        byte = static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

// Target is written after the last source has been read, so it may itself be one of the sources.
void Concatenate(const std::vector<std::string>& sources, const std::string& target) {
    std::vector<unsigned char> data;
    for (const std::string& source : sources) {
        std::vector<unsigned char> bytes = ReadBytes(source);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    WriteBytes(target, data);
}

void AppendNoise(const std::string& path, size_t bytes) {
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) throw std::runtime_error("cannot append to " + path);
    std::vector<unsigned char> noise = NoiseBytes(bytes);
    if (!noise.empty()) std::fwrite(noise.data(), 1, noise.size(), file);
    std::fclose(file);
}

void WriteFollowedByNoise(const std::string& source, const std::string& target, size_t bytes) {
    Concatenate({source}, target);
    AppendNoise(target, bytes);
}

// bytes must not be less than the current length, because truncate would then cut content off.
void ExtendSparse(const std::string& path, std::uint64_t bytes) {
    if (truncate(path.c_str(), static_cast<off_t>(bytes)) != 0) throw std::runtime_error("cannot extend " + path);
}

std::vector<float> Decode(const std::string& path) {
    std::vector<float> samples;
    OggVorbis_File stream;
    if (ov_fopen(path.c_str(), &stream) != 0) return samples;
    return DecodeAndClear(&stream);
}

std::vector<float> DecodeAndClear(OggVorbis_File* decoder) {
    std::vector<float> samples;
    char buffer[8192];
    int section = 0;
    long got;
    // Asks for little-endian, two-byte, signed samples. Zero at the end and a negative code, such
    // as the one for a gap in the data, both stop the loop, and the samples gathered so far are
    // returned. The section is not looked at, so chained streams run together.
    while ((got = ov_read(decoder, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const short* words = reinterpret_cast<const short*>(buffer);
        for (long i = 0; i < got / 2; ++i) samples.push_back(words[i] / 32768.0f);
    }
    // Also closes the file that ov_fopen opened, so the caller must not use the decoder again.
    ov_clear(decoder);
    return samples;
}

}  // namespace OggFixtures
