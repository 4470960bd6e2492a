#ifndef TUTORIALSELECTTRUCK_H
#define TUTORIALSELECTTRUCK_H

#include "tutorial/TutorialScriptStep.h"

// The third step of the tutorial game: every control but the step's truck is closed until the
// owner takes it; the page about its coin follows a moment later.
class TutorialSelectTruck : public TutorialScriptStep {
public:
    static const unsigned COIN_PAGE_DELAY_MS = 2500;

    TutorialSelectTruck(TutorialManager& owner, int truck);

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;

private:
    int smallTextID;
    int truckIndex;
};

#endif
