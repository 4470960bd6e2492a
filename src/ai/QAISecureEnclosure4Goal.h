#ifndef QAISECUREENCLOSURE4GOAL_H
#define QAISECUREENCLOSURE4GOAL_H

#include "ai/QAISecureEnclosureGoal.h"

// A market stall in the four-slot enclosure.
class QAISecureEnclosure4Goal : public QAISecureEnclosureGoal {
public:
    QAISecureEnclosure4Goal();
};

#endif
