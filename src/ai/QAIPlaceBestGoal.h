#ifndef QAIPLACEBESTGOAL_H
#define QAIPLACEBESTGOAL_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIGoal.h"

// Drawing onto the truck the seat itself would like to take.
class QAIPlaceBestGoal : public QAIGoal {
public:
    QAIPlaceBestGoal(short truck, const Pad& pad);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t truck;
    Pad pad;
};

#endif
