#ifndef QAICOLLECTCOINSGOAL_H
#define QAICOLLECTCOINSGOAL_H

#include "QAIGoal.h"

// The seat's coins.
class QAICollectCoinsGoal : public QAIGoal {
public:
    QAICollectCoinsGoal();
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;
};

#endif
