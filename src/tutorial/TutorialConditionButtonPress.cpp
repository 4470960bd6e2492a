/*
 * Matches another button press with the same id; null or another kind fails the cast.
 */
#include "tutorial/TutorialConditionButtonPress.h"

bool TutorialConditionButtonPress::CheckCondition(const TutorialCondition* other) const {
    const TutorialConditionButtonPress* reported = dynamic_cast<const TutorialConditionButtonPress*>(other);
    return reported && reported->buttonId == buttonId;
}
