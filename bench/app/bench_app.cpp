// bench_app [frames]
//
// Prints, from one run:
//   - the wall time from process start to the first presented frame of a bare SDL window with a
//     GLES 1.1 context and one cleared frame;
//   - the wall time from then to the first presented frame of the game's main menu (launch,
//     publisher logo, loading of the menu groups; the logo's 100 ms run on the virtual clock);
//   - the main menu's update and draw time per frame, median and slowest, over the given number
//     of frames (600 by default) on the offscreen driver.
#include "app/KEOApplication.h"
#include "ui/KEOMenuManager.h"
#include "harness/KEOSDLHarness.h"
#include "core/KEOTimer.h"
#include "app/QuillabeeApplication.h"

#include <SDL.h>
#include <GLES/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

typedef std::chrono::steady_clock Clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// How long ago the kernel started this process, from its start time in /proc.
double MillisSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::string::size_type close = content.rfind(')');
    if (close == std::string::npos) return -1.0;
    // Fields after the command name: state is field 3, start time field 22.
    std::vector<std::string> fields;
    std::string::size_type at = close + 2;
    while (at < content.size()) {
        std::string::size_type space = content.find(' ', at);
        if (space == std::string::npos) space = content.size();
        fields.push_back(content.substr(at, space - at));
        at = space + 1;
    }
    if (fields.size() < 20) return -1.0;
    double startSeconds = std::strtod(fields[19].c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

bool PresentBareFrame() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 480, 320, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    bool ok = context != nullptr;
    if (ok) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return ok;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Slowest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
    double atMain = MillisSinceProcessStart();
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    Clock::time_point bareStart = Clock::now();
    if (!PresentBareFrame()) {
        std::fprintf(stderr, "bench_app: no GLES 1.1 window: %s\n", SDL_GetError());
        return 1;
    }
    double bare = Millis(Clock::now() - bareStart);

    Clock::time_point gameStart = Clock::now();
    KEOSDLHarness harness;
    if (!harness.Launch(KEOmain)) {
        std::fprintf(stderr, "bench_app: the game did not launch\n");
        return 1;
    }
    QuillabeeApplication* app = QuillabeeApplication::SharedQuillabeeApplication();
    // The first frame drawn in the menu state is the main menu's first presented frame.
    while (app && app->GetGameState() != GAME_STATE_MENU && !harness.IsTerminated()) harness.StepFrames(1);
    double game = Millis(Clock::now() - gameStart);

    // Let the slides finish, then time the frames of the standing menu (its animals keep moving).
    harness.Wait(1000);
    std::vector<double> updates;
    std::vector<double> draws;
    updates.reserve(static_cast<size_t>(frames));
    draws.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames && app; ++i) {
        KEOTimerAdvanceVirtualClock(i % 3 == 0 ? 16 : 17);
        Clock::time_point t0 = Clock::now();
        app->DoUpdate();
        Clock::time_point t1 = Clock::now();
        app->DoDraw();
        Clock::time_point t2 = Clock::now();
        updates.push_back(Millis(t1 - t0));
        draws.push_back(Millis(t2 - t1));
    }
    harness.Quit();

    std::printf("process start to main():                     %8.2f ms\n", atMain);
    std::printf("bare SDL window + GLES 1.1, one cleared frame: %8.2f ms (process start to it: %.2f ms)\n", bare,
                atMain + bare);
    std::printf("game launch to first main-menu frame:          %8.2f ms (process start to it: %.2f ms)\n", game,
                atMain + bare + game);
    std::printf("main menu, %d frames offscreen:\n", frames);
    std::printf("  update  median %.3f ms  slowest %.3f ms\n", Median(updates), Slowest(updates));
    std::printf("  draw    median %.3f ms  slowest %.3f ms\n", Median(draws), Slowest(draws));
    return 0;
}
