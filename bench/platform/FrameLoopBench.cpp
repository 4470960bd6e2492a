// Prints two figures of the desktop platform:
//  - the beat of the real-time frame loop: frames per second over a few seconds of Run (the
//    target is 60), and the spread of the gaps between frames;
//  - the cost of one empty frame (clear, present with the scaled copy and the buffer swap).
// Runs on whatever video driver SDL picks; SDL_VIDEODRIVER=offscreen works without a display.
#include "app/KEOApplication.h"
#include "core/KEOFramework.h"
#include "platform/sdl/KEOFrameworkAppDelegate.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLFramework.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class BeatApp : public KEOApplication {
public:
    explicit BeatApp(double seconds) : seconds(seconds) { name = "FrameLoopBench"; }

    void Update() override {
        Clock::time_point now = Clock::now();
        if (frames == 0) start = now;
        if (frames > 0) gaps.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        ++frames;
        if (std::chrono::duration<double>(now - start).count() >= seconds) {
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    ~BeatApp() override {
        double total = std::chrono::duration<double>(last - start).count();
        std::sort(gaps.begin(), gaps.end());
        std::printf("frame loop: %d frames in %.3f s = %.2f frames/s\n", frames, total,
                    total > 0 ? (frames - 1) / total : 0.0);
        if (!gaps.empty()) {
            std::printf("frame gaps: min %.2f ms, median %.2f ms, 99th %.2f ms, max %.2f ms\n", gaps.front(),
                        gaps[gaps.size() / 2], gaps[gaps.size() * 99 / 100], gaps.back());
        }
    }

    double seconds;
    int frames = 0;
    Clock::time_point start;
    Clock::time_point last;
    std::vector<double> gaps;
};

void MeasureFrameCost() {
    KEOFramework::SetPlatform(KEOSDLFramework::PLATFORM_NAME, KEONEW KEOSDLFramework());
    KEOApplication* app = KEONEW KEOApplication();
    app->DoInit();
    app->DoStart();
    const int frames = 600;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) app->DoLoop();
    double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
    std::printf("empty frame: %.1f us per frame (update, clear, present, swap)\n", micros);
    app->DoQuit();
    KEOApplication::DeleteSharedApplication();
    KEOFramework::DeleteInstance();
}

}  // namespace

int main(int argc, char** argv) {
    MeasureFrameCost();
    KEOFramework::SetPlatform(KEOSDLFramework::PLATFORM_NAME, KEONEW KEOSDLFramework());
    KEOFrameworkAppDelegate delegate(argc, argv, [](int, char**) {
        KEONEW BeatApp(3.0);
        return 0;
    });
    return delegate.Run();
}
