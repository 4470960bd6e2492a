#ifndef QAISECUREENCLOSURE6GOAL_H
#define QAISECUREENCLOSURE6GOAL_H

#include "ai/QAISecureEnclosureGoal.h"

// A market stall in the six-slot enclosure.
class QAISecureEnclosure6Goal : public QAISecureEnclosureGoal {
public:
    QAISecureEnclosure6Goal();
};

#endif
