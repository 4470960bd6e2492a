/*
 * Scores the seat's barn at -2 per kind and -1 per pad.
 */
#include "ai/QAICleanBarnGoal.h"

#include "rules/GameData.h"

QAICleanBarnGoal::QAICleanBarnGoal() : QAIGoal(0.0f) {}

bool QAICleanBarnGoal::Evaluate(QAI* engine, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    if (!engine || !seat) return false;
    const Barn& barn = seat->zooData.barn;
    const int kinds = barn.GetAnimalTypeCount() + barn.GetMarketTypeCount();
    // Two kinds over five pads give -4 - 5 = -9.
    score = static_cast<float>(-2 * kinds - barn.GetPadCount());
    return true;
}
