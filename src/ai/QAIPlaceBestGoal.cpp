/*
 * Scores a draw as the value of the drawn pad plus the stored score of the target truck, both for
 * the same seat. A missing, empty or unavailable truck gives no result.
 */
#include "ai/QAIPlaceBestGoal.h"

#include "rules/GameData.h"
#include "ai/QAI.h"
#include "ai/QAIPlayer.h"

QAIPlaceBestGoal::QAIPlaceBestGoal(short truckIndex, const Pad& drawn) : QAIGoal(1.0f), truck(truckIndex), pad(drawn) {}

bool QAIPlaceBestGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    const Truck* target = TruckOf(data, truck);
    if (!SeatOf(record, data) || !target || target->IsEmpty() || !target->available) return false;
    score = QAI::EvaluatePad(pad, record, data) + record->GetTruckScore(truck);
    return true;
}
