/*
 * Matches a taken truck with the same index; null or another kind fails the cast.
 */
#include "tutorial/TutorialConditionSelectTruck.h"

bool TutorialConditionSelectTruck::CheckCondition(const TutorialCondition* other) const {
    const TutorialConditionSelectTruck* reported = dynamic_cast<const TutorialConditionSelectTruck*>(other);
    return reported && reported->truck == truck;
}
