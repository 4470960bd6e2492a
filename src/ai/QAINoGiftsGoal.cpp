/*
 * Scores a draw by subtracting, for each active player the engine lists, that player's stored
 * score for the truck plus the value of the drawn pad. Missing, empty or unavailable trucks give
 * no result.
 */
#include "ai/QAINoGiftsGoal.h"

#include "rules/GameData.h"
#include "ai/QAI.h"
#include "ai/QAIHelper.h"
#include "ai/QAIPlayer.h"

QAINoGiftsGoal::QAINoGiftsGoal(short truckIndex, const Pad& drawn) : QAIGoal(1.0f), truck(truckIndex), pad(drawn) {}

bool QAINoGiftsGoal::Evaluate(QAI* engine, QAIPlayer* record, GameData& data) {
    const Truck* target = TruckOf(data, truck);
    if (!SeatOf(record, data) || !target || !target->available || target->IsEmpty()) return false;
    score = 0.0f;
    // Without an engine there are no players to go through, and the goal counts as evaluated with
    // 0.
    if (!engine) return true;
    for (unsigned short i = 0; i < engine->GetPlayerCount(); ++i) {
        QAIPlayer* other = engine->GetPlayer(static_cast<short>(i));
        if (!other || !QAIHelper::PLAYER_IsActive(data, static_cast<short>(other->GetPlayerID()))) continue;
        score -= other->GetTruckScore(truck) + QAI::EvaluatePad(pad, record, data);
    }
    return true;
}
