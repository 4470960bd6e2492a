#ifndef TUTORIALBARN_H
#define TUTORIALBARN_H

#include "tutorial/TutorialScriptStep.h"

// Explains the barn the first time on this device that a pad of the taken truck fits no
// enclosure, in any match: three pages, each closed with Continue, during which nothing can be
// placed anywhere. The profile then remembers that the barn has been explained.
class TutorialBarn : public TutorialScriptStep {
public:
    TutorialBarn(TutorialManager& owner);

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;

private:
    int continueCount;
};

#endif
