#ifndef QAISECUREENCLOSUREEXTRAGOAL_H
#define QAISECUREENCLOSUREEXTRAGOAL_H

#include "ai/QAISecureEnclosureGoal.h"

// A market stall in the extra enclosure, once it is bought.
class QAISecureEnclosureExtraGoal : public QAISecureEnclosureGoal {
public:
    QAISecureEnclosureExtraGoal();
};

#endif
