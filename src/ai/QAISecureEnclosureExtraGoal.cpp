#include "QAISecureEnclosureExtraGoal.h"

#include "QAIHelper.h"

QAISecureEnclosureExtraGoal::QAISecureEnclosureExtraGoal() : QAISecureEnclosureGoal(ENC_TYPE_EXTRA, 1.2f, true) {}
