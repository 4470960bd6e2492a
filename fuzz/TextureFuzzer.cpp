// Reads the input as one of the game's texture files.
#include "gfx/GLESImageData.h"
#include "gfx/GLESUtil.h"
#include "core/KEOLogger.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KEOLogger::logFilter = "~silent";
    // A copy of exactly the input's length, so a read past its end is caught.
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    GLESImageData image = GLESUtil::TextureDataFromMemory("fuzz.tex", bytes, size);
    image.Release();
    std::free(bytes);
    return 0;
}
