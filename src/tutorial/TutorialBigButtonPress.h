#ifndef TUTORIALBIGBUTTONPRESS_H
#define TUTORIALBIGBUTTONPRESS_H

#include <vector>

#include "rules/Pad.h"
#include "tutorial/TutorialScriptStep.h"

// The first step of the tutorial game: the later matches get computer opponents, the deck is
// rigged so that the game's draws come out in a known order, two pages introduce the game and
// the third asks for the draw button.
class TutorialBigButtonPress : public TutorialScriptStep {
public:
    TutorialBigButtonPress(TutorialManager& owner);

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;

    // Lays the rigged pads on top of the deck, the first one drawn first.
    void ApplyTutorialDeck();
    // The pads the tutorial game draws first, in the order they are drawn.
    static std::vector<Pad> RiggedDraws();

private:
    int continueCount;
};

#endif
