#pragma once

#include <string>
#include <vector>

// Encodes 32-bit float samples in [-1, 1] as an Ogg Vorbis file in memory. The stream serial
// comes from the caller and nothing time-dependent goes into the file, so the same samples
// always give the same bytes.
class OggVorbisWriter {
public:
    // `samples` holds `channels` interleaved channels.
    static std::vector<unsigned char> Encode(const std::vector<float>& samples, int channels, int rate, float quality,
                                             int serial);
    static int SerialFor(const std::string& id);
};
