/*
 * Keeps a picture in an OpenGL ES texture and can make that same texture a drawing target. Loading
 * decodes the file through GLESUtil and hands the pixels to CreateTexture, which replaces the old
 * texture and records size, layout and extent. InitializeContext needs that texture: it wraps it
 * in a framebuffer object and leaves it bound for drawing. Free drops both GL objects.
 */
#include "gfx/GLESSurface.h"

#include "gfx/GLESExtensions.h"
#include "gfx/GLESImageData.h"
#include "gfx/GLESUtil.h"
#include "core/KEOLogger.h"
#include "gfx/KEORenderer.h"

#include <GLES/gl.h>

GLESSurface::GLESSurface(const std::string& id, const std::string& filename) : KEOSurface(id, filename) {}

GLESSurface::GLESSurface(TiXmlElement* element) : KEOSurface(element) {}

GLESSurface::GLESSurface(unsigned w, unsigned h, unsigned char bpp, bool alpha) : KEOSurface(w, h, bpp, alpha) {}

GLESSurface::~GLESSurface() {
    // The renderer holds plain pointers to its current and suspended targets, so it must drop this
    // one before the memory goes.
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (renderer) renderer->ForgetRenderContext(this);
}

bool GLESSurface::Load() {
    GLESImageData data = GLESUtil::LoadImageData(filename);
    if (!CreateTexture(data)) return false;
    loaded = true;
    return true;
}

bool GLESSurface::CreateTexture(GLESImageData& data) {
    if (!data.data) return false;
    // Freed only once pixels are known to exist, so a failed decode leaves the previous texture
    // usable.
    Free();
    // Padding a picture to powers of two costs up to three times its own memory; only a driver
    // that needs it gets it.
    const bool exact = GLESExtensions::HasTextureNPOT();
    // A 300x200 picture padded to 512x256 gets u = 300/512 = 0.586 and v = 200/256 = 0.781; stored
    // at its own size, both are 1.
    textureWidth = static_cast<float>(exact ? data.width : pow2(data.width));
    textureHeight = static_cast<float>(exact ? data.height : pow2(data.height));
    u = data.width / textureWidth;
    v = data.height / textureHeight;

    // Rows are tightly packed. With GL's default alignment of 4, a 5-6-5 row of 3 pixels (6 bytes)
    // would be read as 8 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and not sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only the picture's own rectangle is uploaded; the extent (u, v) keeps the rest from being
    // sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(data.format), static_cast<GLsizei>(textureWidth),
                 static_cast<GLsizei>(textureHeight), 0, data.format, data.type, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(data.width), static_cast<GLsizei>(data.height),
                    data.format, data.type, data.data);
    glBindTexture(GL_TEXTURE_2D, 0);
    data.Release();

    textureId = id;
    width = data.width;
    height = data.height;
    bitsPerPixel = data.bitsPerPixel;
    hasAlpha = data.hasAlpha;
    alphaPremultiplied = data.premultiplied;
    return true;
}

void GLESSurface::Free() {
    if (textureId) {
        GLuint id = textureId;
        glDeleteTextures(1, &id);
        textureId = 0;
        textureWidth = textureHeight = 0;
        u = v = 0;
    }
    DeleteFramebuffer();
    loaded = false;
}

unsigned GLESSurface::Size() {
    if (!textureId) return 0;
    return static_cast<unsigned>((bitsPerPixel / 8) * textureWidth * textureHeight);
}

bool GLESSurface::InitializeContext() {
    DeleteFramebuffer();
    if (!textureId || !GLESExtensions::LoadFramebufferFunctions()) {
        KEO_LOG_WARN("Surface '%s' cannot be drawn into.", id.c_str());
        return false;
    }
    GLuint fb = 0;
    GLESExtensions::GenFramebuffers(1, &fb);
    // Stored before the completeness check, so that DeleteFramebuffer can remove it on failure.
    framebufferId = fb;
    GLESExtensions::BindFramebuffer(fb);
    GLESExtensions::FramebufferTexture2D(textureId);
    if (GLESExtensions::CheckFramebufferStatus() != GL_FRAMEBUFFER_COMPLETE_OES) {
        KEO_LOG_WARN("Framebuffer of surface '%s' is not complete.", id.c_str());
        DeleteFramebuffer();
        return false;
    }
    // The viewport spans the picture, not the padded texture, so drawing stays inside the part
    // that (u, v) covers.
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Not flipped: texture row 0 is the picture's top row, so surface y grows downward as on the
    // screen.
    glOrthof(0, static_cast<GLfloat>(width), 0, static_cast<GLfloat>(height), -1, 1);
    // Leaves the modelview matrix selected, so later transforms do not alter the projection.
    glMatrixMode(GL_MODELVIEW);
    return true;
}

bool GLESSurface::MakeCurrentContext() { return true; }

void GLESSurface::DisplayContext() {}

void GLESSurface::ReleaseContext() { DeleteFramebuffer(); }

void GLESSurface::DestroyContext() { DeleteFramebuffer(); }

TKEORect<int> GLESSurface::GetContextBounds() { return GetBounds(); }

void GLESSurface::DeleteFramebuffer() {
    // Without a framebuffer of its own, the surface must not disturb the binding of another
    // target.
    if (!framebufferId) return;
    GLuint fb = framebufferId;
    GLESExtensions::DeleteFramebuffers(1, &fb);
    GLESExtensions::BindFramebuffer(0);
    framebufferId = 0;
}
