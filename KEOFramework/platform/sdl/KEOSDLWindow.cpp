/*
 * Opens one SDL window, gives it an OpenGL ES 1.1 context and carries each frame from the game's
 * drawing to the display. Initialize comes first, then InitializeContext, which creates the
 * context if there is none; after that the game draws and DisplayContext shows the result. Whether
 * framebuffer is null decides between drawing off screen and drawing straight into the window.
 * Input takes a separate path: HandleInputEvent hands SDL events to the translator, which is kept
 * informed of the window's size.
 */
#include "platform/sdl/KEOSDLWindow.h"

#include "platform/sdl/KEOSDLDriverLibraries.h"

#include "app/KEOApplication.h"
#include "core/KEOLogger.h"
#include "gfx/KEORenderer.h"
#include "platform/sdl/KEOSDLEventTranslator.h"
#include "platform/sdl/KEOSDLFramebuffer.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "platform/sdl/KEOSDLScreenMapping.h"
#include "platform/sdl/KEOSDLUtil.h"

#include <GLES/gl.h>
#include <SDL.h>

#include <string>

// The translator exists from the start, in landscape size, so the keyboard methods have one to
// call before Initialize replaces it.
KEOSDLWindow::KEOSDLWindow(KEOSDLFramework* owner)
    : creator(owner),
      sdlWindow(nullptr),
      glContext(nullptr),
      framebuffer(),
      translator(new KEOSDLEventTranslator(SCREEN_LONG_SIDE, SCREEN_SHORT_SIDE)),
      scale(DEFAULT_SCALE) {}

// The order matters: the renderer drops its reference first, the context goes while its window
// still exists, then the window itself. The creator is told last, unless DetachCreator has cleared
// the pointer.
KEOSDLWindow::~KEOSDLWindow() {
    if (KEORenderer::SharedRenderer()) KEORenderer::SharedRenderer()->ForgetRenderContext(this);
    DestroyContext();
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    if (creator) creator->ForgetWindow(this);
}

// Only Initialize reads the factor, so a later call does not resize an open window.
void KEOSDLWindow::SetScale(int value) { scale = value < 1 ? 1 : value; }

void KEOSDLWindow::Initialize(unsigned, unsigned, bool wantFullscreen, KEOWindowOrientationEnum wantOrientation) {
    if (sdlWindow) {
        KEO_LOG_WARN("Window was already initialized. Only one window available on this platform.");
        return;
    }
    fullscreen = wantFullscreen;
    orientation = wantOrientation;
    bool landscape = orientation != KEO_WINDOW_PORTRAIT;
    width = landscape ? SCREEN_LONG_SIDE : SCREEN_SHORT_SIDE;
    height = landscape ? SCREEN_SHORT_SIDE : SCREEN_LONG_SIDE;
    // This deletes the former translator, so a pointer taken from GetEventTranslator before
    // Initialize is no longer valid.
    translator.reset(new KEOSDLEventTranslator(static_cast<int>(width), static_cast<int>(height)));

    // SDL takes these attributes into account when it creates the window and the context, so they
    // have to be set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    std::string title = "KEOFramework";
    if (KEOApplication::SharedApplication() && !KEOApplication::SharedApplication()->GetName().empty()) {
        title = KEOSDLUtil::Latin1ToUTF8(KEOApplication::SharedApplication()->GetName());
    }
    // At the default scale a landscape window opens at 960 x 640. With high DPI allowed, the
    // drawable can have more pixels than the window has units, so drawing asks for the drawable
    // size and input for the window size.
    sdlWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(width) * scale, static_cast<int>(height) * scale,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdlWindow) {
        KEO_LOG_ERROR("Could not create the window: %s", SDL_GetError());
        return;
    }
    // Making the window loads the graphics driver.
    KEOSDLDriverLibraries::KeepLoadedUntilExit();
    SDL_SetWindowMinimumSize(sdlWindow, static_cast<int>(width), static_cast<int>(height));
    // SDL starts with text input on; the keyboard types only while the game asks for it.
    SDL_StopTextInput();
    UpdateTranslatorWindowSize();
}

bool KEOSDLWindow::CreateGLContext() {
    if (!sdlWindow) {
        KEO_LOG_ERROR("Could not create the OpenGL ES context: there is no window");
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        KEO_LOG_ERROR("Could not create the OpenGL ES 1.1 context: %s", SDL_GetError());
        return false;
    }
    glContext = context;
    KEOSDLDriverLibraries::KeepLoadedUntilExit();
    // The frame loop keeps its own 60 Hz beat; waiting for the display's refresh as well would
    // make two clocks fight and drop or double frames on displays that are not exactly 60 Hz.
    SDL_GL_SetSwapInterval(0);

    KEO_LOG_INFO("Create Framebuffer");
    framebuffer.reset(new KEOSDLFramebuffer());
    // A failure here is not fatal. The framebuffer pointer goes back to null, which switches
    // ApplyScreenProjection and DisplayContext to direct drawing, and the context still counts as
    // created.
    if (!framebuffer->Create(static_cast<int>(width), static_cast<int>(height))) {
        KEO_LOG_ERROR("Drawing straight into the window; clip boxes are only right at scale 1");
        framebuffer.reset();
    }
    return true;
}

