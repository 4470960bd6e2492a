/*
 * Uses priority 1.2 and has the base reject an inactive enclosure.
 */
#include "ai/QAISecureEnclosureExtraGoal.h"

#include "ai/QAIHelper.h"

QAISecureEnclosureExtraGoal::QAISecureEnclosureExtraGoal() : QAISecureEnclosureGoal(ENC_TYPE_EXTRA, 1.2f, true) {}
