// Reads the input as a PVR texture file.
#include "gfx/GLESImageData.h"
#include "core/KEOLogger.h"
#include "gfx/PVRUtil.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KEOLogger::logFilter = "~silent";
    // A copy of exactly the input's length, so a read past its end is caught.
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    GLESImageData image;
    if (PVRUtil::LoadPVRFromMemory(bytes, size, &image)) image.Release();
    std::free(bytes);
    return 0;
}
