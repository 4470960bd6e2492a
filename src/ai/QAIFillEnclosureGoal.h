#ifndef QAIFILLENCLOSUREGOAL_H
#define QAIFILLENCLOSUREGOAL_H

#include <cstdint>

#include "ai/QAIGoal.h"
#include "ai/QAIHelper.h"

class Enclosure;

// How close an enclosure is to paying its visitor points: its points when full or one short,
// otherwise its animals weighed by the chance that the deck still fills it.
class QAIFillEnclosureGoal : public QAIGoal {
public:
    // Finds the seat's first enclosure of that kind.
    QAIFillEnclosureGoal(ENC_TYPE type, float priority);
    // Finds the seat's enclosure at that index.
    QAIFillEnclosureGoal(short index, float priority);

    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

    ENC_TYPE GetEnclosureType() const { return enclosureType; }
    short GetEnclosureIndex() const { return enclosureIndex; }

private:
    Enclosure* FindEnclosure(Player& seat) const;

    ENC_TYPE enclosureType;
    int16_t enclosureIndex;
};

#endif
