// bench_launch [--runs N] [--frames N] [--script FILE]
//
// Starts a bare SDL + GLES 1.1 + OpenAL program (bench_launch_bare) and the game
// (bench_launch_game) side by side, N times each (5 by default), alternating which goes first,
// and prints for each figure the minimum and the median of both, and the median, minimum and
// maximum of the ratios (or differences) of the pairs: a pair shares the machine's load of its
// moment, so its ratio is fairer than a ratio of two medians taken at different moments.
//   - launch to the first presented frame: the bare program's one frame, the game's first
//     main-menu frame, as wall time, processor time of all threads and of the main thread;
//   - launch to the first board frame of a match, played by the driver script FILE (by default
//     to_board.script beside this program's source, copied next to the executables);
//   - peak resident memory (the kernel's figure for the finished process) through the main menu
//     and through a match, against the bare program and against the bare program that draws one
//     textured frame (and so loads the driver's shader compiler, as the game must);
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

    double Max() const { return *std::max_element(values.begin(), values.end()); }
};

// The figures of the two programs, run by run; a pair is kept only when both gave a figure.
struct Pairs {
    Series bare;
    Series game;
    Series ratios;
    Series differences;
    void Add(double bareValue, double gameValue) {
        if (bareValue <= 0.0 || gameValue < 0.0) return;
        bare.Add(bareValue);
        game.Add(gameValue);
        ratios.Add(gameValue / bareValue);
        differences.values.push_back(gameValue - bareValue);
    }
    bool Empty() const { return ratios.Empty(); }
};

bool ReportMissing(const char* title, const Pairs& pairs) {
    if (!pairs.Empty()) return false;
    std::printf("%-34s no figures (a program failed; run it by hand to see why)\n", title);
    return true;
}

void PrintRatio(const char* title, const Pairs& pairs, const char* unit, const char* goal) {
    if (ReportMissing(title, pairs)) return;
    std::printf(
        "%-34s bare min %8.2f median %8.2f %s | game min %8.2f median %8.2f %s | pair ratio median %.2f "
        "(min %.2f max %.2f, goal %s)\n",
        title, pairs.bare.Min(), pairs.bare.Median(), unit, pairs.game.Min(), pairs.game.Median(), unit,
        pairs.ratios.Median(), pairs.ratios.Min(), pairs.ratios.Max(), goal);
}

void PrintMemory(const char* title, const Pairs& pairs, const char* goal) {
    if (ReportMissing(title, pairs)) return;
    std::printf(
        "%-34s bare min %8.1f median %8.1f MB | game min %8.1f median %8.1f MB | pair difference median "
        "%+.1f MB (min %+.1f max %+.1f, goal %s)\n",
        title, pairs.bare.Min(), pairs.bare.Median(), pairs.game.Min(), pairs.game.Median(), pairs.differences.Median(),
        pairs.differences.Min(), pairs.differences.Max(), goal);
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

    Pairs launchWall, launchCpu, launchThreadCpu, boardWall, menuMemory, menuMemoryTextured, matchMemory;
    Pairs frameWall, frameCpu;
    bool boardSeen = false;
    const std::vector<std::string> bareCommand{bare, "launch"};
    const std::vector<std::string> texturedCommand{bare, "launch-textured"};
    const std::vector<std::string> gameCommand{game, "menu"};
    for (int run = 0; run < runs; ++run) {
        // Alternate the order so that neither program always finds the caches warmer.
        const bool bareFirst = run % 2 == 0;
        Outcome first = Run(bareFirst ? bareCommand : gameCommand);
        Outcome second = Run(bareFirst ? gameCommand : bareCommand);
        const Outcome& b = bareFirst ? first : second;
        const Outcome& g = bareFirst ? second : first;
        Outcome textured = Run(texturedCommand);
        if (b.ok && g.ok) {
            launchWall.Add(b.MillisTo("first-frame"), g.MillisTo("first-frame"));
            launchCpu.Add(b.Number("first-frame-cpu") / 1000.0, g.Number("first-frame-cpu") / 1000.0);
            launchThreadCpu.Add(b.Number("first-frame-thread-cpu") / 1000.0,
                                g.Number("first-frame-thread-cpu") / 1000.0);
            menuMemory.Add(b.peakMegabytes, g.peakMegabytes);
            if (textured.ok) menuMemoryTextured.Add(textured.peakMegabytes, g.peakMegabytes);
        }
        Outcome match = Run({game, "board", script});
        if (b.ok && match.ok && match.MillisTo("board-frame") >= 0.0) {
            boardSeen = true;
            boardWall.Add(b.MillisTo("first-frame"), match.MillisTo("board-frame"));
            matchMemory.Add(b.peakMegabytes, match.peakMegabytes);
        }
        Outcome bareFrames = Run({bare, "frame", frameCount});
        Outcome gameFrames = Run({game, "frame", frameCount});
        if (bareFrames.ok && gameFrames.ok) {
            frameWall.Add(bareFrames.Number("frame-us"), gameFrames.Number("frame-us"));
            frameCpu.Add(bareFrames.Number("frame-cpu-us"), gameFrames.Number("frame-cpu-us"));
        }
    }

    std::printf("%d paired runs; the empty frame is the median of %d frames per run\n", runs, frames);
    PrintRatio("launch to first main-menu frame", launchWall, "ms", "none");
    PrintRatio("  main-thread time until then", launchThreadCpu, "ms", "<= 1.5");
    PrintRatio("  processor time until then", launchCpu, "ms", "<= 2");
    if (boardSeen) {
        PrintRatio("launch to first board frame", boardWall, "ms", "none");
    } else {
        std::printf("%-34s skipped: no board came up in this build\n", "launch to first board frame");
    }
    PrintMemory("peak memory through the main menu", menuMemory, "+20 MB");
    PrintMemory("  against a textured bare frame", menuMemoryTextured, "+10 MB");
    if (boardSeen) {
        PrintMemory("peak memory through a match", matchMemory, "none");
    } else {
        std::printf("%-34s skipped: no board came up in this build\n", "peak memory through a match");
    }
    PrintRatio("empty frame", frameWall, "us", "<= 1.5");
    PrintRatio("  processor time of one", frameCpu, "us", "<= 1.5");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    const bool complete = !launchWall.Empty() && !menuMemory.Empty() && !frameWall.Empty();
    return complete ? 0 : 1;
}
