#include "app/DisplayCheck.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

bool IsWindowless(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool Asked(const char* driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && driver && SDL_strcasecmp(wanted, driver) == 0;
}

}  // namespace

// SDL falls back on its windowless drivers when no display answers; the game takes those only
// when they were asked for by name (as the headless tools and tests do).
std::string DisplayCheck::WhyNoWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* error = SDL_GetError();
        return error && *error ? error : "the video system did not start";
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!IsWindowless(driver) || Asked(driver)) return std::string();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    return named ? "the display named by DISPLAY or WAYLAND_DISPLAY does not answer"
                 : "no display was found: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string DisplayCheck::Report(const std::string& reason) {
    return "Quillabee cannot start: no window could be opened (" + reason +
           "). The game needs a graphical desktop: start it from a desktop session, or set DISPLAY "
           "or WAYLAND_DISPLAY to one.";
}

void DisplayCheck::Tell(const std::string& reason) {
    const std::string report = Report(reason);
    std::fprintf(stderr, "%s\n", report.c_str());
    std::fflush(stderr);
    // Without a display the alert usually cannot show either; standard error has the word then.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillabee", report.c_str(), nullptr);
}
