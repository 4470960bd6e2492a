/*
 * Matches a report of the same seat; null or another kind fails the cast.
 */
#include "tutorial/TutorialConditionNextPlayer.h"

bool TutorialConditionNextPlayer::CheckCondition(const TutorialCondition* other) const {
    const TutorialConditionNextPlayer* reported = dynamic_cast<const TutorialConditionNextPlayer*>(other);
    return reported && reported->seat == seat;
}
