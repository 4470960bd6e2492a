#ifndef TUTORIALMARKETPLACE_H
#define TUTORIALMARKETPLACE_H

#include <vector>

#include "rules/Pad.h"
#include "tutorial/TutorialScriptStep.h"

// The last step of the tutorial game: the owner draws a flamingo onto truck 2, the other seats
// add a stall and an elephant to it, and the owner takes the truck and places the elephant, the
// stall and the flamingo. Five closing pages follow; with the fifth the tutorial is switched off
// in the profile, and the last Continue ends the game.
class TutorialMarketplace : public TutorialScriptStep {
public:
    static const unsigned short STEP_TRUCK = 2;
    static const unsigned FULL_ENCLOSURE_PAGE_DELAY_MS = 5000;
    static const unsigned STALL_PAGE_DELAY_MS = 3500;

    TutorialMarketplace(TutorialManager& owner);

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;
    unsigned PadsStillToLay() const override;

    // The three pads the step lays on the deck, in the order they are drawn.
    static std::vector<Pad> RiggedDraws();

private:
    void OnContinue();

    int continueCount;
    int smallTextID;
    bool padsLaid = false;
};

#endif
