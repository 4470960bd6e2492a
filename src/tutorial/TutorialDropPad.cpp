/*
 * Scripts one step as a fixed chain of expected conditions, with two counters choosing what
 * happens at each. StartTutorial queues the chain and sets the gates; OnConditionFulfilled then
 * sorts a met condition into a Continue press, a seat change or a drop. Two timed holds of the
 * match bridge the gaps: their callbacks put up a page whose Continue press is the next expected
 * condition. The fifth Continue sends the other seats' turns, whose seat changes finish the chain.
 */
#include "tutorial/TutorialDropPad.h"

#include "core/KEOMemory.h"
#include "rules/Pad.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"

namespace {

// Has to equal TutorialBoxWidget::CONTINUE_ID, or the expected presses would not match the
// reported ones.
const unsigned CONTINUE_ID = 64;
// The demonstration, the open animal gate and the visitor overlay are always the first enclosure.
const short FIRST_ENCLOSURE = 0;
const unsigned short DEMONSTRATION_SLOT = 2;

}  // namespace

TutorialDropPad::TutorialDropPad(TutorialManager& owner, int target)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_DROP_PAD, "Drop animal"),
      targetIndex(target),
      dropCount(0),
      continueCount(0),
      smallTextID(NO_EVENT),
      holdEventID(NO_EVENT),
      visitorPointsEventID(NO_EVENT) {}

TutorialDropPad::~TutorialDropPad() {
    EndEvent(smallTextID);
    EndEvent(holdEventID);
    Manager().SetPreventViewZoo(false);
}

// The chain runs Continue 1, drops 1 and 2, Continue 2 to 5, then seats 1, 2, 1, 2, 0. Adding or
// moving a Continue or a drop here shifts the case numbers in OnContinue and OnDrop.
void TutorialDropPad::StartTutorial() {
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    AddTutorialCondition(KEONEW TutorialConditionDropPad(targetIndex, PAD_TYPE_NONE));
    AddTutorialCondition(KEONEW TutorialConditionDropPad(targetIndex, PAD_TYPE_NONE));
    for (int i = 0; i < 4; ++i) AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    for (short seat : {1, 2, 1, 2, 0}) AddTutorialCondition(KEONEW TutorialConditionNextPlayer(seat));
    ShowBox("Tutorial.10", true);
    continueCount = 0;
    TutorialManager& manager = Manager();
    manager.SetAllowedMarketPlacement(false);
    manager.SetAllowedAnimalPlacement(false);
    // Comes after the call that closes every target; in the other order that call would close this
    // one too.
    manager.SetAllowedAnimalPlacement(FIRST_ENCLOSURE, true);
    manager.SetAllowedTruckSelect(static_cast<unsigned>(targetIndex), true);
    dropCount = 0;
    smallTextID = NO_EVENT;
    manager.SetPreventViewZoo(true);
    // Holds the board's own view changes and turn answers back for the whole step.
    if (TutorialMatch* match = Match()) holdEventID = match->HoldMatch(TutorialMatch::FOREVER, nullptr);
}

void TutorialDropPad::OnConditionFulfilled(TutorialCondition* met) {
    if (IsContinue(met)) {
        OnContinue();
        return;
    }
    for (short seat : {1, 2, 0}) {
        if (TutorialConditionNextPlayer(seat).CheckCondition(met)) {
            if (TutorialMatch* match = Match()) match->ViewZoo(static_cast<unsigned short>(seat), true);
            return;
        }
    }
    if (dynamic_cast<TutorialConditionDropPad*>(met)) OnDrop();
}

