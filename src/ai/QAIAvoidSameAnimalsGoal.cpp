/*
 * Takes 2 points off for each animal of the pad's species already on the target truck, so two
 * matches give -4.
 */
#include "ai/QAIAvoidSameAnimalsGoal.h"

#include "rules/GameData.h"

QAIAvoidSameAnimalsGoal::QAIAvoidSameAnimalsGoal(short truckIndex, const Pad& drawn)
    : QAIGoal(1.0f), truck(truckIndex), pad(drawn) {}

bool QAIAvoidSameAnimalsGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    const Truck* target = TruckOf(data, truck);
    if (!SeatOf(record, data) || !pad.IsAnimal() || !target || !target->available || target->IsEmpty()) return false;
    for (const Pad& onTruck : target->pads) {
        if (onTruck.IsAnimal() && onTruck.animalType == pad.animalType) score += -2.0f;
    }
    // Without a match the goal reports that it does not apply.
    return score != 0.0f;
}
