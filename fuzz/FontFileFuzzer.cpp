// Reads the input as a font's baked glyph file. The descriptor's length and checksum in the input
// are set to those of a fixed descriptor, so that the input reaches the reader of the glyphs; what
// it reads must encode back into a file that reads the same.
#include "gfx/KEOBitmapFont.h"
#include "gfx/KEOFontFile.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void PutWord(unsigned char* at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(word >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string descriptor = "<font><common lineHeight=\"12\"/></font>";
    // A copy of exactly the input's length, so a read past its end is caught.
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    if (size >= 16) {
        PutWord(bytes + 8, static_cast<std::uint32_t>(descriptor.size()));
        PutWord(bytes + 12, KEOFontFile::Checksum(descriptor));
    }
    KEOFontFile::Contents contents;
    std::string error;
    if (KEOFontFile::Decode(bytes, size, descriptor, KEOBitmapFont::MAX_METRIC, &contents, &error)) {
        const std::vector<unsigned char> again = KEOFontFile::Encode(contents, descriptor);
        KEOFontFile::Contents reread;
        if (again.empty() ||
            !KEOFontFile::Decode(again.data(), again.size(), descriptor, KEOBitmapFont::MAX_METRIC, &reread, &error) ||
            !(reread == contents)) {
            std::abort();
        }
    }
    std::free(bytes);
    return 0;
}
