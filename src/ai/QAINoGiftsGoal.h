#ifndef QAINOGIFTSGOAL_H
#define QAINOGIFTSGOAL_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIGoal.h"

// Drawing onto a truck makes it better for whoever takes it: the worth of the truck to every
// seat still in the round counts against the draw.
class QAINoGiftsGoal : public QAIGoal {
public:
    QAINoGiftsGoal(short truck, const Pad& pad);
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

private:
    int16_t truck;
    Pad pad;
};

#endif
