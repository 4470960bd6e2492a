/*
 * Provides a GLES 1.1 context on a hidden SDL window for tests, together with helpers that read
 * pixels back. Drawing goes to the window's framebuffer or, on request, to a texture-backed one
 * that belongs to the object, and BindScreen selects whichever applies. The context calls count
 * how often they are used, so tests can check them. Pixels are returned as tightly packed RGBA
 * bytes, which PixelAt and WritePNG expect.
 */
#include "HeadlessGL.h"

#include "platform/sdl/KEOSDLDriverLibraries.h"

#include "gfx/GLESExtensions.h"
#include "gfx/GLESSurface.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>
#include <stb_image_write.h>

// Builds the context step by step and returns early at the first failure, with the reason in error
// and ready still false. The handles start out null or zero, which lets the destructor tell how
// far the construction came.
HeadlessGL::HeadlessGL(int w, int h, bool own)
    : initializeCount(0),
      makeCurrentCount(0),
      releaseCount(0),
      width(w),
      height(h),
      ownFramebuffer(own),
      window(nullptr),
      glContext(nullptr),
      framebuffer(0),
      colorTexture(0),
      ready(false) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return;
    }
    // The attributes apply to windows and contexts created later, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    window = SDL_CreateWindow("headless", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = SDL_GetError();
        return;
    }
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        error = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window, glContext);
    KEOSDLDriverLibraries::KeepLoadedUntilExit();
    if (ownFramebuffer) {
        // The extension functions can be loaded only once a context is current, so this follows
        // SDL_GL_MakeCurrent.
        if (!GLESExtensions::LoadFramebufferFunctions()) {
            error = "no GL_OES_framebuffer_object";
            return;
        }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The null pointer reserves storage without filling it, so the content is undefined until
        // something is drawn or cleared.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        colorTexture = texture;
        GLuint fb = 0;
        GLESExtensions::GenFramebuffers(1, &fb);
        framebuffer = fb;
        GLESExtensions::BindFramebuffer(fb);
        GLESExtensions::FramebufferTexture2D(texture);
        if (GLESExtensions::CheckFramebufferStatus() != GL_FRAMEBUFFER_COMPLETE_OES) {
            error = "own framebuffer incomplete";
            return;
        }
    }
    // Reached only when each step above has succeeded.
    ready = true;
}

HeadlessGL::~HeadlessGL() {
    if (glContext) {
        // GL objects are deleted while their context still exists, then the context, and then the
        // window it was made for.
        if (framebuffer) {
            GLuint fb = framebuffer;
            GLESExtensions::DeleteFramebuffers(1, &fb);
        }
        if (colorTexture) {
            GLuint texture = colorTexture;
            glDeleteTextures(1, &texture);
        }
        SDL_GL_DeleteContext(glContext);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HeadlessGL::InitializeContext() {
    ++initializeCount;
    BindScreen();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped, which puts the origin at the top left with y growing downwards,
    // one unit per pixel.
    glOrthof(0, static_cast<GLfloat>(width), static_cast<GLfloat>(height), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

bool HeadlessGL::MakeCurrentContext() {
    ++makeCurrentCount;
    SDL_GL_MakeCurrent(window, glContext);
    BindScreen();
    return true;
}

// Nothing is swapped to the hidden window, so a drawn frame stays in place for reading.
void HeadlessGL::DisplayContext() {}

void HeadlessGL::ReleaseContext() { ++releaseCount; }

void HeadlessGL::DestroyContext() {}

TKEORect<int> HeadlessGL::GetContextBounds() { return TKEORect<int>(0, 0, width, height); }

void HeadlessGL::BindScreen() {
    // Without a framebuffer of its own the object keeps the name 0, which is the window's default
    // framebuffer.
    if (GLESExtensions::LoadFramebufferFunctions()) GLESExtensions::BindFramebuffer(framebuffer);
}

// Copies the whole screen for one pixel. Tests that look at many are better served by one
// ReadScreen followed by PixelAt.
Pixel HeadlessGL::ReadPixel(int x, int y) {
    std::vector<unsigned char> screen = ReadScreen();
    return PixelAt(screen, width, x, y);
}

std::vector<unsigned char> HeadlessGL::ReadScreen() {
    glFinish();
    // The caller may be drawing into another framebuffer, so its binding is noted here and
    // restored after the read.
    GLuint previous = GLESExtensions::GetBoundFramebuffer();
    BindScreen();
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (GLESExtensions::HasFramebufferObjects()) GLESExtensions::BindFramebuffer(previous);
    // Framebuffer 0 and the projection are y-up in GL terms; the screen's row 0 is its top.
    std::vector<unsigned char> topDown(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL delivers the bottom row first. With a height of 4, row 0 of the result comes from row 3
    // of the buffer and row 3 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy(bottomUp.begin() + (height - 1 - y) * row, bottomUp.begin() + (height - y) * row,
                  topDown.begin() + y * row);
    return topDown;
}

// Reads a surface's texture by attaching it to a temporary framebuffer, since GLES 1.1 cannot read
// textures directly. The result is empty if the surface has no GLES texture or framebuffers are
// unsupported, and stays all zero if the framebuffer is incomplete. Rows keep the order of the
// texture and are not flipped as in ReadScreen.
std::vector<unsigned char> ReadSurfacePixels(KEOSurface* surface) {
    GLESSurface* s = dynamic_cast<GLESSurface*>(surface);
    if (!s || !s->GetTextureId() || !GLESExtensions::LoadFramebufferFunctions()) return {};
    glFinish();
    GLuint previous = GLESExtensions::GetBoundFramebuffer();
    GLuint fb = 0;
    GLESExtensions::GenFramebuffers(1, &fb);
    GLESExtensions::BindFramebuffer(fb);
    GLESExtensions::FramebufferTexture2D(s->GetTextureId());
    std::vector<unsigned char> pixels(static_cast<size_t>(s->GetWidth()) * s->GetHeight() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (GLESExtensions::CheckFramebufferStatus() == GL_FRAMEBUFFER_COMPLETE_OES)
        glReadPixels(0, 0, static_cast<GLsizei>(s->GetWidth()), static_cast<GLsizei>(s->GetHeight()), GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    GLESExtensions::DeleteFramebuffers(1, &fb);
    GLESExtensions::BindFramebuffer(previous);
    return pixels;
}

// Four bytes per pixel: with a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
// Past the end of the data the result is -1 in each channel, a value no real byte can have.
Pixel PixelAt(const std::vector<unsigned char>& pixels, int width, int x, int y) {
    size_t i = (static_cast<size_t>(y) * width + x) * 4;
    if (i + 3 >= pixels.size()) return Pixel{-1, -1, -1, -1};
    return Pixel{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// The last argument is the row length in bytes, so the rows must follow each other without
// padding. The first row becomes the top of the image.
bool WritePNG(const std::string& path, const std::vector<unsigned char>& pixels, int width, int height) {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}
