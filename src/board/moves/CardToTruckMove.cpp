/*
 * Moves the drawn card from the draw button to a truck by sending one message. Send runs Check
 * first and stops at any refusal, so nothing is touched unless the message goes out. Check takes
 * the turn, the client's state, the card and the truck in that order, and asks the tutorial gate
 * last.
 */
#include "board/moves/CardToTruckMove.h"

#include "board/seat/BoardGates.h"
#include "board/layout/BoardLayout.h"
#include "board/seat/ClientLink.h"
#include "board/seat/SeatTurn.h"
#include "board/controls/BigButton.h"
#include "core/KEOMemory.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "rules/Truck.h"
#include "ui/KEOWidget.h"

CardToTruckMove::CardToTruckMove(const BoardGates& boardGates, const SeatTurn& seatTurn, GameData& gameData,
                                 ClientLink& gameClient, const BoardLayout& boardLayout, KEOWidget& dragSource)
    : gates(boardGates),
      seats(seatTurn),
      data(gameData),
      client(gameClient),
      layout(boardLayout),
      cardSource(dragSource) {}

MoveRefusal CardToTruckMove::Check(unsigned short truckIndex) const {
    if (!seats.IsOwnerTurn()) return MoveRefusal::NOT_OWNERS_TURN;
    if (client.GetState() != CLIENT_STATE_PAD_UNCOVERED) return MoveRefusal::CLIENT_STATE;
    // The button is looked up in the layout at each call, so one built after this object is found;
    // until then there is no card.
    if (!layout.bigButton || !layout.bigButton->HasUncovered()) return MoveRefusal::NO_CARD;
    const Truck* truck = data.GetTruck(truckIndex);
    if (!truck) return MoveRefusal::NO_SUCH_TRUCK;
    if (!truck->available) return MoveRefusal::TRUCK_OUT_OF_ROUND;
    if (truck->IsFull()) return MoveRefusal::TRUCK_FULL;
    if (!gates.TruckDrop(truckIndex)) return MoveRefusal::GATE_SHUT;
    return MoveRefusal::NONE;
}

bool CardToTruckMove::Send(unsigned short truckIndex) {
    if (Check(truckIndex) != MoveRefusal::NONE) return false;
    cardSource.SetDragObject(nullptr);
    // Check has already proved the button non-null. The client's state is not set here, so the
    // emptied button is what refuses a repeat.
    layout.bigButton->ClearUncovered(true);
    client.SendMsg(KEONEW TGMData<unsigned short>(GameMessageID::PlacePad, truckIndex));
    return true;
}
