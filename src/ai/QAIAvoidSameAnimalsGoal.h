#ifndef QAIAVOIDSAMEANIMALSGOAL_H
#define QAIAVOIDSAMEANIMALSGOAL_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIGoal.h"

// A truck crowded with one species fills nobody's zoo well. It adds to the score it holds, so
// it is made fresh for each use.
class QAIAvoidSameAnimalsGoal : public QAIGoal {
public:
    QAIAvoidSameAnimalsGoal(short truck, const Pad& pad);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t truck;
    Pad pad;
};

#endif
