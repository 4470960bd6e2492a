/*
 * Holds the off-screen picture as a texture attached to a framebuffer object and draws that
 * texture as one quad into the window's framebuffer. Create makes both objects, Bind sends later
 * drawing into them, and PresentInto or ReadPixels takes the result out. The methods share the two
 * object ids, where zero means not created, and the picture and texture sizes, whose ratio selects
 * the used part of the texture. GL calls are made throughout, so the context that owns the objects
 * must be current, also when a created object is destroyed.
 */
#include "platform/sdl/KEOSDLFramebuffer.h"

#include "gfx/GLESExtensions.h"
#include "core/KEOLogger.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstring>
#include <string>

namespace {

// Smallest power of two that is not below value: 320 gives 512, 256 stays 256, and anything up to
// 1 gives 1.
int NextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

// The slice of GL state that presenting changes and must restore.
struct SavedState {
    // The constructor takes the snapshot, so an object must be made before the first state change
    // and Restore called after the last one. State newly touched while presenting needs a field
    // here and a line in Restore.
    SavedState() {
        framebuffer = GLESExtensions::GetBoundFramebuffer();
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &texEnvMode);
        glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        texturing = glIsEnabled(GL_TEXTURE_2D);
        vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
        texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        colorArray = glIsEnabled(GL_COLOR_ARRAY);
    }

    void Restore() const {
        SetCap(GL_BLEND, blend);
        SetCap(GL_SCISSOR_TEST, scissor);
        SetCap(GL_TEXTURE_2D, texturing);
        SetClientState(GL_VERTEX_ARRAY, vertexArray);
        SetClientState(GL_TEXTURE_COORD_ARRAY, texCoordArray);
        SetClientState(GL_COLOR_ARRAY, colorArray);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texEnvMode);
        glMatrixMode(static_cast<GLenum>(matrixMode));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        GLESExtensions::BindFramebuffer(framebuffer);
    }

    static void SetCap(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
    // OpenGL ES 1.1 switches vertex arrays through separate client-state calls, so SetCap cannot
    // serve for them.
    static void SetClientState(GLenum array, GLboolean on) {
        on ? glEnableClientState(array) : glDisableClientState(array);
    }

    GLuint framebuffer;
    GLint viewport[4];
    GLfloat clearColor[4];
    GLint boundTexture;
    GLint texEnvMode;
    GLint matrixMode;
    GLboolean blend;
    GLboolean scissor;
    GLboolean texturing;
    GLboolean vertexArray;
    GLboolean texCoordArray;
    GLboolean colorArray;
};

// A texture of exactly the screen's size holds fewer pixels to clear every frame than the next
// powers of two; drivers that can store such textures say so.
bool HasNonPowerOfTwoTextures() {
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    if (!extensions) return false;
    // The spaces at both ends make the search match whole names, also for the first and last in
    // the list; a longer name that merely begins the same way does not count.
    std::string names = std::string(" ") + reinterpret_cast<const char*>(extensions) + " ";
    return names.find(" GL_OES_texture_npot ") != std::string::npos ||
           names.find(" GL_ARB_texture_non_power_of_two ") != std::string::npos;
}

// True when the picture covers every pixel of the drawable, so no bar is left to clear.
bool CoversDrawable(const TKEORect<int>& viewport, int drawableWidth, int drawableHeight) {
    // In a 1280x720 drawable, a 960x720 picture at x = 160 fails on the first test, as bars of 160
    // pixels remain on either side.
    return viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= drawableWidth &&
           viewport.y + viewport.height >= drawableHeight;
}

}  // namespace

KEOSDLFramebuffer::KEOSDLFramebuffer()
    : framebuffer(0), texture(0), width(0), height(0), textureWidth(0), textureHeight(0) {}

KEOSDLFramebuffer::~KEOSDLFramebuffer() { Destroy(); }

