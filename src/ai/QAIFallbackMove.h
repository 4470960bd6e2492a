#ifndef QAIFALLBACKMOVE_H
#define QAIFALLBACKMOVE_H

#include <vector>

class GameData;
class Player;
class QAIClient;
class Truck;

// The move a computer seat makes when nothing better was chosen, so that its turn always ends:
// draw onto the first truck with a free place while the deck holds pads, else take the first
// available truck that holds pads and place them by plain rules (the species' enclosure, else an
// empty one, else the barn; a stall into the first free stall place, else the barn).
class QAIFallbackMove {
public:
    struct Placing {
        unsigned short truckSlot;
        short enclosure;
        short slot;
    };

    // Sends the move's messages through the client; false, logged, when the seat has no legal move.
    static bool Execute(QAIClient* client, unsigned short player, GameData& data);
    // Where the truck's pads go in that seat's zoo, in truck-slot order; coins have no placing.
    static std::vector<Placing> PlanPlacings(const Player& player, const Truck& truck);
    // The first available truck with a free place, -1 for none.
    static short TruckToDrawOnto(const GameData& data);
    // The first available truck that holds a pad, -1 for none.
    static short TruckToTake(const GameData& data);
};

#endif
