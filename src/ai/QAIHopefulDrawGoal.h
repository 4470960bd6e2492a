#ifndef QAIHOPEFULDRAWGOAL_H
#define QAIHOPEFULDRAWGOAL_H

#include "ai/QAIGoal.h"

// What drawing a pad is worth: the useful species still in the deck weighed by their chance,
// less what the best truck on offer already holds for the seat. The engine keeps one such goal
// for the whole match, so every evaluation starts again from 0.
class QAIHopefulDrawGoal : public QAIGoal {
public:
    QAIHopefulDrawGoal();
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    // The available, non-empty truck with the greatest stored value for the seat (the first on
    // ties); truck 0 when none qualifies.
    static short BestTruck(QAIPlayer* record, GameData& data);
};

#endif
