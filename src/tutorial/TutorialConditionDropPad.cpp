#include "tutorial/TutorialConditionDropPad.h"

// Only the pattern's PAD_TYPE_NONE is a wildcard: the test is not symmetric.
bool TutorialConditionDropPad::CheckCondition(const TutorialCondition* other) const {
    const TutorialConditionDropPad* reported = dynamic_cast<const TutorialConditionDropPad*>(other);
    if (!reported || reported->target != target) return false;
    return kind == PAD_TYPE_NONE || kind == reported->kind;
}
