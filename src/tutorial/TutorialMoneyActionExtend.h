#ifndef TUTORIALMONEYACTIONEXTEND_H
#define TUTORIALMONEYACTIONEXTEND_H

#include <vector>

#include "rules/Pad.h"
#include "tutorial/TutorialScriptStep.h"

// The fifth step of the tutorial game: the owner gets three coins and spends them on the extra
// enclosure, the only money action the menu takes meanwhile; then each other seat draws a pad
// onto truck 1 and the turn comes back to the owner.
class TutorialMoneyActionExtend : public TutorialScriptStep {
public:
    static const unsigned GIFT_COINS = 3;
    static const unsigned EXPANDED_PAGE_DELAY_MS = 4000;
    static const unsigned short OPPONENTS_TRUCK = 1;

    TutorialMoneyActionExtend(TutorialManager& owner);

    // The seats' two draws, zebra first.
    static std::vector<Pad> RiggedDraws();

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;
    unsigned PadsStillToLay() const override;

private:
    void PlayOpponentsTurn(short seat, short nextSeat);

    int smallTextID;
    bool padsLaid = false;
};

#endif
