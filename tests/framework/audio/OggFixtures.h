#ifndef OGGFIXTURES_H
#define OGGFIXTURES_H

#include <cstdint>
#include <string>
#include <vector>

// Small Ogg Vorbis files made on the fly, and damaged copies of them.
namespace OggFixtures {

// Interleaved samples in -1..1.
std::vector<float> Sine(int channels, int rate, long frames, double frequency, float amplitude);

// Interleaved pseudo-random samples in -amplitude..amplitude: they compress badly, so the file
// spans many pages.
std::vector<float> Noise(int channels, long frames, float amplitude);

// Encodes the samples; false when the encoder refuses the format.
bool Write(const std::string& path, int channels, int rate, const std::vector<float>& samples);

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

// Copies source with the body of a page in its second half damaged (its checksum then fails).
void WriteWithDamagedMiddlePage(const std::string& source, const std::string& target);

// The whole file decoded by vorbisfile, interleaved 16-bit samples scaled to -1..1.
std::vector<float> Decode(const std::string& path);

}  // namespace OggFixtures

#endif
