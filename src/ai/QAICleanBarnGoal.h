#ifndef QAICLEANBARNGOAL_H
#define QAICLEANBARNGOAL_H

#include "ai/QAIGoal.h"

// The clutter of the seat's barn, which costs visitor points at the end. Its priority is 0, so
// it never moves a value; it only makes a release count as applying.
class QAICleanBarnGoal : public QAIGoal {
public:
    QAICleanBarnGoal();
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;
};

#endif
