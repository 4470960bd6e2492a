#ifndef QAIEMPTYTRUCKGOAL_H
#define QAIEMPTYTRUCKGOAL_H

#include <cstdint>

#include "ai/QAIGoal.h"

// Prefers putting a pad onto an emptier truck.
class QAIEmptyTruckGoal : public QAIGoal {
public:
    explicit QAIEmptyTruckGoal(short truck);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t truck;
};

#endif
