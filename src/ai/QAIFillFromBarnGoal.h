#ifndef QAIFILLFROMBARNGOAL_H
#define QAIFILLFROMBARNGOAL_H

#include <cstdint>

#include "ai/QAIGoal.h"

// An enclosure that the seat's barn holds enough animals to fill, worth its full points.
class QAIFillFromBarnGoal : public QAIGoal {
public:
    explicit QAIFillFromBarnGoal(short enclosure);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t enclosure;
};

#endif
