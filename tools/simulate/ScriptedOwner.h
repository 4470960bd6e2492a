#ifndef SCRIPTEDOWNER_H
#define SCRIPTEDOWNER_H

#include <set>

class Board;

// Plays the human seats of a match through the board's moves with a simple policy:
// draw while a truck has room and pads are left, put the card onto the first truck with room,
// else take the first truck with pads and unload it into the first enclosure that takes each
// pad (the barn when none does). For tests and the simulation only.
class ScriptedOwner {
public:
    // At most one move per call; true when one was made.
    bool Act(Board& board);

    unsigned GetMoves() const { return moves; }

private:
    bool Unload(Board& board);

    std::set<unsigned> slotsSent;
    unsigned moves = 0;
};

#endif
