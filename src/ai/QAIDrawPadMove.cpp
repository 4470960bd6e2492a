/*
 * Lets the engine weigh drawing a pad onto a given truck before committing to it. Check tests
 * whether the move is possible, Apply returns the resulting position, and CreateGoals supplies the
 * goals that judge it; Execute sends the requests.
 */
#include "ai/QAIDrawPadMove.h"

#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOMemory.h"
#include "ai/QAIAvoidSameAnimalsGoal.h"
#include "ai/QAIClient.h"
#include "ai/QAIEmptyTruckGoal.h"
#include "ai/QAIHelper.h"
#include "ai/QAINoGiftsGoal.h"
#include "ai/QAIPlaceBestGoal.h"
#include "rules/TGMData.h"

QAIDrawPadMove::QAIDrawPadMove(QAIClient* owner, unsigned short player, const Pad& next, unsigned short truckIndex)
    : QAIMove(QAI_MOVE_DRAW_PAD, owner, player), pad(next), truck(static_cast<int16_t>(truckIndex)) {}

bool QAIDrawPadMove::Check(GameData& data) {
    // Truck -1 passes when any available truck has a free slot.
    return QAIMove::Check(data) && data.padsLeft != 0 && QAIHelper::TRUCK_FreeSlotsAvailable(data.trucks, truck);
}

GameData QAIDrawPadMove::Apply(GameData& data) {
    // The pad goes onto a copy, so data still describes the position before the move.
    GameData after = data;
    if (Truck* target = after.GetTruck(truck)) target->AddPad(pad);
    return after;
}

void QAIDrawPadMove::Execute() {
    if (!client) return;
    // PlacePad names only the truck, so the draw has to be requested first.
    client->SendMessage(GameMessageID::DrawPadRequest);
    if (truck != -1)
        client->SendMessage(
            KEONEW TGMData<unsigned short>(GameMessageID::PlacePad, static_cast<unsigned short>(truck)));
}

void QAIDrawPadMove::CreateGoals(std::vector<QAIGoal*>& goals) {
    goals.push_back(KEONEW QAIPlaceBestGoal(truck, pad));
    goals.push_back(KEONEW QAINoGiftsGoal(truck, pad));
    goals.push_back(KEONEW QAIAvoidSameAnimalsGoal(truck, pad));
    goals.push_back(KEONEW QAIEmptyTruckGoal(truck));
}
