/*
 * Matches a report for the same truck; null or another kind fails the cast.
 */
#include "tutorial/TutorialConditionPadOnTruck.h"

bool TutorialConditionPadOnTruck::CheckCondition(const TutorialCondition* other) const {
    const TutorialConditionPadOnTruck* reported = dynamic_cast<const TutorialConditionPadOnTruck*>(other);
    return reported && reported->truck == truck;
}
