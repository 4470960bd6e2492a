/*
 * Values a truck as the record's stored score for it plus the engine's value of each animal on it.
 */
#include "ai/QAIBestTruckGoal.h"

#include "rules/GameData.h"
#include "ai/QAI.h"
#include "ai/QAIPlayer.h"

QAIBestTruckGoal::QAIBestTruckGoal(short truckIndex) : QAIGoal(1.0f), truck(truckIndex) {}

bool QAIBestTruckGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    if (!SeatOf(record, data) || truck == -1) return false;
    // An index the data lacks still gets its stored score.
    if (const Truck* taken = TruckOf(data, truck)) {
        for (const Pad& pad : taken->pads) {
            if (pad.IsAnimal()) score += QAI::EvaluatePad(pad, record, data);
        }
    }
    score += record->GetTruckScore(truck);
    return true;
}
