/*
 * Passes its enclosure and priority 1.0 to the base, without needing activation.
 */
#include "ai/QAISecureEnclosure4Goal.h"

#include "ai/QAIHelper.h"

QAISecureEnclosure4Goal::QAISecureEnclosure4Goal() : QAISecureEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.0f, false) {}
