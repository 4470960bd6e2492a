#ifndef PLACEPADMOVE_H
#define PLACEPADMOVE_H

#include "board/moves/MoveRefusal.h"

class BoardGates;
class ClientLink;
class GameData;
class SeatTurn;
class SelectedTruck;

// The owner places a pad of the taken truck: an animal into an enclosure that takes it, a stall
// onto an enclosure with a free stall place, either into the barn. A pad dragged from the bar and
// a pad placed by a tap on a lit field both go here. Only the message goes out; the zoo changes
// when the server's echo is applied.
class PlacePadMove {
public:
    // The enclosure that stands for the barn.
    static const short BARN = -1;

    PlacePadMove(const BoardGates& gates, const SeatTurn& seats, GameData& data, ClientLink& client,
                 SelectedTruck& bar);

    // Whether the pad in that slot of the taken truck may go to the enclosure (BARN: the barn) now,
    // and if not why; nothing changes. The animal slot is not asked: a slot used meanwhile is
    // resolved by the rules when the placement is applied.
    MoveRefusal Check(unsigned short truckSlot, short enclosure) const;
    // Sends the placement if it may be made: the pad leaves the bar, so it is never sent twice,
    // and the tutorial hears where it went. True when the message went out.
    bool Send(unsigned short truckSlot, short enclosure, unsigned short slot);

private:
    const BoardGates& gates;
    const SeatTurn& seats;
    GameData& data;
    ClientLink& client;
    SelectedTruck& bar;
};

#endif
