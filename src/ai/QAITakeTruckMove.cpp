/*
 * Represents taking one truck, either tried out on a copy of the game or sent to the table as
 * messages. Check tells whether the truck can be taken, Apply returns the position that would
 * follow, and Execute sends the truck choice and its placings. Apply does not call Check itself.
 */
#include "ai/QAITakeTruckMove.h"

#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOMemory.h"
#include "ai/QAIBestTruckGoal.h"
#include "ai/QAIClient.h"
#include "ai/QAIHelper.h"
#include "rules/TGMData.h"

QAITakeTruckMove::QAITakeTruckMove(QAIClient* owner, unsigned short player, unsigned short truckIndex,
                                   const std::vector<QAIPadPlacing>& truckPlacings)
    : QAIMove(QAI_MOVE_TAKE_TRUCK, owner, player), truck(truckIndex), placings(truckPlacings) {}

bool QAITakeTruckMove::Check(GameData& data) {
    const Truck* target = data.GetTruck(truck);
    return QAIMove::Check(data) && target && target->available && !target->IsEmpty();
}

GameData QAITakeTruckMove::Apply(GameData& data) {
    GameData after = data;
    // Seat and truck are looked up in the copy, so the changes below land there; if either is
    // absent, the copy goes back unchanged.
    Player* seat = SeatOf(after);
    Truck* taken = after.GetTruck(truck);
    if (!seat || !taken) return after;
    for (const QAIPadPlacing& placing : placings) {
        if (placing.truckSlot >= Truck::SLOT_COUNT) continue;
        Pad pad = *taken->GetPad(placing.truckSlot);
        QAIHelper::ZOO_AddPad(*seat, pad, placing.enclosure, placing.slot);
    }
    seat->inRound = false;
    taken->available = false;
    // Comes after the loop because the placings read their pads from the truck's slots.
    taken->RemoveAllPads();
    return after;
}

void QAITakeTruckMove::Execute() {
    if (!client) return;
    // The truck choice goes out ahead of the placings, which carry slots but no truck number.
    client->SendMessage(KEONEW TGMData<unsigned short>(GameMessageID::GetTruck, truck));
    for (const QAIPadPlacing& placing : placings)
        client->SendMessage(
            KEONEW GMTruckSlotPlaced(placing.truckSlot, placing.enclosure, static_cast<unsigned short>(placing.slot)));
}

void QAITakeTruckMove::CreateGoals(std::vector<QAIGoal*>& goals) {
    goals.push_back(KEONEW QAIBestTruckGoal(static_cast<short>(truck)));
}