bool KEOSDLFramebuffer::Create(int w, int h) {
    // Releases the objects of an earlier call, so Create can be called again with another size.
    Destroy();
    if (!GLESExtensions::LoadFramebufferFunctions()) {
        KEO_LOG_ERROR("failed to make complete framebuffer object: GL_OES_framebuffer_object is missing");
        return false;
    }
    width = w;
    height = h;
    const bool exactSize = HasNonPowerOfTwoTextures();
    textureWidth = exactSize ? w : NextPowerOfTwo(w);
    textureHeight = exactSize ? h : NextPowerOfTwo(h);

    // The caller's bindings are remembered here and put back before the status is judged, so
    // success and failure both leave them as they were.
    GLuint previousFramebuffer = GLESExtensions::GetBoundFramebuffer();
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    GLuint id = 0;
    glGenTextures(1, &id);
    texture = id;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, which this texture does not have; without this
    // line it would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Clamping keeps samples at the border from wrapping round to the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No pixels are passed, so this only reserves storage; the content is undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    GLuint fbo = 0;
    GLESExtensions::GenFramebuffers(1, &fbo);
    framebuffer = fbo;
    GLESExtensions::BindFramebuffer(framebuffer);
    GLESExtensions::FramebufferTexture2D(texture);
    GLenum status = GLESExtensions::CheckFramebufferStatus();

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    GLESExtensions::BindFramebuffer(previousFramebuffer);
    if (status != GL_FRAMEBUFFER_COMPLETE_OES) {
        KEO_LOG_ERROR("failed to make complete framebuffer object %x", static_cast<unsigned>(status));
        // Frees the half-made objects and zeroes their ids, so IsCreated reports false after a
        // failure.
        Destroy();
        return false;
    }
    return true;
}

// Each id is zeroed once its object is deleted, so a second call does nothing.
void KEOSDLFramebuffer::Destroy() {
    if (framebuffer) {
        GLuint fbo = framebuffer;
        // If this framebuffer is still bound, the window's own framebuffer, 0, is bound before the
        // deletion.
        if (GLESExtensions::GetBoundFramebuffer() == fbo) GLESExtensions::BindFramebuffer(0);
        GLESExtensions::DeleteFramebuffers(1, &fbo);
        framebuffer = 0;
    }
    if (texture) {
        GLuint id = texture;
        glDeleteTextures(1, &id);
        texture = 0;
    }
}

void KEOSDLFramebuffer::Bind() const { GLESExtensions::BindFramebuffer(framebuffer); }

void KEOSDLFramebuffer::PresentInto(const TKEORect<int>& viewport, int drawableWidth, int drawableHeight) const {
    if (!framebuffer) return;
    SavedState saved;

    GLESExtensions::BindFramebuffer(0);
    // The scissor box left by the game would clip both the clear and the quad, so it goes off
    // before either.
    glDisable(GL_SCISSOR_TEST);
    if (!CoversDrawable(viewport, drawableWidth, drawableHeight)) {
        // glClear ignores the viewport, but it does obey the scissor test turned off above, so the
        // whole drawable turns black.
        glViewport(0, 0, drawableWidth, drawableHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With blending off and the replace mode, texels reach the window unchanged, whatever alpha
    // the picture holds or colour is current.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // An array left enabled would be read by glDrawArrays through whatever pointer was last set.
    glDisableClientState(GL_COLOR_ARRAY);
    DrawTexturedQuad();

    saved.Restore();
}

// The quad fills the viewport in normalised coordinates. The game's projection puts screen row 0
// at the top of the framebuffer, which is the top of the used part of the texture.
void KEOSDLFramebuffer::DrawTexturedQuad() const {
    // The used share of the texture: a 480x320 picture in a 512x512 texture gives u = 0.9375 and v
    // = 0.625; at exact size both are 1.
    const GLfloat u = static_cast<GLfloat>(width) / textureWidth;
    const GLfloat v = static_cast<GLfloat>(height) / textureHeight;
    const GLfloat vertices[] = {-1.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, -1.0f};
    // Corners run top left, top right, bottom left, bottom right, as the triangle strip needs. The
    // upper two take v and the lower two 0, which keeps the picture upright.
    const GLfloat texCoords[] = {0.0f, v, u, v, 0.0f, 0.0f, u, 0.0f};

    // Both matrices must be identity for the corners at -1 and 1 to land on the viewport's edges.
    // Push and pop keep the game's matrices; the matrix mode itself is put back by SavedState.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

bool KEOSDLFramebuffer::ReadPixels(std::vector<unsigned char>* rgba) const {
    if (!framebuffer || !rgba) return false;
    GLuint previous = GLESExtensions::GetBoundFramebuffer();
    GLESExtensions::BindFramebuffer(framebuffer);
    glFinish();

    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * height);
    // Rows are packed without padding, to match rowBytes. An alignment of 8 would pad a 3-pixel
    // row from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    GLESExtensions::BindFramebuffer(previous);

    rgba->resize(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // Reverses the row order: at a height of 320, output row 0 comes from row 319 and output
        // row 319 from row 0.
        std::memcpy(rgba->data() + row * rowBytes, bottomUp.data() + (height - 1 - row) * rowBytes, rowBytes);
    }
    return true;
}
