/*
 * Declares a goal that applies to any existing seat, even one without coins.
 */
#ifndef QAICOLLECTCOINSGOAL_H
#define QAICOLLECTCOINSGOAL_H

#include "ai/QAIGoal.h"

// The seat's coins.
class QAICollectCoinsGoal : public QAIGoal {
public:
    QAICollectCoinsGoal();
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;
};

#endif
