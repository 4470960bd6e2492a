/*
 * Takes a truck for unloading. Check walks from the turn and the idle state to the truck itself,
 * with the null test ahead of the reads of its fields, and asks the tutorial gate last. Send then
 * reports, shows the zoo, changes the state and sends, in that order.
 */
#include "board/moves/TakeTruckMove.h"

#include "board/seat/BoardGates.h"
#include "board/seat/ClientLink.h"
#include "board/seat/SeatTurn.h"
#include "board/zoo/ZooPager.h"
#include "core/KEOMemory.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "rules/Truck.h"

TakeTruckMove::TakeTruckMove(const BoardGates& boardGates, const SeatTurn& seatTurn, GameData& gameData,
                             ClientLink& gameClient, ZooPager& zooPages)
    : gates(boardGates), seats(seatTurn), data(gameData), client(gameClient), pages(zooPages) {}

MoveRefusal TakeTruckMove::Check(unsigned short truckIndex) const {
    if (!seats.IsOwnerTurn()) return MoveRefusal::NOT_OWNERS_TURN;
    if (client.GetState() != CLIENT_STATE_IDLE) return MoveRefusal::CLIENT_STATE;
    const Truck* truck = data.GetTruck(truckIndex);
    if (!truck) return MoveRefusal::NO_SUCH_TRUCK;
    if (!truck->available) return MoveRefusal::TRUCK_OUT_OF_ROUND;
    if (truck->IsEmpty()) return MoveRefusal::TRUCK_EMPTY;
    if (!gates.TruckSelect(truckIndex)) return MoveRefusal::GATE_SHUT;
    return MoveRefusal::NONE;
}

bool TakeTruckMove::Send(unsigned short truckIndex) {
    if (Check(truckIndex) != MoveRefusal::NONE) return false;
    // The gate was asked in Check, before this report, so a tutorial step that moves on here can
    // no longer stop the move.
    gates.ReportSelectTruck(truckIndex);
    // Check has passed the owner's turn, so the current player is the owner's seat.
    pages.ViewZoo(data.currentPlayer, false);
    client.SetState(CLIENT_STATE_TRUCK_TAKEN);
    client.SendMsg(KEONEW TGMData<unsigned short>(GameMessageID::GetTruck, truckIndex));
    return true;
}
