#ifndef QAISECUREENCLOSURE5GOAL_H
#define QAISECUREENCLOSURE5GOAL_H

#include "ai/QAISecureEnclosureGoal.h"

// A market stall in the five-slot enclosure.
class QAISecureEnclosure5Goal : public QAISecureEnclosureGoal {
public:
    QAISecureEnclosure5Goal();
};

#endif
