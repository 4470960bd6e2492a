#ifndef TUTORIALDROPPAD_H
#define TUTORIALDROPPAD_H

#include "tutorial/TutorialScriptStep.h"

// The fourth step of the tutorial game: the owner brings the two elephants of the taken truck
// into the first enclosure, watches their young being born and the enclosure's visitor points,
// and then the script plays a whole turn of each other seat (a draw onto its own truck, then the
// truck taken and unloaded) before the turn comes back to the owner.
class TutorialDropPad : public TutorialScriptStep {
public:
    static const unsigned BIRTH_WAIT_MS = 2500;
    static const unsigned BIRTH_PAGE_DELAY_MS = 1000;
    static const unsigned VISITOR_POINTS_MS = 5000;

    TutorialDropPad(TutorialManager& owner, int targetIndex);
    // Ends the floating hint and the hold of the match; view changes are free again.
    ~TutorialDropPad() override;

    void StartTutorial() override;
    void OnConditionFulfilled(TutorialCondition* met) override;
    void OnConditionsFulfilled() override;

    int GetSmallTextID() const { return smallTextID; }
    int GetVisitorPointsEventID() const { return visitorPointsEventID; }
    int GetHoldEventID() const { return holdEventID; }

    // The ends of the step's two waits. They end in the event manager, which may be after the
    // step (and the match) have gone: they reach the match through the host, which outlives both,
    // and do nothing once it is gone.
    static void BabyWaitEnded(SceneHost& host);
    static void PointsWaitEnded(SceneHost& host);

private:
    void OnContinue();
    void OnDrop();
    void PlayOpponentsTurns();

    int targetIndex;
    int dropCount;
    int continueCount;
    int smallTextID;
    int holdEventID;
    int visitorPointsEventID;
};

#endif