bool KEOSDLWindow::InitializeContext() {
    // An existing context is reused, so a repeated call only makes it current again and resets the
    // modelview matrix.
    if (!glContext && !CreateGLContext()) return false;
    if (!MakeCurrentContext()) return false;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

bool KEOSDLWindow::MakeCurrentContext() {
    if (!glContext) return false;
    if (SDL_GL_MakeCurrent(sdlWindow, static_cast<SDL_GLContext>(glContext)) != 0) {
        KEO_LOG_ERROR("Could not set current context: %s", SDL_GetError());
        return false;
    }
    ApplyScreenProjection();
    return true;
}

// Binds the game's target with the screen's viewport and a projection that puts the origin at
// the top left with y growing downwards. A drawing into a surface changes both, so they are set
// again whenever the window becomes current.
void KEOSDLWindow::ApplyScreenProjection() {
    if (framebuffer) {
        framebuffer->Bind();
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    } else {
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GL_GetDrawableSize(sdlWindow, &drawableWidth, &drawableHeight);
        KEOSDLScreenMapping mapping(static_cast<int>(width), static_cast<int>(height), drawableWidth, drawableHeight);
        // The viewport counts y from the bottom. A drawable of 1000 x 701 around a 480 x 320
        // screen gives scale 2 and a 960 x 640 picture at (20, 30) from the top left; its viewport
        // y is 701 - 670 = 31.
        TKEORect<int> viewport = mapping.GetViewport();
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    // The caller's matrix mode is read and put back, so that its next matrix calls still reach the
    // stack it had selected.
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing the height as bottom and 0 as top is what turns y downwards.
    glOrthof(0.0f, static_cast<GLfloat>(width), static_cast<GLfloat>(height), 0.0f, -1.0f, 1.0f);
    glMatrixMode(static_cast<GLenum>(matrixMode));
}

void KEOSDLWindow::DisplayContext() {
    if (!glContext) return;
    if (framebuffer) {
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GL_GetDrawableSize(sdlWindow, &drawableWidth, &drawableHeight);
        // The mapping is worked out anew for each frame, so a resized window is letterboxed
        // correctly from the next frame on.
        KEOSDLScreenMapping mapping(static_cast<int>(width), static_cast<int>(height), drawableWidth, drawableHeight);
        framebuffer->PresentInto(mapping.GetViewport(), drawableWidth, drawableHeight);
    }
    SDL_GL_SwapWindow(sdlWindow);
}

// The context stays current between frames; DestroyContext is what gives it up.
void KEOSDLWindow::ReleaseContext() {}

void KEOSDLWindow::DestroyContext() {
    if (!glContext) return;
    // OpenGL objects can only be deleted while their context is current, so it is made current
    // before the framebuffer goes and detached before it is deleted itself.
    SDL_GL_MakeCurrent(sdlWindow, static_cast<SDL_GLContext>(glContext));
    framebuffer.reset();
    SDL_GL_MakeCurrent(sdlWindow, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext));
    // The null makes a second call harmless and lets InitializeContext create a new context.
    glContext = nullptr;
}

TKEORect<int> KEOSDLWindow::GetContextBounds() { return GetBounds(); }

bool KEOSDLWindow::HandleInputEvent(const SDL_Event& event) {
    // Refreshing the size before each event means pointer positions are not mapped with the size
    // from before a resize.
    UpdateTranslatorWindowSize();
    return translator->Translate(event);
}

void KEOSDLWindow::UpdateTranslatorWindowSize() {
    if (!sdlWindow) return;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    translator->SetWindowSize(windowWidth, windowHeight);
}

// The translator and SDL's text input are switched together here and in HideKeyboard; changing one
// alone would leave them in disagreement.
void KEOSDLWindow::ShowKeyboard(KEOKeyboardTypeEnum type) {
    translator->ShowKeyboard(type);
    SDL_StartTextInput();
}

void KEOSDLWindow::HideKeyboard() {
    translator->HideKeyboard();
    SDL_StopTextInput();
}

bool KEOSDLWindow::ReadScreenPixels(std::vector<unsigned char>* rgba) const {
    if (!glContext || !framebuffer) return false;
    // This makes the context current without ApplyScreenProjection, so reading back does not set
    // the viewport or projection.
    SDL_GL_MakeCurrent(sdlWindow, static_cast<SDL_GLContext>(glContext));
    return framebuffer->ReadPixels(rgba);
}

// SDL gives no window the ID 0, so 0 can stand for no window.
unsigned KEOSDLWindow::GetSDLWindowID() const { return sdlWindow ? SDL_GetWindowID(sdlWindow) : 0; }

bool KEOSDLWindow::HasFramebuffer() const { return framebuffer != nullptr; }
