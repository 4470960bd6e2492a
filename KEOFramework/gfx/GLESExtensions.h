#ifndef GLESEXTENSIONS_H
#define GLESEXTENSIONS_H

#include <GLES/gl.h>
#include <GLES/glext.h>

// The entry points of GL_OES_framebuffer_object. The GLES 1.1 library does not export them, so
// they are looked up once through EGL, after a context exists. Also whether the driver takes
// textures whose sides are not powers of two.
class GLESExtensions {
public:
    // True when the driver offers textures of any size (with clamped, unfiltered, unmipmapped
    // sampling, which is all the game uses), so a picture needs no power-of-two padding. False
    // without a current context and while AllowTextureNPOT(false) holds.
    static bool HasTextureNPOT();
    // False makes every picture take power-of-two storage whatever the driver offers, as on a
    // driver without the extension; the tests of that storage use it.
    static void AllowTextureNPOT(bool allow);

    // False when the driver lacks the extension; framebuffer calls then do nothing.
    static bool LoadFramebufferFunctions();
    static bool HasFramebufferObjects();

    static void GenFramebuffers(GLsizei n, GLuint* ids);
    static void DeleteFramebuffers(GLsizei n, const GLuint* ids);
    static void BindFramebuffer(GLuint id);
    static void FramebufferTexture2D(GLuint texture);
    static GLenum CheckFramebufferStatus();
    static GLuint GetBoundFramebuffer();
};

#endif
