/*
 * Declares a move with no fields of its own: the seat kept by QAIMove is all it needs.
 */
#ifndef QAIMAEXPANDMOVE_H
#define QAIMAEXPANDMOVE_H

#include "ai/QAIMove.h"

// Buys the extra enclosure.
class QAIMAExpandMove : public QAIMove {
public:
    QAIMAExpandMove(QAIClient* client, unsigned short player);

    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;
};

#endif
