#include "QAISecureEnclosure4Goal.h"

#include "QAIHelper.h"

QAISecureEnclosure4Goal::QAISecureEnclosure4Goal() : QAISecureEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.0f, false) {}
