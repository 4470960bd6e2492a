#ifndef PVRUTIL_H
#define PVRUTIL_H

#include <cstddef>
#include <cstdint>
#include <string>

struct GLESImageData;

// The 52-byte header of a version 2 PVR texture file, thirteen little-endian 32-bit words.
struct PVRHeader {
    uint32_t headerLength;
    uint32_t height;
    uint32_t width;
    uint32_t mipmapCount;
    uint32_t flags;
    uint32_t dataLength;
    uint32_t bitsPerPixel;
    uint32_t redMask;
    uint32_t greenMask;
    uint32_t blueMask;
    uint32_t alphaMask;
    uint32_t tag;
    uint32_t surfaceCount;

    static const std::size_t SIZE = 52;
    // Reads the words in little-endian order whatever the host's byte order.
    static PVRHeader FromBytes(const unsigned char* bytes);
};

class PVRUtil {
public:
    static bool LoadPVRTexture(const std::string& name, GLESImageData* data);
    // Reads a whole file image; false for a file that is short, has a wrong tag, an unsupported
    // pixel type or a size that does not fit the file.
    static bool LoadPVRFromMemory(const unsigned char* bytes, std::size_t length, GLESImageData* data);
    static bool CheckPVRHeader(const PVRHeader& header);
    static bool GetGLESFormat(const PVRHeader& header, GLESImageData* data);
    // Bytes the first level needs for the header's size and pixel type.
    static std::size_t RequiredDataLength(const PVRHeader& header);
};

#endif
