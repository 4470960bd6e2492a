/*
 * Turns picture files into pixel buffers described in GL terms, ready for a texture upload.
 * LoadImageData picks a loader by file suffix: PVR, the baked texture format, or stb_image for the
 * rest. Each returns a GLESImageData whose buffer then belongs to the caller, or an empty one
 * after a failure. The baked and the decoded route must agree on format, type and flags, since
 * either may supply the same picture. Helpers for power-of-two sizes and GL errors sit beside
 * them.
 */
#include "gfx/GLESUtil.h"

#include "resources/KEOFile.h"
#include "core/KEOLogger.h"
#include "resources/KEOResource.h"
#include "core/KEOStringUtil.h"
#include "gfx/KEOTextureFile.h"
#include "gfx/PVRUtil.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <stb_image.h>

#include <cstdlib>

namespace {

const char* const kPVRExtension = ".pvr";

}  // namespace

// Smallest power of two not below n: 300 gives 512, 256 stays 256, 0 gives 1. The loop stops at
// 0x80000000 because another shift would wrap to 0 and never end; a larger n comes back unchanged.
unsigned pow2(unsigned n) {
    unsigned result = 1;
    while (result < n && result < 0x80000000u) result <<= 1;
    return result < n ? n : result;
}

std::string GLESUtil::GetErrorName(unsigned error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
        case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "";
    }
}

void GLESUtil::CheckGLESError(const std::string& message, bool quiet) {
    // glGetError also clears the flag it returns, so a later check does not report this error
    // again. The quiet flag silences only the success message.
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        if (!quiet) KEO_LOG_DEBUG("GL_NO_ERROR: No error has been recorded.");
        return;
    }
    KEO_LOG_ERROR("%s: %s", GetErrorName(error).c_str(), message.c_str());
}

GLESImageData GLESUtil::LoadImageData(const std::string& name) {
    // EndsWith takes the suffix first and the name second.
    if (KEOStringUtil::EndsWith(kPVRExtension, name)) return LoadPVRData(name);
    if (KEOStringUtil::EndsWith(KEOTextureFile::EXTENSION, name)) return LoadTextureData(name);
    return LoadPictureData(name);
}

