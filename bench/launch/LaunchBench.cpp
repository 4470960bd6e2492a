// bench_launch [--runs N] [--frames N] [--script FILE]
//
// Starts a bare SDL + GLES 1.1 + OpenAL program (bench_launch_bare) and the game
// (bench_launch_game) side by side, N times each (5 by default), alternating which goes first,
// and prints for each figure the minimum and the median of both and the ratio of the medians:
//   - launch to the first presented frame: the bare program's one frame, the game's first
//     main-menu frame;
//   - launch to the first board frame of a match, played by the driver script FILE (by default
//     to_board.script beside this program's source, copied next to the executables);
//   - peak resident memory (the kernel's figure for the finished process) through the main menu
//     and through a match;
//   - the empty frame: the framework with an application that draws nothing, against a bare
//     clear, one window-sized textured quad and swap.
// The programs keep their profile in a folder of their own, emptied before every run, so the
// player's profile is never touched and every match starts from the same seats.
// Exit status 1 when the launch, memory or frame figures could not be taken in any run.
// Each time is given twice: as wall time, and as the processor time the program used (all its
// threads). On a machine busy with other work the wall times stretch with the load; the
// processor times much less, and the pairs of runs and the medians keep both ratios meaningful.
#include "LaunchClock.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    bool ok = false;
    long long startNanos = 0;
    double peakMegabytes = 0.0;
    std::map<std::string, std::string> values;

    // Milliseconds from the start of the process to the moment it reported under key; < 0 if none.
    double MillisTo(const std::string& key) const {
        std::map<std::string, std::string>::const_iterator it = values.find(key);
        if (it == values.end() || it->second == "none") return -1.0;
        return (std::strtoll(it->second.c_str(), nullptr, 10) - startNanos) / 1e6;
    }
    double Number(const std::string& key) const {
        std::map<std::string, std::string>::const_iterator it = values.find(key);
        return it == values.end() ? -1.0 : std::strtod(it->second.c_str(), nullptr);
    }
};

// Runs one program to its end, collecting its "KEY VALUE" lines and its peak resident memory.
Outcome Run(const std::vector<std::string>& command) {
    Outcome outcome;
    std::error_code ignored;
    std::filesystem::remove_all(getenv("XDG_DATA_HOME"), ignored);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0x1 /* O_WRONLY */, 0);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    outcome.startNanos = LaunchClock::MonotonicNanos();
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
    close(pipeEnds[0]);
    if (spawned != 0) return outcome;

    int status = 0;
    rusage usage;
    std::memset(&usage, 0, sizeof usage);
    if (wait4(child, &status, 0, &usage) != child) return outcome;
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.peakMegabytes = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    std::istringstream lines(output);
    std::string key;
    std::string value;
    while (lines >> key >> value) outcome.values[key] = value;
    return outcome;
}

struct Series {
    std::vector<double> values;
    void Add(double value) {
        if (value >= 0.0) values.push_back(value);
    }
    bool Empty() const { return values.empty(); }
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Median() const {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    }
};

void PrintRatio(const char* title, const Series& bare, const Series& game, const char* unit, const char* goal) {
    if (bare.Empty() || game.Empty()) {
        std::printf("%-34s no figures (a program failed; run it by hand to see why)\n", title);
        return;
    }
    std::printf("%-34s bare min %8.2f median %8.2f %s | game min %8.2f median %8.2f %s | ratio %.2f (goal %s)\n", title,
                bare.Min(), bare.Median(), unit, game.Min(), game.Median(), unit, game.Median() / bare.Median(), goal);
}

void PrintMemory(const char* title, const Series& bare, const Series& game) {
    if (bare.Empty() || game.Empty()) {
        std::printf("%-34s no figures (a program failed; run it by hand to see why)\n", title);
        return;
    }
    std::printf("%-34s bare min %8.1f median %8.1f MB | game min %8.1f median %8.1f MB | +%.1f MB (goal +30 MB)\n",
                title, bare.Min(), bare.Median(), game.Min(), game.Median(), game.Median() - bare.Median());
}

