#ifndef OGGFIXTURES_H
#define OGGFIXTURES_H

#include <cstdint>
#include <string>
#include <vector>

#include "SpoiledPages.h"

typedef struct OggVorbis_File OggVorbis_File;

// Small Ogg Vorbis files made on the fly, and damaged copies of them.
namespace OggFixtures {

// Interleaved samples in -1..1.
std::vector<float> Sine(int channels, int rate, long frames, double frequency, float amplitude);

// Interleaved pseudo-random samples in -amplitude..amplitude: they compress badly, so the file
// spans many pages.
std::vector<float> Noise(int channels, long frames, float amplitude);

// Encodes the samples; false when the encoder refuses the format. Streams chained into one file
// need serial numbers of their own.
bool Write(const std::string& path, int channels, int rate, const std::vector<float>& samples, int serial = 1234);

// A fresh directory for one test's files, ending in a slash, and its removal with its files.
std::string MakeTempDir();
void RemoveDir(const std::string& dir);

std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Copies the first bytes of source to target.
void WriteTruncated(const std::string& source, const std::string& target, size_t bytes);

// Copies source with the granule position of its last page replaced (checksum kept valid), which
// is where the decoder takes the stream's length from.
void WriteWithLastGranule(const std::string& source, const std::string& target, std::int64_t granule);

// Copies source with its identification header claiming the sample rate (checksum kept valid).
void WriteWithSampleRate(const std::string& source, const std::string& target, std::uint32_t rate);

// Copies source with the body of a page in its second half damaged (its checksum then fails).
void WriteWithDamagedMiddlePage(const std::string& source, const std::string& target);

// Copies source with noise bytes of noise in place of the first replaced bytes (its header
// included) of a page in its second half; returns where that page began.
size_t WriteWithNoiseAtMiddlePage(const std::string& source, const std::string& target, size_t replaced, size_t noise);

// Appends to target copies of the whole pages of source whose checksums are wrong, until target
// has grown by at least bytes: they go on from target's last page header, or begin a new stream.
void AppendSpoiledPages(const std::string& source, const std::string& target, size_t bytes,
                        SpoiledPages::Continuation continuation);
// The bytes of the whole pages at the start of the file, up to the first one cut short.
size_t WholePagesLength(const std::string& path);

// Pseudo-random bytes, the same for the same count.
std::vector<unsigned char> NoiseBytes(size_t count);

// Appends the files' bytes to target, in order.
void Concatenate(const std::vector<std::string>& sources, const std::string& target);
// Appends bytes of noise to the file.
void AppendNoise(const std::string& path, size_t bytes);
// Copies source to target with bytes of noise after it: other data after the last page.
void WriteFollowedByNoise(const std::string& source, const std::string& target, size_t bytes);
// Makes the file bytes long by a hole of zeros after its content, so it takes no room on the disk.
void ExtendSparse(const std::string& path, std::uint64_t bytes);

// The whole file decoded by vorbisfile, interleaved 16-bit samples scaled to -1..1.
std::vector<float> Decode(const std::string& path);
// The same of a decoder already open, which is cleared afterwards.
std::vector<float> DecodeAndClear(OggVorbis_File* decoder);

}  // namespace OggFixtures

#endif
