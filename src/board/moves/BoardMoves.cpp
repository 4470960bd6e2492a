/*
 * Hands each board move to the object for its kind, all built on the same gates, seats, data and
 * client.
 */
#include "board/moves/BoardMoves.h"

BoardMoves::BoardMoves(const Wiring& w)
    : draw(w.gates, w.seats, w.data, w.client),
      cardToTruck(w.gates, w.seats, w.data, w.client, w.layout, w.cardSource),
      takeTruck(w.gates, w.seats, w.data, w.client, w.pages),
      placePad(w.gates, w.seats, w.data, w.client, w.bar) {}

bool BoardMoves::PutDrawnPadOnTruck(unsigned short truck) { return cardToTruck.Send(truck); }

// Asks the same object that PlaceTruckPad sends through, but sends nothing.
bool BoardMoves::MayPlaceTruckPad(unsigned short truckSlot, short enclosure) const {
    return placePad.Check(truckSlot, enclosure) == MoveRefusal::NONE;
}

bool BoardMoves::PlaceTruckPad(unsigned short truckSlot, short enclosure, unsigned short slot) {
    return placePad.Send(truckSlot, enclosure, slot);
}
