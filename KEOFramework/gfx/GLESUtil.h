#ifndef GLESUTIL_H
#define GLESUTIL_H

#include "gfx/GLESImageData.h"

#include <cstddef>
#include <string>

// The smallest power of two that is at least n (1 for every n up to 1).
unsigned pow2(unsigned n);

class GLESUtil {
public:
    // Logs the pending GL error at level ERROR; with no error, logs at DEBUG unless quiet.
    static void CheckGLESError(const std::string& message, bool quiet);
    // The name of a GL error code, empty for codes that are not errors of GLES 1.1.
    static std::string GetErrorName(unsigned error);

    // Decodes a ".pvr" texture, a ".tex" texture file or any picture file; an empty record, and
    // a WARN line, when nothing could be decoded.
    static GLESImageData LoadImageData(const std::string& name);
    static GLESImageData LoadPVRData(const std::string& name);
    // Texture files (KEOTextureFile): the pixels as they stand, checked before they are trusted.
    static GLESImageData LoadTextureData(const std::string& name);
    // The same for a file already in memory; name is only for the log line.
    static GLESImageData TextureDataFromMemory(const std::string& name, const unsigned char* bytes, std::size_t length);
    // Picture files: premultiplied RGBA with alpha, RGB converted to 5-6-5 without, ALPHA for
    // pictures of one grey channel.
    static GLESImageData LoadPictureData(const std::string& name);
    static bool Convert888To565(GLESImageData* data);
};

#endif
