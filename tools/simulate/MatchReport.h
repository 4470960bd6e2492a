#ifndef MATCHREPORT_H
#define MATCHREPORT_H

#include <string>
#include <vector>

class GameData;
class Pad;
class Player;
class SimulatedMatch;

// The outcome of one simulated match as one line of JSON: the seed, the player count, every
// player's character, enclosures slot by slot, barn, coins, visitor points and rank, the pads
// left, why the match ended, the coins the books traced to each rule (trucks, full enclosures,
// prices paid to the bank, as "coinBooks") and the count of each kind of move.
class MatchReport {
public:
    static std::string ToJsonLine(SimulatedMatch& match);
    // Rank 1 is the winner: visitor points, then coins, then the later seat decide, as on the
    // game-over screen.
    static std::vector<unsigned> Ranks(GameData& data);
    // "camel/m", "panda/young", "stall3", "coin"; null for an empty slot.
    static std::string PadToJson(const Pad& pad);

private:
    static std::string PlayerToJson(Player& player, unsigned rank);
};

#endif
