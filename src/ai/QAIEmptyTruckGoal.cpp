/*
 * Scores an available truck as 2 minus its used pads.
 */
#include "ai/QAIEmptyTruckGoal.h"

#include "rules/GameData.h"

QAIEmptyTruckGoal::QAIEmptyTruckGoal(short truckIndex) : QAIGoal(1.0f), truck(truckIndex) {}

bool QAIEmptyTruckGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    const Truck* target = TruckOf(data, truck);
    if (!SeatOf(record, data) || !target || !target->available) return false;
    // An empty truck gives 2, one with three pads -1.
    score = static_cast<float>(2.0 - target->GetUsedPadCount());
    return true;
}
