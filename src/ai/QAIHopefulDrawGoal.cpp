/*
 * Scores a draw in two steps. Evaluate first adds up the pads still available, counting only those
 * with a positive value for the seat, then subtracts the animals on the truck that BestTruck picks
 * from the stored truck scores. Those scores must therefore be up to date before Evaluate runs.
 */
#include "ai/QAIHopefulDrawGoal.h"

#include <vector>

#include "rules/GameData.h"
#include "ai/QAI.h"
#include "ai/QAIPlayer.h"
#include "ai/QAIStatistics.h"

QAIHopefulDrawGoal::QAIHopefulDrawGoal() : QAIGoal(1.0f) {}

short QAIHopefulDrawGoal::BestTruck(QAIPlayer* record, GameData& data) {
    short best = -1;
    float bestValue = 0.0f;
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        const Truck& truck = data.trucks[t];
        if (!truck.available || truck.IsEmpty()) continue;
        const float value = record->GetTruckScore(static_cast<short>(t));
        // The test for -1 lets the first qualifying truck in even with a negative score: of -2 and
        // -1, the second wins.
        if (best == -1 || value > bestValue) {
            best = static_cast<short>(t);
            bestValue = value;
        }
    }
    return best == -1 ? 0 : best;
}

bool QAIHopefulDrawGoal::Evaluate(QAI* engine, QAIPlayer* record, GameData& data) {
    if (!engine || !SeatOf(record, data)) return false;
    QAIStatistics* statistics = QAIStatistics::SharedStatistics();
    const std::vector<Pad> available = statistics->GetAvailablePads();
    if (available.empty()) return false;

    score = 0.0f;
    for (const Pad& pad : available) {
        const float value = QAI::EvaluatePad(pad, record, data);
        // A chance of 0.1 and a value of 3 add 3 to the score; pads worth nothing or less do not
        // lower it.
        if (value > 0.0f) score += statistics->ProbabilityPad(pad) * value * 10.0;
    }

    float onTruck = 0.0f;
    if (const Truck* best = TruckOf(data, BestTruck(record, data))) {
        for (const Pad& pad : best->pads) {
            if (pad.IsAnimal()) onTruck += QAI::EvaluatePad(pad, record, data);
        }
    }
    // Only a positive sum is taken off, so a truck of unwanted animals does not make drawing look
    // better.
    if (onTruck > 0.0f) score = static_cast<float>(static_cast<double>(score) - onTruck);
    return true;
}
