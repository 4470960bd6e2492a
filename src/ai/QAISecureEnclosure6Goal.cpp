/*
 * Gives the base its enclosure and priority 1.3, without needing activation.
 */
#include "ai/QAISecureEnclosure6Goal.h"

#include "ai/QAIHelper.h"

QAISecureEnclosure6Goal::QAISecureEnclosure6Goal() : QAISecureEnclosureGoal(ENC_TYPE_SIX_SLOTS, 1.3f, false) {}
