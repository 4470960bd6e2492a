#ifndef DRAWMOVE_H
#define DRAWMOVE_H

#include "board/moves/MoveRefusal.h"

class BoardGates;
class ClientLink;
class GameData;
class SeatTurn;

// The owner draws the next pad from the pile: asked for at the start of the owner's turn while a
// truck has room and the pile holds a pad. The server answers with the drawn pad.
class DrawMove {
public:
    DrawMove(const BoardGates& gates, const SeatTurn& seats, const GameData& data, ClientLink& client);

    // Whether the owner may draw now, and if not why; nothing changes.
    MoveRefusal Check() const;
    // The draw button pressed: the tutorial hears of every press its gate lets through, whether a
    // draw follows or not; then the request goes out if the draw may be made, and the turn waits
    // for the pad, so a second press draws nothing. True when the request went out.
    bool Send();

private:
    // What Check asks once the gate is open.
    MoveRefusal CheckPastTheGate() const;

    const BoardGates& gates;
    const SeatTurn& seats;
    const GameData& data;
    ClientLink& client;
};

#endif
