/*
 * Finds out what the current GL driver offers and forwards framebuffer calls to entry points
 * fetched through EGL. Each framebuffer wrapper first goes through LoadFramebufferFunctions, so no
 * caller needs to load them beforehand, but a GL context must be current for the lookup to
 * succeed. The answers sit in file-level variables and are kept once found, even if another
 * context is made current later.
 */
#include "gfx/GLESExtensions.h"

#include <EGL/egl.h>

#include <cstring>

namespace {

PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus = nullptr;
// True once the extension list has been read, whether or not the extension was there; it keeps a
// driver without it from being asked again.
bool looked = false;

// UNKNOWN is kept apart from NO so that a call made before a context exists does not fix the
// answer.
enum class Answer { UNKNOWN, NO, YES };
Answer npotOffered = Answer::UNKNOWN;
bool npotAllowed = true;
// Each lifts the power-of-two rule for textures that clamp, are not mipmapped and sample the
// nearest texel.
const char* const kNPOTExtensions[] = {"GL_OES_texture_npot", "GL_ARB_texture_non_power_of_two",
                                       "GL_APPLE_texture_2D_limited_npot", "GL_IMG_texture_npot"};

// Only a whole space-separated word counts. Looking for "GL_A" in "GL_AB GL_A", the first hit
// fails because B follows it, and the second ends at the terminator and matches.
bool HasExtension(const char* extensions, const char* name) {
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name)) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

template <typename T>
void Lookup(T& function, const char* name) {
    function = reinterpret_cast<T>(eglGetProcAddress(name));
}

}  // namespace

bool GLESExtensions::HasTextureNPOT() {
    if (!npotAllowed) return false;
    if (npotOffered == Answer::UNKNOWN) {
        const GLubyte* extensions = glGetString(GL_EXTENSIONS);
        // Without a current context there is nothing to ask yet; try again on the next call.
        if (!extensions) return false;
        npotOffered = Answer::NO;
        for (const char* name : kNPOTExtensions) {
            if (HasExtension(reinterpret_cast<const char*>(extensions), name)) npotOffered = Answer::YES;
        }
    }
    return npotOffered == Answer::YES;
}

void GLESExtensions::AllowTextureNPOT(bool allow) { npotAllowed = allow; }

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

// One missing entry point makes the whole set unusable, so the wrappers do not call through a null
// pointer.
bool GLESExtensions::HasFramebufferObjects() {
    return looked && genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
           checkFramebufferStatus;
}

// Without the extension, ids is left unwritten.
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
    // 0 is not the complete status, so a caller comparing against that sees a failure when the
    // extension is missing.
    return LoadFramebufferFunctions() ? checkFramebufferStatus(GL_FRAMEBUFFER_OES) : 0;
}

GLuint GLESExtensions::GetBoundFramebuffer() {
    // 0 names the default framebuffer and is also the answer without the extension.
    GLint id = 0;
    if (LoadFramebufferFunctions()) glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &id);
    return static_cast<GLuint>(id);
}
