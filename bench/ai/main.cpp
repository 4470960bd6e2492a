// Plays seeded headless matches of 3 and 5 computer seats, once with the decision engine and once
// with a random legal move in its place, and prints matches per second and the time per decision
// (median and slowest). The random moves are the floor that the engine's cost is measured against.
//
//   bench_ai [--matches N] [--seed S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/KEOLogger.h"
#include "SimulatedMatch.h"

namespace {

struct Figures {
    double matchesPerSecond;
    double medianMicros;
    double slowestMicros;
    unsigned decisions;
    bool finished;
};

Figures Measure(unsigned short players, bool randomMoves, unsigned matches, unsigned seed) {
    std::vector<double> times;
    bool finished = true;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    for (unsigned i = 0; i < matches; ++i) {
        SimulatedMatch::Options options;
        options.seed = seed + i;
        options.players = players;
        options.randomMoves = randomMoves;
        options.checks = false;
        SimulatedMatch match(options);
        finished = match.Run() && finished;
        times.insert(times.end(), match.GetDecisionTimes().begin(), match.GetDecisionTimes().end());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::sort(times.begin(), times.end());
    Figures figures;
    figures.matchesPerSecond = matches / spent.count();
    figures.medianMicros = times.empty() ? 0.0 : times[times.size() / 2];
    figures.slowestMicros = times.empty() ? 0.0 : times.back();
    figures.decisions = static_cast<unsigned>(times.size());
    figures.finished = finished;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned matches = 200;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--matches") == 0)
            matches = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    KEOLogger::logFilter = "\x01";
    std::printf("%-8s %-12s %12s %10s %14s %14s\n", "players", "moves", "matches/s", "decisions", "median us",
                "slowest us");
    bool finished = true;
    for (unsigned short players : {3, 5}) {
        for (bool randomMoves : {false, true}) {
            const Figures f = Measure(players, randomMoves, matches, seed);
            std::printf("%-8u %-12s %12.1f %10u %14.1f %14.1f\n", players, randomMoves ? "random" : "engine",
                        f.matchesPerSecond, f.decisions, f.medianMicros, f.slowestMicros);
            finished = finished && f.finished;
        }
    }
    if (!finished) std::printf("some matches did not end\n");
    return finished ? 0 : 1;
}
