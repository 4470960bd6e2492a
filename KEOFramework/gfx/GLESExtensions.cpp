#include "GLESExtensions.h"

#include <EGL/egl.h>

#include <cstring>

namespace {

PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus = nullptr;
bool looked = false;

template <typename T>
void Lookup(T& function, const char* name) {
    function = reinterpret_cast<T>(eglGetProcAddress(name));
}

}  // namespace

bool GLESExtensions::LoadFramebufferFunctions() {
    if (looked) return HasFramebufferObjects();
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    // Without a current context there is nothing to ask yet; try again on the next call.
    if (!extensions) return false;
    looked = true;
    if (!std::strstr(reinterpret_cast<const char*>(extensions), "GL_OES_framebuffer_object")) return false;
    Lookup(genFramebuffers, "glGenFramebuffersOES");
    Lookup(deleteFramebuffers, "glDeleteFramebuffersOES");
    Lookup(bindFramebuffer, "glBindFramebufferOES");
    Lookup(framebufferTexture2D, "glFramebufferTexture2DOES");
    Lookup(checkFramebufferStatus, "glCheckFramebufferStatusOES");
    return HasFramebufferObjects();
}

bool GLESExtensions::HasFramebufferObjects() {
    return looked && genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
           checkFramebufferStatus;
}

void GLESExtensions::GenFramebuffers(GLsizei n, GLuint* ids) {
    if (LoadFramebufferFunctions()) genFramebuffers(n, ids);
}

void GLESExtensions::DeleteFramebuffers(GLsizei n, const GLuint* ids) {
    if (LoadFramebufferFunctions()) deleteFramebuffers(n, ids);
}

void GLESExtensions::BindFramebuffer(GLuint id) {
    if (LoadFramebufferFunctions()) bindFramebuffer(GL_FRAMEBUFFER_OES, id);
}

void GLESExtensions::FramebufferTexture2D(GLuint texture) {
    if (LoadFramebufferFunctions())
        framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture, 0);
}

GLenum GLESExtensions::CheckFramebufferStatus() {
    return LoadFramebufferFunctions() ? checkFramebufferStatus(GL_FRAMEBUFFER_OES) : 0;
}

GLuint GLESExtensions::GetBoundFramebuffer() {
    GLint id = 0;
    if (LoadFramebufferFunctions()) glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &id);
    return static_cast<GLuint>(id);
}
