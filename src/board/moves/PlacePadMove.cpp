/*
 * Sends a pad of the taken truck to an enclosure or the barn. Check goes from the turn to the
 * taken truck, the pad, its slot in the bar, the enclosure's rules and last the tutorial gate, and
 * Send acts only when all of them agree. Game data is read but not changed; the bar's slot is what
 * records that a pad has gone.
 */
#include "board/moves/PlacePadMove.h"

#include <cstdio>

#include "board/seat/BoardGates.h"
#include "board/seat/ClientLink.h"
#include "board/seat/SeatTurn.h"
#include "board/trucks/SelectedTruck.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/Player.h"
#include "rules/ZooLegality.h"
#include "scene/ResHelperFuctions.h"

PlacePadMove::PlacePadMove(const BoardGates& boardGates, const SeatTurn& seatTurn, GameData& gameData,
                           ClientLink& gameClient, SelectedTruck& selectedTruck)
    : gates(boardGates), seats(seatTurn), data(gameData), client(gameClient), bar(selectedTruck) {}

MoveRefusal PlacePadMove::Check(unsigned short truckSlot, short enclosure) const {
    if (!seats.IsOwnerTurn()) return MoveRefusal::NOT_OWNERS_TURN;
    if (client.GetState() != CLIENT_STATE_TRUCK_TAKEN) return MoveRefusal::CLIENT_STATE;
    // This must come before the cast below, which would turn -1 into truck 65535.
    if (data.selectedTruck < 0) return MoveRefusal::NO_TRUCK_TAKEN;
    const Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), truckSlot);
    if (!pad.IsAnimal() && !pad.IsMarketplace()) return MoveRefusal::NOT_PLACEABLE;
    if (!bar.IsSlotDragSource(truckSlot)) return MoveRefusal::SENT_ALREADY;
    const Player* current = data.GetCurrentPlayer();
    // The barn skips the zoo rules, so a full or unsuitable zoo cannot block it; any other target
    // also needs a current player.
    if (enclosure != BARN && !(current && ZooLegality::TakesPad(current->zooData, pad, enclosure)))
        return MoveRefusal::TARGET_REFUSES;
    if (!gates.Placement(pad, enclosure)) return MoveRefusal::GATE_SHUT;
    return MoveRefusal::NONE;
}

bool PlacePadMove::Send(unsigned short truckSlot, short enclosure, unsigned short slot) {
    if (Check(truckSlot, enclosure) != MoveRefusal::NONE) return false;
    Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), truckSlot);
    // The longest text a short can give is "market:-32768", 13 characters and the terminator, so
    // 16 is enough.
    char where[16];
    if (enclosure == BARN)
        std::snprintf(where, sizeof(where), "barn");
    else
        std::snprintf(where, sizeof(where), "%s:%d", pad.IsAnimal() ? "encl" : "market", enclosure);
    KEO_LOG_DEBUG("placing %s in %s from truck:%d truckslot:%d ", GetPadDescription(pad).c_str(), where,
                  data.selectedTruck, truckSlot);
    client.SendMsg(KEONEW GMTruckSlotPlaced(truckSlot, enclosure, slot));
    bar.DisableSlot(truckSlot);
    // For the barn the kind is reported as PAD_TYPE_NONE, whichever pad went there.
    gates.ReportDropPad(enclosure, enclosure == BARN ? PAD_TYPE_NONE : pad.type);
    return true;
}
