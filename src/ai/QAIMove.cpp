/*
 * Gives the moves their common seat lookup and first legality test; by default a move adds no
 * goals.
 */
#include "ai/QAIMove.h"

#include "rules/GameData.h"

QAIMove::QAIMove(QAIMoveType type, QAIClient* owner, unsigned short player)
    : moveType(type), client(owner), playerID(player) {}

QAIMove::~QAIMove() {}

bool QAIMove::Check(GameData& data) {
    const Player* seat = SeatOf(data);
    return seat && seat->inRound;
}

void QAIMove::CreateGoals(std::vector<QAIGoal*>&) {}

Player* QAIMove::SeatOf(GameData& data) const { return data.GetPlayer(playerID); }
