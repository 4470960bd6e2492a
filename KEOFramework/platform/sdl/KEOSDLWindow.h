#ifndef KEOSDLWINDOW_H
#define KEOSDLWINDOW_H

#include <memory>
#include <vector>

#include "core/KEOFramework.h"
#include "core/KEOWindow.h"

struct SDL_Window;
union SDL_Event;
class KEOSDLEventTranslator;
class KEOSDLFramebuffer;
class KEOSDLFramework;

// The one window of the platform: an SDL window with an OpenGL ES 1.1 context showing the game's
// fixed landscape screen of 480 x 320 pixels (origin top left, y down), scaled by a whole factor
// and letterboxed.
//
// The game draws into an off-screen framebuffer of exactly the screen's size; presenting copies
// it onto the window with nearest filtering. Scaling the picture as a whole, rather than scaling
// the viewport under the game's drawing, keeps pixel art crisp and keeps the renderer's scissor
// boxes, lines and read-backs in screen pixels at every window size. Without framebuffer objects
// the game draws straight into the letterboxed window (clip boxes are then only right at scale 1).
class KEOSDLWindow : public KEOWindow {
public:
    static const unsigned SCREEN_LONG_SIDE = 480;
    static const unsigned SCREEN_SHORT_SIDE = 320;
    static const int DEFAULT_SCALE = 2;

    explicit KEOSDLWindow(KEOSDLFramework* creator = nullptr);
    ~KEOSDLWindow() override;

    KEOSDLWindow(const KEOSDLWindow&) = delete;
    KEOSDLWindow& operator=(const KEOSDLWindow&) = delete;

    // The window takes its size from the screen, not from the arguments; fullscreen is kept as
    // the game's wish but the picture stays in a desktop window.
    void Initialize(unsigned width, unsigned height, bool fullscreen, KEOWindowOrientationEnum orientation) override;

    bool InitializeContext() override;
    bool MakeCurrentContext() override;
    void DisplayContext() override;
    void ReleaseContext() override;
    void DestroyContext() override;
    TKEORect<int> GetContextBounds() override;

    // The window's initial size is the screen times this factor; set it before Initialize.
    void SetScale(int scale);
    int GetScale() const { return scale; }

    // Pointer and keyboard events; false for events that are not input.
    bool HandleInputEvent(const SDL_Event& event);
    void ShowKeyboard(KEOKeyboardTypeEnum type);
    void HideKeyboard();
    KEOSDLEventTranslator* GetEventTranslator() { return translator.get(); }

    // The last drawn frame of the screen as RGBA rows from the top down; false without an
    // off-screen framebuffer.
    bool ReadScreenPixels(std::vector<unsigned char>* rgba) const;

    void DetachCreator() { creator = nullptr; }

    SDL_Window* GetSDLWindow() const { return sdlWindow; }
    unsigned GetSDLWindowID() const;
    bool HasContext() const { return glContext != nullptr; }
    bool HasFramebuffer() const;

private:
    bool CreateGLContext();
    void ApplyScreenProjection();
    void UpdateTranslatorWindowSize();

    KEOSDLFramework* creator;
    SDL_Window* sdlWindow;
    void* glContext;
    std::unique_ptr<KEOSDLFramebuffer> framebuffer;
    std::unique_ptr<KEOSDLEventTranslator> translator;
    int scale;
};

#endif
