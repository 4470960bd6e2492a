// bench_launch_game menu [MS] | board SCRIPT | frame N
//
// The game's side of the launch benchmark, on the headless platform (offscreen GLES, OpenAL's
// null output, the harness's virtual clock).
//   menu          launches the game and reports when its first main-menu frame was presented
//                 ("first-frame NANOS", and the processor time until then, "first-frame-cpu
//                 MICROS"), then stays MS milliseconds (3000 by default) in the main
//                 menu so that the benchmark's peak memory covers its slides and animals; with 0
//                 it quits at once, for profiling the launch alone.
//   board SCRIPT  launches the game, plays the driver script that starts a match and reports
//                 the first frame that shows the board ("board-frame NANOS"), then plays five
//                 seconds of the match; "board-frame none" when no board came up.
//   frame N       runs the framework with an application that draws nothing and reports the
//                 median time of one of N frames: update, clear, the screen's target and its
//                 scaled copy into the window, swap ("frame-us MICROS"), and the mean processor
//                 time of one ("frame-cpu-us MICROS").
#include "app/KEOApplication.h"
#include "harness/KEOSDLHarness.h"
#include "harness/KEOSDLScript.h"
#include "LaunchClock.h"
#include "app/QuillabeeApplication.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const unsigned kMenuStayMillis = 3000;
const unsigned kBoardWaitMillis = 5000;
const unsigned kMatchStayMillis = 5000;
const int kWarmUpFrames = 10;

QuillabeeApplication* Game() { return QuillabeeApplication::SharedQuillabeeApplication(); }

bool ShowsBoard() { return Game() && Game()->GetBoard() && Game()->GetGameState() == GAME_STATE_GAME; }

int RunToMainMenu(unsigned stayMillis) {
    KEOSDLHarness harness;
    if (!harness.Launch(KEOmain)) return 1;
    // The frame in which the state turns to the menus draws the main menu.
    while (Game() && Game()->GetGameState() != GAME_STATE_MENU && !harness.IsTerminated()) harness.StepFrames(1);
    if (!Game() || harness.IsTerminated()) return 1;
    glFinish();
    LaunchClock::ReportFirstFrame();
    harness.Wait(stayMillis);
    harness.Quit();
    return harness.GetExitStatus();
}

int RunToBoard(const std::string& scriptPath) {
    KEOSDLScript script;
    if (!script.Load(scriptPath)) {
        std::fprintf(stderr, "bench_launch_game: %s: %s\n", scriptPath.c_str(), script.GetError().c_str());
        return 2;
    }
    std::string outDir = (std::filesystem::temp_directory_path() / "bench_launch_game").string();
    KEOSDLHarness harness;
    if (!harness.Launch(KEOmain)) return 1;
    script.Run(harness, outDir);
    int waited = 0;
    const int limit = static_cast<int>(kBoardWaitMillis * 60 / 1000);
    while (!ShowsBoard() && !harness.IsTerminated() && waited < limit) waited += harness.StepFrames(1);
    if (ShowsBoard()) {
        glFinish();
        LaunchClock::ReportNanos("board-frame", LaunchClock::MonotonicNanos());
        harness.Wait(kMatchStayMillis);
    } else {
        std::printf("board-frame none\n");
    }
    harness.Quit();
    return harness.GetExitStatus();
}

int EmptyApplication(int, char**) {
    new KEOApplication();
    return 0;
}

int RunEmptyFrames(int frames) {
    KEOSDLHarness harness;
    if (!harness.Launch(EmptyApplication)) return 1;
    KEOApplication* app = KEOApplication::SharedApplication();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        app->DoLoop();
        glFinish();
    }
    std::vector<double> times;
    const double cpuBefore = LaunchClock::CpuMicros();
    for (int i = 0; i < frames; ++i) {
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        app->DoLoop();
        glFinish();
        times.push_back(LaunchClock::MicrosSince(start));
    }
    const double cpuPerFrame = (LaunchClock::CpuMicros() - cpuBefore) / frames;
    std::sort(times.begin(), times.end());
    LaunchClock::Report("frame-us", times[times.size() / 2]);
    LaunchClock::Report("frame-cpu-us", cpuPerFrame);
    harness.Quit();
    return harness.GetExitStatus();
}

int Usage() {
    std::fprintf(stderr, "usage: bench_launch_game menu [MS] | board SCRIPT | frame N\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    LaunchClock::UseHeadlessDrivers();
    if (std::strcmp(argv[1], "menu") == 0) {
        return RunToMainMenu(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : kMenuStayMillis);
    }
    if (std::strcmp(argv[1], "board") == 0 && argc > 2) {
        return RunToBoard(std::filesystem::absolute(argv[2]).string());
    }
    if (std::strcmp(argv[1], "frame") == 0 && argc > 2) return RunEmptyFrames(std::max(1, std::atoi(argv[2])));
    return Usage();
}
