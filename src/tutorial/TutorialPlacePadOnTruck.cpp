/*
 * Takes the owner from a page of text to a placed pad, then plays both opponents in one go.
 * Continue swaps the page for a hint, and the pad on the truck sets off PlayOpponentsTurns. The
 * NextPlayer conditions that follow move the view and renew or drop the hint, but send nothing,
 * because the moves have already reached the server.
 */
#include "tutorial/TutorialPlacePadOnTruck.h"

#include "core/KEOMemory.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"

namespace {

const unsigned CONTINUE_ID = 64;
// The opponents' pads go onto the first truck, whatever truck the owner was sent to.
const unsigned short OPPONENTS_TRUCK = 0;

}  // namespace

TutorialPlacePadOnTruck::TutorialPlacePadOnTruck(TutorialManager& owner, int truck)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_PAD_ON_TRUCK, "Place Pad on Truck 0"),
      truckIndex(truck),
      continueCount(0),
      smallTextID(NO_EVENT) {}

void TutorialPlacePadOnTruck::StartTutorial() {
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    AddTutorialCondition(KEONEW TutorialConditionPadOnTruck(truckIndex));
    AddTutorialCondition(KEONEW TutorialConditionNextPlayer(1));
    AddTutorialCondition(KEONEW TutorialConditionNextPlayer(2));
    AddTutorialCondition(KEONEW TutorialConditionNextPlayer(0));
    ShowBox("Tutorial.4", true);
    TutorialManager& manager = Manager();
    manager.SetAllowedTruckDrop(false);
    manager.SetAllowedMoneyAction(false);
    // Has to follow the general ban, which would close this truck again. truckIndex must not be
    // negative: the cast would turn -1 into a huge truck number.
    manager.SetAllowedTruckDrop(static_cast<unsigned>(truckIndex), true);
}

void TutorialPlacePadOnTruck::OnConditionFulfilled(TutorialCondition* met) {
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    TutorialMatch* match = Match();
    if (IsContinue(met)) {
        // Just the first press acts; a second would count to 2 and do no more than end the hint
        // above.
        if (++continueCount == 1) {
            if (match) match->ShowCardFlight(0);
            smallTextID = ShowFloatingText("Tutorial.5");
            HideBox();
        }
        return;
    }
    if (TutorialConditionPadOnTruck(truckIndex).CheckCondition(met)) {
        HideBox();
        smallTextID = ShowFloatingText("Tutorial.6");
        Manager().SetAllowedTruckDrop(true);
        PlayOpponentsTurns();
        return;
    }
    for (short seat : {1, 2}) {
        if (TutorialConditionNextPlayer(seat).CheckCondition(met)) {
            // The hint was ended at the top of this call, so it is put up anew for each opponent;
            // the owner's turn gets none.
            smallTextID = ShowFloatingText("Tutorial.6");
            if (match) match->ViewZoo(static_cast<unsigned short>(seat), true);
            return;
        }
    }
    if (TutorialConditionNextPlayer(0).CheckCondition(met) && match) match->ViewZoo(0, true);
}

// All within this call: the server's deck and trucks change at once, and the board plays the
// broadcasts back one by one behind their animations.
void TutorialPlacePadOnTruck::PlayOpponentsTurns() {
    // The turn has to pass before each draw, so that the draw belongs to the seat shown. The
    // closing message hands the turn back to seat 0, which meets the step's last condition once
    // the board plays it back.
    SendNextPlayer(1);
    SendDraw();
    SendPadOntoTruck(OPPONENTS_TRUCK);
    SendNextPlayer(2);
    SendDraw();
    SendPadOntoTruck(OPPONENTS_TRUCK);
    SendNextPlayer(0);
}

void TutorialPlacePadOnTruck::OnConditionsFulfilled() {
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    TutorialManager& manager = Manager();
    manager.SetAllowedTruckDrop(true);
    manager.SetAllowedMoneyAction(true);
}
