/*
 * Turns a PVR texture into pixels and format values that OpenGL ES 1.1 takes as they are. A name
 * is looked up and its file read whole, the header is decoded from the first bytes, and each
 * header value that steers the copy is checked before the pixels are taken out. The caller's
 * struct is written as the last step, so a failed load leaves it as it was. Failure comes back as
 * false.
 */
#include "gfx/PVRUtil.h"

#include "core/KEOByteOrder.h"
#include "gfx/GLESImageData.h"
#include "resources/KEOFile.h"
#include "core/KEOLogger.h"
#include "resources/KEOResource.h"

#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const unsigned char kTag[4] = {0x50, 0x56, 0x52, 0x21};
// Larger textures are refused: no hardware of the game's kind takes them, and the sizes of a
// damaged header must not turn into an enormous allocation.
const uint32_t kMaxSide = 4096;

uint32_t ReadWord(const unsigned char* bytes) { return KEO_ReadWordLE(bytes); }

// GetGLESFormat sets one type with a byte per channel, 4 bytes a pixel, and three packed 16-bit
// types, which take 2.
unsigned BytesPerPixel(const GLESImageData& data) { return data.type == GL_UNSIGNED_BYTE ? 4 : 2; }

}  // namespace

// Needs PVRHeader::SIZE readable bytes and does not check for them; LoadPVRFromMemory does so
// before the call.
PVRHeader PVRHeader::FromBytes(const unsigned char* bytes) {
    PVRHeader header;
    // The order is that of the words in the file: entry i is read from byte i * 4, so the height
    // comes from byte 4 and the tag from byte 44.
    uint32_t* words[] = {&header.headerLength, &header.height,     &header.width,        &header.mipmapCount,
                         &header.flags,        &header.dataLength, &header.bitsPerPixel, &header.redMask,
                         &header.greenMask,    &header.blueMask,   &header.alphaMask,    &header.tag,
                         &header.surfaceCount};
    for (std::size_t i = 0; i < sizeof words / sizeof words[0]; ++i) *words[i] = ReadWord(bytes + i * 4);
    return header;
}

bool PVRUtil::LoadPVRTexture(const std::string& name, GLESImageData* data) {
    std::string path = KEOResource::FindFile(name);
    std::string bytes;
    if (path.empty() || !KEOFile::ReadWholeFile(path, &bytes)) {
        KEO_LOG_WARN("Could not read PVR file '%s'.", name.c_str());
        return false;
    }
    if (!LoadPVRFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), data)) {
        KEO_LOG_WARN("PVR file '%s' refused.", name.c_str());
        return false;
    }
    return true;
}

bool PVRUtil::LoadPVRFromMemory(const unsigned char* bytes, std::size_t length, GLESImageData* data) {
    if (!bytes || length < PVRHeader::SIZE) {
        KEO_LOG_WARN("PVR data of %zu bytes is shorter than its header.", length);
        return false;
    }
    PVRHeader header = PVRHeader::FromBytes(bytes);
    GLESImageData image;
    // The format has to be settled before the size check below: RequiredDataLength gives 0 for an
    // unsupported one, and no data length is below 0.
    if (!CheckPVRHeader(header) || !GetGLESFormat(header, &image)) return false;
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide) {
        KEO_LOG_WARN("PVR texture of %u x %u pixels refused.", header.width, header.height);
        return false;
    }
    // Added in 64 bits because two 32-bit lengths can wrap: 52 + 4294967295 would come out as 51
    // and seem to fit. Bytes left over after the data are accepted.
    if (header.headerLength < PVRHeader::SIZE ||
        static_cast<uint64_t>(header.headerLength) + header.dataLength > length) {
        KEO_LOG_WARN("PVR header length %u and data length %u do not fit a file of %zu bytes.", header.headerLength,
                     header.dataLength, length);
        return false;
    }
    std::size_t needed = RequiredDataLength(header);
    if (header.dataLength < needed) {
        KEO_LOG_WARN("PVR data length %u is below the %zu bytes of a %u x %u texture.", header.dataLength, needed,
                     header.width, header.height);
        return false;
    }
    image.width = header.width;
    image.height = header.height;
    // Passed on for information; the lengths here follow from the pixel type, not from this value.
    image.bitsPerPixel = static_cast<unsigned char>(header.bitsPerPixel & 0xFF);
    image.premultiplied = false;
    // Only the first level is uploaded, so further mipmaps and surfaces are not kept.
    image.data = static_cast<unsigned char*>(std::malloc(needed));
    if (!image.data) return false;
    // Starts at the header's own length, so a header longer than 52 bytes is skipped whole. needed
    // <= dataLength and headerLength + dataLength <= length keep the read inside the file.
    std::memcpy(image.data, bytes + header.headerLength, needed);
    *data = image;
    return true;
}

bool PVRUtil::CheckPVRHeader(const PVRHeader& header) {
    unsigned char tag[4];
    // The word was read little-endian, so its lowest byte is the first in the file; the shifts
    // restore file order on any host.
    for (int i = 0; i < 4; ++i) tag[i] = static_cast<unsigned char>(header.tag >> (8 * i));
    if (std::memcmp(tag, kTag, sizeof kTag) != 0) {
        KEO_LOG_WARN("PVR header has a wrong tag.");
        return false;
    }
    return true;
}

bool PVRUtil::GetGLESFormat(const PVRHeader& header, GLESImageData* data) {
    // Only the low byte selects the pixel type: flags of 0x8013 count as 0x13. An unsupported type
    // leaves *data untouched.
    switch (header.flags & 0xFF) {
        case 0x10:
            data->format = GL_RGBA;
            data->type = GL_UNSIGNED_SHORT_4_4_4_4;
            data->hasAlpha = true;
            return true;
        case 0x11:
            data->format = GL_RGBA;
            data->type = GL_UNSIGNED_SHORT_5_5_5_1;
            data->hasAlpha = true;
            return true;
        case 0x12:
            data->format = GL_RGBA;
            data->type = GL_UNSIGNED_BYTE;
            data->hasAlpha = true;
            return true;
        case 0x13:
            data->format = GL_RGB;
            data->type = GL_UNSIGNED_SHORT_5_6_5;
            data->hasAlpha = false;
            return true;
        default: KEO_LOG_DEBUG("Unsupported texture format."); return false;
    }
}

std::size_t PVRUtil::RequiredDataLength(const PVRHeader& header) {
    GLESImageData format;
    if (!GetGLESFormat(header, &format)) return 0;
    // Sides of at most 4096, checked by LoadPVRFromMemory, keep this to 4096 * 4096 * 4 =
    // 67108864, which fits a 32-bit size_t.
    return static_cast<std::size_t>(header.width) * header.height * BytesPerPixel(format);
}
