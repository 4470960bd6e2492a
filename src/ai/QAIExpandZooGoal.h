#ifndef QAIEXPANDZOOGOAL_H
#define QAIEXPANDZOOGOAL_H

#include "ai/QAIGoal.h"

// The bought extra enclosure, worth its full points.
class QAIExpandZooGoal : public QAIGoal {
public:
    QAIExpandZooGoal();
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;
};

#endif
