#ifndef GLESEXTENSIONS_H
#define GLESEXTENSIONS_H

#include <GLES/gl.h>
#include <GLES/glext.h>

// The entry points of GL_OES_framebuffer_object. The GLES 1.1 library does not export them, so
// they are looked up once through EGL, after a context exists.
class GLESExtensions {
public:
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
