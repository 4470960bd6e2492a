#ifndef KEOSDLHARNESS_H
#define KEOSDLHARNESS_H

#include <string>
#include <vector>

#include "platform/sdl/KEOFrameworkAppDelegate.h"

class KEOSDLFramework;
class KEOSDLWindow;

// Runs the real platform without a display for end-to-end tests and the driver tool: SDL's
// offscreen video driver (unless another is chosen) gives a real GLES 1.1 context, the
// millisecond clock is virtual and moves only with the frames stepped, and input is injected
// as the platform would queue it.
//
// Every frame advances the clock by 16 or 17 ms so that 60 frames take exactly one second.
class KEOSDLHarness {
public:
    struct Pixel {
        unsigned char red;
        unsigned char green;
        unsigned char blue;
        unsigned char alpha;
    };

    explicit KEOSDLHarness(unsigned clockStartMillis = 0);
    // Terminates a game still running and restores the real clock.
    ~KEOSDLHarness();

    KEOSDLHarness(const KEOSDLHarness&) = delete;
    KEOSDLHarness& operator=(const KEOSDLHarness&) = delete;

    // Installs a platform object (platform, or a new KEOSDLFramework; owned from then on),
    // launches with mainHook (which must create the application) and activates it, so DoInit
    // and DoStart have run. Returns false when the hook created no application.
    bool Launch(KEOFrameworkAppDelegate::MainHook mainHook, const std::vector<std::string>& args = {},
                KEOSDLFramework* platform = nullptr);

    // Runs frames; stops early when the game terminates. Returns the frames run.
    int StepFrames(int frames);
    // Runs the frames that fill millis of virtual time (at least one for a positive time).
    int Wait(unsigned millis);

    // Touches in screen pixels, queued as the platform queues them (nothing while the game has
    // no input queue). Tap and Drag run the frames between their events.
    void Press(int x, int y);
    void Move(int x, int y);
    void Release(int x, int y);
    void Cancel(int x, int y);
    void Tap(int x, int y);
    void Drag(int x1, int y1, int x2, int y2, unsigned millis);
    // The physical keyboard: types only while the game shows its on-screen keyboard.
    void Type(const std::string& utf8);
    void PressDelete();
    void PressReturn();
    bool IsKeyboardVisible() const;

    // The window's close button: the game terminates as it does on the desktop.
    void Quit();
    bool IsTerminated() const;
    int GetExitStatus() const;

    // The last drawn frame of the screen.
    bool ReadPixels(std::vector<unsigned char>* rgba) const;
    Pixel ReadPixel(int x, int y) const;
    bool CaptureFrame(const std::string& pngPath) const;

    KEOFrameworkAppDelegate* GetDelegate() const { return delegate; }
    KEOSDLWindow* GetWindow() const;
    unsigned GetFrameCount() const { return frameCount; }

private:
    void StepFrame();
    void QueueTouch(int type, int x, int y);

    KEOFrameworkAppDelegate* delegate;
    std::vector<char*> argStorage;
    unsigned frameCount;
};

#endif
