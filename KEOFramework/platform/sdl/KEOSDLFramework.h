#ifndef KEOSDLFRAMEWORK_H
#define KEOSDLFRAMEWORK_H

#include <string>

#include "core/KEOFramework.h"

class KEOSDLWindow;

// The Linux desktop platform on SDL2: one window with an OpenGL ES 1.1 context, the GLES
// renderer, OpenAL audio, and the desktop file manager and resource factory.
class KEOSDLFramework : public KEOFramework {
public:
    static const char* const PLATFORM_NAME;

    KEOSDLFramework();
    ~KEOSDLFramework() override;

    KEOSDLFramework(const KEOSDLFramework&) = delete;
    KEOSDLFramework& operator=(const KEOSDLFramework&) = delete;

    // The window and the renderer are made once and kept; the application owns and deletes them.
    KEOWindow* CreateWindow() override;
    KEORenderer* CreateRenderer() override;
    KEOAudioSystem* CreateAudioSystem() override;
    KEOTimer* CreateTimer() override;
    KEOResourceFactory* CreateResourceFactory() override;
    KEOFileManager* CreateFileManager() override;
    // A message box titled "Alert" with one button "OK"; without a display the message is logged
    // at ERROR instead.
    void ShowSystemAlert(const std::string& message) override;
    // The same box; once it is dismissed the running delegate quits the program with -1.
    void ShowSystemAlertAndExit(const std::string& message) override;
    void ShowVirtualKeyboard(bool show, KEOKeyboardTypeEnum type) override;
    void PumpEvents() override;

    KEOSDLWindow* GetWindow() const { return window; }
    // Called by the window as it goes away.
    void ForgetWindow(KEOSDLWindow* gone);

    // True when SDL has no display to show anything on (the offscreen and dummy drivers).
    static bool IsHeadless();

private:
    KEOSDLWindow* window;
    KEORenderer* renderer;
    bool videoReady;
};

#endif
