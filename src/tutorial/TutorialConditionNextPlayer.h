/*
 * Holds the seat number that CheckCondition compares between the expected condition and the
 * reported one; no setter changes it later.
 */
#ifndef TUTORIALCONDITIONNEXTPLAYER_H
#define TUTORIALCONDITIONNEXTPLAYER_H

#include "tutorial/TutorialCondition.h"

// That seat became the current player.
class TutorialConditionNextPlayer : public TutorialCondition {
public:
    explicit TutorialConditionNextPlayer(int seat) : seat(seat) {}

    bool CheckCondition(const TutorialCondition* other) const override;
    int GetSeat() const { return seat; }

private:
    int seat;
};

#endif
