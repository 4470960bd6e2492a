#ifndef CARDTOTRUCKMOVE_H
#define CARDTOTRUCKMOVE_H

#include "board/moves/MoveRefusal.h"

class BoardGates;
class BoardLayout;
class ClientLink;
class GameData;
class KEOWidget;
class SeatTurn;

// The owner puts the drawn card onto a truck of the round that has room, by dropping it there or
// by pressing the truck. The card leaves the draw button as its message goes.
class CardToTruckMove {
public:
    // The layout holds the draw button, which is built later; the card is dragged from cardSource.
    CardToTruckMove(const BoardGates& gates, const SeatTurn& seats, GameData& data, ClientLink& client,
                    const BoardLayout& layout, KEOWidget& cardSource);

    // Whether the drawn card may go onto the truck now, and if not why; nothing changes.
    MoveRefusal Check(unsigned short truck) const;
    // Sends the card onto the truck if it may go: it leaves the draw button and can no longer be
    // picked up, so a second drop cannot send it again. True when the message went out.
    bool Send(unsigned short truck);

private:
    const BoardGates& gates;
    const SeatTurn& seats;
    GameData& data;
    ClientLink& client;
    const BoardLayout& layout;
    KEOWidget& cardSource;
};

#endif
