#include "QAISecureEnclosure6Goal.h"

#include "QAIHelper.h"

QAISecureEnclosure6Goal::QAISecureEnclosure6Goal() : QAISecureEnclosureGoal(ENC_TYPE_SIX_SLOTS, 1.3f, false) {}
