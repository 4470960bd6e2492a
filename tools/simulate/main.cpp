// Plays many seeded matches of computer seats without a screen and checks the invariants of the
// match after every turn. Exits with 1 on the first breach and names the match's seed.
//
//   quillabee_simulate [--matches N] [--seed S] [--players 3|4|5] [--random] [--json FILE]
//                      [--require-every-money-action] [--verbose]
//   quillabee_simulate --board [--matches N] [--seed S] [--players 3|4|5]
//   quillabee_simulate --summarize FILE [--require-every-money-action]
//
// With --board the matches run through the real board and its client without drawing, the
// owner's seat played by a scripted policy, the animations on the virtual clock. SIGTERM or
// SIGINT stops them after the frame in which it arrives: the matches played so far and the one
// cut short are reported, and the exit status is 143 (128 + SIGTERM).
// Without --players the matches take 3, 4 and 5 seats in turn. Match i is played with seed S + i.
// --json writes one line per match: each seat's character, zoo, barn, coins, points and rank, the
// pads left, why the match ended, the coins its books traced to each rule and the moves made.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "BoardMatchRunner.h"
#include "core/KEOLogger.h"
#include "MatchReport.h"
#include "SimulatedMatch.h"
#include "SimulationSummary.h"

namespace {

struct Arguments {
    unsigned matches = 300;
    unsigned seed = 1;
    unsigned short players = 0;
    bool randomMoves = false;
    bool requireEveryMoneyAction = false;
    bool verbose = false;
    bool board = false;
    std::string json;
    std::string summarize;
};

// The status of a run of board matches cut short by a quit request, as a shell reports a process
// ended by SIGTERM.
const int INTERRUPTED_STATUS = 128 + 15;

int Usage() {
    std::fprintf(stderr,
                 "usage: quillabee_simulate [--matches N] [--seed S] [--players 3|4|5] [--random] [--json FILE]\n"
                 "                          [--require-every-money-action] [--verbose]\n"
                 "       quillabee_simulate --board [--matches N] [--seed S] [--players 3|4|5]\n"
                 "       quillabee_simulate --summarize FILE [--require-every-money-action]\n"
                 "A board run stopped by SIGTERM or SIGINT reports what it played and exits with %d.\n",
                 INTERRUPTED_STATUS);
    return 2;
}

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--matches" && hasValue)
            args.matches = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (option == "--seed" && hasValue)
            args.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (option == "--players" && hasValue)
            args.players = static_cast<unsigned short>(std::atoi(argv[++i]));
        else if (option == "--json" && hasValue)
            args.json = argv[++i];
        else if (option == "--summarize" && hasValue)
            args.summarize = argv[++i];
        else if (option == "--random")
            args.randomMoves = true;
        else if (option == "--require-every-money-action")
            args.requireEveryMoneyAction = true;
        else if (option == "--verbose")
            args.verbose = true;
        else if (option == "--board")
            args.board = true;
        else
            return false;
    }
    return args.players == 0 || (args.players >= 3 && args.players <= 5);
}

int Conclude(const SimulationSummary& summary, bool requireEveryMoneyAction) {
    summary.Print(std::cout);
    if (!requireEveryMoneyAction) return 0;
    const std::vector<std::string> missing = summary.MissingMoneyActions();
    for (const std::string& name : missing) std::cout << "the money action " << name << " never occurred\n";
    return missing.empty() ? 0 : 1;
}

int Summarize(const Arguments& args) {
    std::ifstream in(args.summarize);
    SimulationSummary summary;
    if (!in || !summary.AddJsonLines(in) || summary.GetMatchCount() == 0) {
        std::cout << "no match report in " << args.summarize << "\n";
        return 1;
    }
    return Conclude(summary, args.requireEveryMoneyAction);
}

int RunBoardMatches(const Arguments& args) {
    unsigned checks = 0;
    for (unsigned i = 0; i < args.matches; ++i) {
        BoardMatchRunner::Options options;
        options.seed = args.seed + i;
        options.players = args.players ? args.players : static_cast<unsigned short>(3 + i % 3);
        // Named before it runs, so that a match which kills the process is known by its seed.
        std::cout << std::flush;
        std::fprintf(stderr, "board match %u begins\n", options.seed);
        BoardMatchRunner match(options);
        const bool passed = match.Run();
        if (match.WasInterrupted()) {
            std::cout << "board match " << options.seed << " stopped by a quit request after " << match.GetFrames()
                      << " frames, " << match.GetOwnerMoves() << " owner moves, " << match.GetChecks()
                      << " checks, no violation\n"
                      << i << " of " << args.matches << " board matches played, " << checks + match.GetChecks()
                      << " checks, no violation; the run was cut short\n";
            return INTERRUPTED_STATUS;
        }
        if (!passed) {
            std::cout << "violation in the board match of seed " << options.seed << " (" << options.players
                      << " players): " << match.GetViolation() << "\n";
            return 1;
        }
        checks += match.GetChecks();
        std::cout << "board match " << options.seed << ": " << options.players << " players, " << match.GetFrames()
                  << " frames, " << match.GetOwnerMoves() << " owner moves, " << match.GetChecks() << " checks\n";
    }
    std::cout << args.matches << " board matches, " << checks << " checks, no violation\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) return Usage();
    if (!args.verbose) KEOLogger::logFilter = "\x01";
    if (!args.summarize.empty()) return Summarize(args);
    if (args.board) return RunBoardMatches(args);

    std::ofstream json;
    if (!args.json.empty()) {
        json.open(args.json);
        if (!json) {
            std::cout << "cannot write " << args.json << "\n";
            return 2;
        }
    }
    SimulationSummary summary;
    for (unsigned i = 0; i < args.matches; ++i) {
        SimulatedMatch::Options options;
        options.seed = args.seed + i;
        options.players = args.players ? args.players : static_cast<unsigned short>(3 + i % 3);
        options.randomMoves = args.randomMoves;
        SimulatedMatch match(options);
        if (!match.Run()) {
            std::cout << "violation in the match of seed " << options.seed << " (" << options.players
                      << " players): " << match.GetViolation() << "\n";
            return 1;
        }
        summary.Add(match);
        if (json.is_open()) json << MatchReport::ToJsonLine(match) << "\n";
    }
    return Conclude(summary, args.requireEveryMoneyAction);
}