// The same picture as LoadPictureData makes of the PNG file it was baked from, field by field.
GLESImageData GLESUtil::LoadTextureData(const std::string& name) {
    std::string path = KEOResource::FindFile(name);
    std::string bytes;
    if (path.empty() || !KEOFile::ReadWholeFile(path, &bytes)) {
        KEO_LOG_WARN("Could not read picture '%s'.", name.c_str());
        return GLESImageData();
    }
    // The file bytes die with this function; the result stays valid because the pixels are
    // unpacked into a buffer of their own.
    return TextureDataFromMemory(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

GLESImageData GLESUtil::TextureDataFromMemory(const std::string& name, const unsigned char* bytes, std::size_t length) {
    GLESImageData data;
    KEOTextureFile::Header header;
    std::string problem;
    if (!KEOTextureFile::ReadHeader(bytes, length, &header, &problem)) {
        KEO_LOG_WARN("Could not read picture '%s': %s.", name.c_str(), problem.c_str());
        return data;
    }
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(header.pixelBytes));
    // A failed allocation skips Unpack and leaves problem unset, so the warning tests pixels to
    // choose its text. Freeing null is harmless.
    if (!pixels || !KEOTextureFile::Unpack(bytes, header, pixels, &problem)) {
        KEO_LOG_WARN("Could not read picture '%s': %s.", name.c_str(),
                     pixels ? problem.c_str() : "a texture file too large for memory");
        std::free(pixels);
        return data;
    }
    data.width = header.width;
    data.height = header.height;
    data.data = pixels;
    // These fields must match what LoadPictureData sets for the same kind of picture; an opaque
    // one, for instance, ends as GL_RGB, 5-6-5 and 16 bits in both.
    switch (header.layout) {
        case KEOTextureFile::LAYOUT_RGBA8_PREMULTIPLIED:
            data.format = GL_RGBA;
            data.type = GL_UNSIGNED_BYTE;
            data.bitsPerPixel = 32;
            data.hasAlpha = true;
            data.premultiplied = true;
            break;
        case KEOTextureFile::LAYOUT_RGB565:
            data.format = GL_RGB;
            data.type = GL_UNSIGNED_SHORT_5_6_5;
            data.bitsPerPixel = 16;
            break;
        case KEOTextureFile::LAYOUT_ALPHA8:
            data.format = GL_ALPHA;
            data.type = GL_UNSIGNED_BYTE;
            data.bitsPerPixel = 32;
            break;
    }
    return data;
}

GLESImageData GLESUtil::LoadPVRData(const std::string& name) {
    GLESImageData data;
    // On failure a fresh object is returned, so nothing half filled reaches the caller.
    if (!PVRUtil::LoadPVRTexture(name, &data)) return GLESImageData();
    KEO_LOG_DEBUG("Successfully loaded PVR texture");
    return data;
}

// A file with an alpha channel (RGBA, or grey with alpha) becomes premultiplied RGBA; an opaque
// colour file becomes 5-6-5; a file of one grey channel is a mask and becomes one byte of alpha
// per pixel.
GLESImageData GLESUtil::LoadPictureData(const std::string& name) {
    GLESImageData data;
    std::string path = KEOResource::FindFile(name);
    int width = 0, height = 0, channels = 0;
    std::string bytes;
    const stbi_uc* encoded = nullptr;
    int length = 0;
    if (!path.empty() && KEOFile::ReadWholeFile(path, &bytes)) {
        // Points into bytes, which must therefore stay alive and unchanged until decoding is done.
        encoded = reinterpret_cast<const stbi_uc*>(bytes.data());
        length = static_cast<int>(bytes.size());
    }
    // Only the header is read here: the channel count has to be known before decoding, as it
    // decides how many channels to ask for.
    if (!encoded || !stbi_info_from_memory(encoded, length, &width, &height, &channels)) {
        KEO_LOG_WARN("Could not read picture '%s'.", name.c_str());
        return data;
    }
    bool mask = channels == 1;
    bool alpha = channels == 2 || channels == 4;
    // A mask stays at one byte per pixel. Everything else is expanded to four, so grey with alpha
    // arrives as RGBA and an opaque picture gets a filler fourth byte.
    unsigned char* pixels = stbi_load_from_memory(encoded, length, &width, &height, &channels, mask ? 1 : 4);
    if (!pixels || width <= 0 || height <= 0) {
        KEO_LOG_WARN("Could not decode picture '%s': %s", name.c_str(), stbi_failure_reason());
        stbi_image_free(pixels);
        return data;
    }
    data.width = static_cast<unsigned>(width);
    data.height = static_cast<unsigned>(height);
    data.bitsPerPixel = 32;
    data.type = GL_UNSIGNED_BYTE;
    data.data = pixels;
    data.hasAlpha = alpha;
    if (mask) {
        data.format = GL_ALPHA;
    } else if (alpha) {
        data.format = GL_RGBA;
        data.premultiplied = true;
        // Colour is scaled by alpha, so white at alpha 128 becomes 128 in all four channels. The
        // premultiplied flag travels with the pixels into the surface.
        KEOTextureFile::PremultiplyRGBA(pixels, data.width * static_cast<std::size_t>(data.height));
    } else {
        data.format = GL_RGB;
        Convert888To565(&data);
    }
    return data;
}

// The RGB layout holds four bytes per pixel, of which the fourth is ignored.
bool GLESUtil::Convert888To565(GLESImageData* data) {
    if (!data || data->format != GL_RGB || !data->data) return false;
    // Widened before multiplying, so that a 64-bit build does not wrap the pixel count at 32 bits.
    std::size_t count = data->width * static_cast<std::size_t>(data->height);
    std::size_t stride = data->bitsPerPixel >= 32 ? 4 : 3;
    // Release later frees this block just as it frees the decoder's, so both must come from the
    // same allocator.
    std::uint16_t* packed = static_cast<std::uint16_t*>(std::malloc(count * 2));
    if (!packed) return false;
    KEOTextureFile::PackRGB565(data->data, stride, count, packed);
    // Packing reads the old buffer, so it is released only afterwards. Pointer, type and depth
    // then change together: 300x200 pixels shrink from 240000 bytes to 120000.
    data->Release();
    data->data = reinterpret_cast<unsigned char*>(packed);
    data->type = GL_UNSIGNED_SHORT_5_6_5;
    data->bitsPerPixel = 16;
    return true;
}
