/*
 * Builds a complete PNG in memory. Encode checks the size, prefixes each row with its filter byte,
 * wraps the rows in a zlib stream and appends the chunks in the order the format demands: header,
 * data, end. The helpers append to the vector they are given or return a new one, so there is no
 * shared state.
 */
#include "PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>

namespace {
const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A stored block keeps its length in 16 bits, so this is the largest it can describe.
const std::size_t kMaxStoredBlock = 65535;
const unsigned char kColourTypeRgb = 2;
const unsigned char kColourTypeRgba = 6;
const unsigned char kFilterNone = 0;
}  // namespace

std::vector<unsigned char> PngEncoder::Encode(int width, int height, int channels,
                                              const std::vector<unsigned char>& pixels) {
    // The sign tests come first, since a negative size would turn huge in the unsigned product.
    const bool sizeOk = width > 0 && height > 0 && (channels == 3 || channels == 4) &&
                        pixels.size() == static_cast<std::size_t>(width) * height * channels;
    if (!sizeOk) {
        return {};
    }
    std::vector<unsigned char> header;
    AppendBigEndian(header, static_cast<unsigned>(width));
    AppendBigEndian(header, static_cast<unsigned>(height));
    header.push_back(8);  // bits per channel
    header.push_back(channels == 4 ? kColourTypeRgba : kColourTypeRgb);
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering, every row with filter "none"
    header.push_back(0);  // not interlaced

    // A 2 x 2 RGBA picture has 8 bytes a row, and 18 in raw with the filter bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    std::vector<unsigned char> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(kFilterNone);
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    std::vector<unsigned char> out(kSignature, kSignature + sizeof kSignature);
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", StoredZlibStream(raw));
    AppendChunk(out, "IEND", {});
    return out;
}

// A zlib stream of stored deflate blocks: each block is a final-block flag, its length and the
// length's complement (little-endian), then the bytes themselves.
std::vector<unsigned char> PngEncoder::StoredZlibStream(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> out = {0x78, 0x01};  // deflate, 32 KB window, fastest level
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets its final block. 70000 bytes become
    // blocks of 65535 and 4465, with flags 0 and 1.
    do {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(length & 0xFF));
        out.push_back(static_cast<unsigned char>(length >> 8));
        // A length of 4465 (0x1171) is written 71 11, then its complement 8E EE.
        out.push_back(static_cast<unsigned char>(~length & 0xFF));
        out.push_back(static_cast<unsigned char>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // The checksum covers the raw bytes without block headers and, unlike the lengths, is
    // big-endian.
    AppendBigEndian(out,
                    static_cast<unsigned>(adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()))));
    return out;
}

void PngEncoder::AppendChunk(std::vector<unsigned char>& out, const char type[4],
                             const std::vector<unsigned char>& data) {
    // The length counts the data alone, while the CRC below also covers the type.
    AppendBigEndian(out, static_cast<unsigned>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendBigEndian(out, static_cast<unsigned>(crc));
}

void PngEncoder::AppendBigEndian(std::vector<unsigned char>& out, unsigned value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}
