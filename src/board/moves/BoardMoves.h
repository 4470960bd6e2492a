#ifndef BOARDMOVES_H
#define BOARDMOVES_H

#include "board/moves/CardToTruckMove.h"
#include "board/moves/DrawMove.h"
#include "board/moves/PlacePadMove.h"
#include "board/moves/TakeTruckMove.h"
#include "board/trucks/UnloadHost.h"

class BoardGates;
class BoardLayout;
class ClientLink;
class GameData;
class KEOWidget;
class SeatTurn;
class SelectedTruck;
class ZooPager;

// The moves the owner makes on the board, one road each from every input to the client: the draw
// button and the scripted owners draw, the trucks take the drawn card and are taken, the drop
// targets and the field taps place the taken truck's pads. Each move answers whether it may be
// made now before anything is sent.
class BoardMoves : public UnloadHost {
public:
    // What the moves read and send through; all of it outlives the moves.
    struct Wiring {
        const BoardGates& gates;
        const SeatTurn& seats;
        GameData& data;
        ClientLink& client;
        // Holds the draw button once the controls are built.
        const BoardLayout& layout;
        ZooPager& pages;
        SelectedTruck& bar;
        // The widget the drawn card is dragged from.
        KEOWidget& cardSource;
    };

    explicit BoardMoves(const Wiring& wiring);

    DrawMove& Draw() { return draw; }
    CardToTruckMove& CardToTruck() { return cardToTruck; }
    TakeTruckMove& TakeTruck() { return takeTruck; }
    PlacePadMove& PlacePad() { return placePad; }

    bool PutDrawnPadOnTruck(unsigned short truck) override;
    bool MayPlaceTruckPad(unsigned short truckSlot, short enclosure) const override;
    bool PlaceTruckPad(unsigned short truckSlot, short enclosure, unsigned short slot) override;

private:
    DrawMove draw;
    CardToTruckMove cardToTruck;
    TakeTruckMove takeTruck;
    PlacePadMove placePad;
};

#endif
