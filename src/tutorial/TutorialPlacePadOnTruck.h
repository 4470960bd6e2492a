#ifndef TUTORIALPLACEPADONTRUCK_H
#define TUTORIALPLACEPADONTRUCK_H

#include "tutorial/TutorialScriptStep.h"

// The second step of the tutorial game: the owner's drawn pad may go onto the step's truck only;
// once it is there the script plays one draw for each of the two other seats, both onto truck 0,
// and the step ends when the turn is back with the owner.
class TutorialPlacePadOnTruck : public TutorialScriptStep {
public:
    TutorialPlacePadOnTruck(TutorialManager& owner, int truck);

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;

    int GetSmallTextID() const { return smallTextID; }

private:
    void PlayOpponentsTurns();

    int truckIndex;
    int continueCount;
    int smallTextID;
};

#endif
