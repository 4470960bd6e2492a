/*
 * Scores a position by the seat's coins at priority 1, so 3 coins add 3.
 */
#include "ai/QAICollectCoinsGoal.h"

#include "rules/GameData.h"

QAICollectCoinsGoal::QAICollectCoinsGoal() : QAIGoal(1.0f) {}

bool QAICollectCoinsGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    if (!seat) return false;
    score = static_cast<float>(seat->coins);
    return true;
}
