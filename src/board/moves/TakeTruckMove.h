#ifndef TAKETRUCKMOVE_H
#define TAKETRUCKMOVE_H

#include "board/moves/MoveRefusal.h"

class BoardGates;
class ClientLink;
class GameData;
class SeatTurn;
class ZooPager;

// The owner takes a truck of the round that holds pads, at the start of the owner's turn, to
// unload it into the own zoo. The server answers with the truck taken; its bar comes down then.
class TakeTruckMove {
public:
    TakeTruckMove(const BoardGates& gates, const SeatTurn& seats, GameData& data, ClientLink& client, ZooPager& pages);

    // Whether the owner may take the truck now, and if not why; nothing changes.
    MoveRefusal Check(unsigned short truck) const;
    // Takes the truck if it may be taken: the tutorial hears of it, the owner's zoo comes to the
    // screen, and the turn goes on to the unloading, so no second truck is taken. True when the
    // message went out.
    bool Send(unsigned short truck);

private:
    const BoardGates& gates;
    const SeatTurn& seats;
    GameData& data;
    ClientLink& client;
    ZooPager& pages;
};

#endif
