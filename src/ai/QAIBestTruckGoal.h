#ifndef QAIBESTTRUCKGOAL_H
#define QAIBESTTRUCKGOAL_H

#include <cstdint>

#include "ai/QAIGoal.h"

// What taking a truck is worth to the seat: the stored value of its placement, plus the worth
// of any animal still on it. It adds to the score it holds, so it is made fresh for each use.
class QAIBestTruckGoal : public QAIGoal {
public:
    explicit QAIBestTruckGoal(short truck);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t truck;
};

#endif