int Usage() {
    std::fprintf(stderr, "usage: bench_launch [--runs N] [--frames N] [--script FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int frames = 300;
    std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string script = (here / "bench_launch_to_board.script").string();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else {
            return Usage();
        }
    }
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("bench_launch_home_" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home.string().c_str(), 1);
    const std::string bare = (here / "bench_launch_bare").string();
    const std::string game = (here / "bench_launch_game").string();
    const std::string frameCount = std::to_string(frames);

    Series bareLaunch, gameMenu, gameBoard, bareMemory, menuMemory, matchMemory, bareFrame, gameFrame;
    Series bareLaunchCpu, gameMenuCpu, bareFrameCpu, gameFrameCpu;
    bool boardSeen = false;
    for (int run = 0; run < runs; ++run) {
        // Alternate the order so that neither program always finds the caches warmer.
        const bool bareFirst = run % 2 == 0;
        Outcome first =
            Run(bareFirst ? std::vector<std::string>{bare, "launch"} : std::vector<std::string>{game, "menu"});
        Outcome second =
            Run(bareFirst ? std::vector<std::string>{game, "menu"} : std::vector<std::string>{bare, "launch"});
        const Outcome& b = bareFirst ? first : second;
        const Outcome& g = bareFirst ? second : first;
        if (b.ok && g.ok) {
            bareLaunch.Add(b.MillisTo("first-frame"));
            bareLaunchCpu.Add(b.Number("first-frame-cpu") / 1000.0);
            bareMemory.Add(b.peakMegabytes);
            gameMenu.Add(g.MillisTo("first-frame"));
            gameMenuCpu.Add(g.Number("first-frame-cpu") / 1000.0);
            menuMemory.Add(g.peakMegabytes);
        }
        Outcome match = Run({game, "board", script});
        if (match.ok && match.MillisTo("board-frame") >= 0.0) {
            boardSeen = true;
            gameBoard.Add(match.MillisTo("board-frame"));
            matchMemory.Add(match.peakMegabytes);
        }
        Outcome bareFrames = Run({bare, "frame", frameCount});
        Outcome gameFrames = Run({game, "frame", frameCount});
        if (bareFrames.ok && gameFrames.ok) {
            bareFrame.Add(bareFrames.Number("frame-us"));
            bareFrameCpu.Add(bareFrames.Number("frame-cpu-us"));
            gameFrame.Add(gameFrames.Number("frame-us"));
            gameFrameCpu.Add(gameFrames.Number("frame-cpu-us"));
        }
    }

    std::printf("%d paired runs; the empty frame is the median of %d frames per run\n", runs, frames);
    PrintRatio("launch to first main-menu frame", bareLaunch, gameMenu, "ms", "<= 2");
    PrintRatio("  processor time until then", bareLaunchCpu, gameMenuCpu, "ms", "<= 2");
    if (boardSeen) {
        PrintRatio("launch to first board frame", bareLaunch, gameBoard, "ms", "none");
    } else {
        std::printf("%-34s skipped: no board came up in this build\n", "launch to first board frame");
    }
    PrintMemory("peak memory through the main menu", bareMemory, menuMemory);
    if (boardSeen) {
        PrintMemory("peak memory through a match", bareMemory, matchMemory);
    } else {
        std::printf("%-34s skipped: no board came up in this build\n", "peak memory through a match");
    }
    PrintRatio("empty frame", bareFrame, gameFrame, "us", "<= 1.5");
    PrintRatio("  processor time of one", bareFrameCpu, gameFrameCpu, "us", "<= 1.5");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    const bool complete = !gameMenu.Empty() && !menuMemory.Empty() && !gameFrame.Empty();
    return complete ? 0 : 1;
}