void TutorialDropPad::OnContinue() {
    TutorialMatch* match = Match();
    switch (++continueCount) {
        case 1:
            HideBox();
            if (match) match->ShowTruckUnload(0, FIRST_ENCLOSURE, DEMONSTRATION_SLOT);
            smallTextID = ShowFloatingText("Tutorial.13");
            break;
        case 2:
            EndEvent(smallTextID);
            ShowBox("Tutorial.14", true);
            break;
        // This case shows no page: PointsWaitEnded displays one when the 5000 ms hold ends, and
        // Continue 4 answers it.
        case 3:
            HideBox();
            EndEvent(smallTextID);
            if (match) {
                visitorPointsEventID = match->ShowKeptVisitorOverlay(0, FIRST_ENCLOSURE);
                SceneHost* host = &Host();
                match->HoldMatch(static_cast<int>(VISITOR_POINTS_MS), [host](unsigned) { PointsWaitEnded(*host); });
            }
            break;
        case 4:
            EndEvent(smallTextID);
            ShowBox("Tutorial.15", true);
            break;
        case 5:
            EndEvent(smallTextID);
            HideBox();
            smallTextID = ShowFloatingText("Tutorial.6");
            PlayOpponentsTurns();
            break;
        default: break;
    }
}

void TutorialDropPad::OnDrop() {
    switch (++dropCount) {
        case 1:
            HideBox();
            EndEvent(smallTextID);
            smallTextID = ShowFloatingText("Tutorial.16");
            break;
        // The next page comes from BabyWaitEnded after the 2500 ms hold, and its Continue press is
        // number 2.
        case 2:
            if (TutorialMatch* match = Match()) {
                SceneHost* host = &Host();
                match->HoldMatch(static_cast<int>(BIRTH_WAIT_MS), [host](unsigned) { BabyWaitEnded(*host); });
            }
            EndEvent(smallTextID);
            HideBox();
            break;
        default: break;
    }
}

// Each seat draws onto its own truck, then takes it and places its one pad, and reports the
// truck empty itself: the board plays these seats' moves back but does not end their trucks.
void TutorialDropPad::PlayOpponentsTurns() {
    // The seat changes sent below go 1, 2, 1, 2, 0, exactly as StartTutorial queued them; a
    // different order would leave the step waiting.
    SendNextPlayer(1);
    SendDraw();
    SendPadOntoTruck(1);
    SendNextPlayer(2);
    SendDraw();
    SendPadOntoTruck(2);
    SendNextPlayer(1);
    SendTakeTruck(1);
    SendTruckSlotPlaced(0, 1, 0);
    SendTruckEmpty();
    SendNextPlayer(2);
    SendTakeTruck(2);
    SendTruckSlotPlaced(0, 2, 0);
    SendTruckEmpty();
    SendNextPlayer(0);
}

// Lifts the closures of StartTutorial. The block on zoo views is left to the destructor, which
// also runs when the step is cleared unfinished.
void TutorialDropPad::OnConditionsFulfilled() {
    TutorialManager& manager = Manager();
    manager.SetAllowedAnimalPlacement(true);
    manager.SetAllowedMarketPlacement(true);
    manager.SetAllowedTruckSelect(true);
}

void TutorialDropPad::BabyWaitEnded(SceneHost& host) {
    TutorialManager* manager = TutorialManager::RunningOn(host);
    if (!manager) return;
    manager->DisplayTutorialText(Text("Tutorial.11"), true);
    // Has to follow the display call, which makes the box visible at once. At game clock 40000 the
    // page returns after 41000.
    manager->SetTutorialTextShowTime(host.GetGameClock() + BIRTH_PAGE_DELAY_MS);
}

void TutorialDropPad::PointsWaitEnded(SceneHost& host) {
    TutorialManager* manager = TutorialManager::RunningOn(host);
    if (!manager) return;
    // Another step, or none, may be running by now, so the ids are read only if the cast succeeds.
    if (auto* step = dynamic_cast<TutorialDropPad*>(manager->GetActiveTutorial())) {
        step->EndEvent(step->GetSmallTextID());
        if (TutorialMatch* match = manager->GetMatch()) match->ReleaseVisitorOverlay(step->GetVisitorPointsEventID());
    }
    manager->DisplayTutorialText(Text("Tutorial.12"), true);
}
