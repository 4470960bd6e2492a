#ifndef QAIDRAWPADMOVE_H
#define QAIDRAWPADMOVE_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIMove.h"

// Draws the next pad and puts it onto a truck. The seat never knows the pad before drawing it,
// so the pad it carries is the engine's guess (always of kind none).
class QAIDrawPadMove : public QAIMove {
public:
    QAIDrawPadMove(QAIClient* client, unsigned short player, const Pad& pad, unsigned short truck);

    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    short GetTruck() const { return truck; }
    const Pad& GetPad() const { return pad; }

private:
    Pad pad;
    int16_t truck;
};

#endif
