#include "platform/sdl/KEOSDLFramework.h"

#include "gfx/GLESRenderer.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOFrameworkAppDelegate.h"
#include "platform/sdl/KEOSDLFileManager.h"
#include "platform/sdl/KEOSDLResourceFactory.h"
#include "platform/sdl/KEOSDLUtil.h"
#include "platform/sdl/KEOSDLWindow.h"
#include "core/KEOTimer.h"
#include "audio/OALAudioSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

const char* const KEOSDLFramework::PLATFORM_NAME = "Linux SDL2";

namespace {

// Mesa's software rasteriser hands each frame to worker threads, and the last of them signals
// the frame's end through a mutex that the game's thread may already have freed once it saw the
// frame done: the late unlock writes into a free heap block and malloc fails later, at some
// unrelated allocation. The game's small screen draws fast enough on one thread, so the driver
// is asked for no workers unless the player set a number. It reads the setting when it starts,
// which is when the first window is made.
void KeepSoftwareRasterOnTheCallingThread() { setenv("LP_NUM_THREADS", "0", 0); }

}  // namespace

KEOSDLFramework::KEOSDLFramework() : window(nullptr), renderer(nullptr), videoReady(false) {
    KeepSoftwareRasterOnTheCallingThread();
    // Without a display the game still runs its loop (and logs what it cannot show), so only the
    // event subsystem is required.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        videoReady = true;
    } else {
        KEO_LOG_ERROR("Could not start SDL video: %s", SDL_GetError());
        SDL_InitSubSystem(SDL_INIT_EVENTS);
    }
}

// The window belongs to the application; one that outlives the platform no longer reports back.
KEOSDLFramework::~KEOSDLFramework() {
    if (window) window->DetachCreator();
    SDL_Quit();
}

KEOWindow* KEOSDLFramework::CreateWindow() {
    if (!window) window = KEONEW KEOSDLWindow(this);
    return window;
}

// The application deletes the renderer it was given; the shared renderer slot tells whether the
// kept one is still alive.
KEORenderer* KEOSDLFramework::CreateRenderer() {
    if (!renderer || KEORenderer::SharedRenderer() != renderer) renderer = KEONEW GLESRenderer();
    return renderer;
}

KEOAudioSystem* KEOSDLFramework::CreateAudioSystem() { return KEONEW OALAudioSystem(); }

KEOTimer* KEOSDLFramework::CreateTimer() { return KEONEW KEOTimer(); }

KEOResourceFactory* KEOSDLFramework::CreateResourceFactory() { return KEONEW KEOSDLResourceFactory(); }

KEOFileManager* KEOSDLFramework::CreateFileManager() { return KEONEW KEOSDLFileManager(); }

void KEOSDLFramework::ForgetWindow(KEOSDLWindow* gone) {
    if (window == gone) window = nullptr;
}

bool KEOSDLFramework::IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

void KEOSDLFramework::ShowSystemAlert(const std::string& message) {
    if (IsHeadless()) {
        KEO_LOG_ERROR("%s", message.c_str());
        return;
    }
    SDL_Window* parent = window ? window->GetSDLWindow() : nullptr;
    std::string text = KEOSDLUtil::Latin1ToUTF8(message);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Alert", text.c_str(), parent) != 0) {
        KEO_LOG_ERROR("%s", message.c_str());
    }
}

void KEOSDLFramework::ShowSystemAlertAndExit(const std::string& message) {
    ShowSystemAlert(message);
    if (KEOFrameworkAppDelegate::SharedDelegate()) KEOFrameworkAppDelegate::SharedDelegate()->AlertDismissedWithExit();
}

void KEOSDLFramework::ShowVirtualKeyboard(bool show, KEOKeyboardTypeEnum type) {
    if (!window) return;
    if (show) {
        window->ShowKeyboard(type);
    } else {
        window->HideKeyboard();
    }
}

void KEOSDLFramework::PumpEvents() {
    if (KEOFrameworkAppDelegate::SharedDelegate()) KEOFrameworkAppDelegate::SharedDelegate()->PumpEvents();
}
