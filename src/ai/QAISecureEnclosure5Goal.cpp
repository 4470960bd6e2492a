/*
 * Hands the base its enclosure and priority 1.2, without needing activation.
 */
#include "ai/QAISecureEnclosure5Goal.h"

#include "ai/QAIHelper.h"

QAISecureEnclosure5Goal::QAISecureEnclosure5Goal() : QAISecureEnclosureGoal(ENC_TYPE_FIVE_SLOTS, 1.2f, false) {}
