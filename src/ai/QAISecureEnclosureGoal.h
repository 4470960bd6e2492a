#ifndef QAISECUREENCLOSUREGOAL_H
#define QAISECUREENCLOSUREGOAL_H

#include "ai/QAIGoal.h"

// An enclosure of the seat that has a market stall: with a stall, even a half-full enclosure
// earns visitor points. The kinds differ in the enclosure and the priority.
class QAISecureEnclosureGoal : public QAIGoal {
public:
    bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data) override;

protected:
    QAISecureEnclosureGoal(int enclosureID, float priority, bool needsActive);

private:
    int enclosureID;
    bool needsActive;
};

#endif
