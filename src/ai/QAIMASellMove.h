#ifndef QAIMASELLMOVE_H
#define QAIMASELLMOVE_H

#include <cstdint>

#include "ai/QAIMove.h"

// Releases a pad from the own barn, which costs visitor points at the end of the game.
class QAIMASellMove : public QAIMove {
public:
    QAIMASellMove(QAIClient* client, unsigned short player, short barnItem);

    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    short GetBarnItem() const { return barnItem; }

private:
    int16_t barnItem;
};

#endif
