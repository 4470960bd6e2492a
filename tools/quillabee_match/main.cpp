// Plays one match of computer seats without a screen and prints the final scores:
//   quillabee_match [--players 3..5] [--seed N] [--quiet]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rules/GameData.h"
#include "rules/GameServer.h"
#include "ai/HeadlessMatch.h"
#include "core/KEOLogger.h"
#include "core/KEORandom.h"
#include "rules/QGameSetup.h"
#include "rules/TableClient.h"

namespace {

// The frame limit handed to Run; a match not over by then is reported as NOT FINISHED.
const unsigned kMaxFrames = 100000;

void Usage() { std::fprintf(stderr, "usage: quillabee_match [--players 3..5] [--seed N] [--quiet]\n"); }

}  // namespace

// Exits with 0 when the match reached its end, 1 when it did not and 2 for a bad command line. An
// option that lacks its value falls through to the usage message.
int main(int argc, char** argv) {
    int players = 3;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--players") == 0 && i + 1 < argc) {
            // Text that is not a number becomes 0, which the range check below rejects.
            players = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            // A filter that no source file starts with silences the log.
            KEOLogger::logFilter = "\x01";
        } else {
            Usage();
            return 2;
        }
    }
    if (players < 3 || players > 5) {
        Usage();
        return 2;
    }

    QGameSetup setup(false);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        // Every seat is set, not just those in play: with 3 players seats 0 to 2 are computers and
        // the rest are off.
        setup.SetPlayerState(seat, seat < players ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
        setup.SetPlayerName(seat, "Seat " + std::to_string(seat + 1));
    }
    // Seeded before the match is built, so that random draws made while building it would follow
    // the seed too.
    KEO_RandomSeed(seed);

    HeadlessMatch match(setup);
    const bool over = match.Run(kMaxFrames);
    // The scores come from the table client's copy of the game, the deck size from the server.
    GameData& data = match.GetTableClient()->GetGameData();
    std::printf("seed %u, %d players, %u frames, %d pads left: %s\n", seed, players, match.GetFrameCount(),
                match.GetServer()->GetDeck()->Size(), over ? "game over" : "NOT FINISHED");
    for (Player& player : data.players)
        std::printf("  %-8s %2d visitor points, %2d coins, %2d pads in the barn\n", player.name.c_str(),
                    player.CalcVisitorPoints(), player.coins, player.zooData.barn.GetPadCount());
    return over ? 0 : 1;
}
