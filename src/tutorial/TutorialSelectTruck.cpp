/*
 * Leads from a page of text to a single permitted truck and on to a second page. Continue opens
 * the truck, taking it brings up the coin page, and another Continue completes the conditions,
 * after which OnConditionsFulfilled lifts the bans on trucks and the big button.
 */
#include "tutorial/TutorialSelectTruck.h"

#include "core/KEOMemory.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionSelectTruck.h"
#include "tutorial/TutorialManager.h"

namespace {

const unsigned CONTINUE_ID = 64;

}  // namespace

TutorialSelectTruck::TutorialSelectTruck(TutorialManager& owner, int truck)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_SELECT_TRUCK, "Select Truck 0"),
      smallTextID(NO_EVENT),
      truckIndex(truck) {}

void TutorialSelectTruck::StartTutorial() {
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    AddTutorialCondition(KEONEW TutorialConditionSelectTruck(truckIndex));
    // The same button is awaited a second time; this press answers the coin page.
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    ShowBox("Tutorial.7", true);
    TutorialManager& manager = Manager();
    manager.SetAllowedTruckSelect(false);
    manager.SetAllowedBigButton(false);
}

void TutorialSelectTruck::OnConditionFulfilled(TutorialCondition* met) {
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    TutorialManager& manager = Manager();
    if (IsContinue(met)) {
        smallTextID = ShowFloatingText("Tutorial.8");
        // The general ban must come before the single permission, or it would take it back.
        manager.ForbidEveryMove();
        manager.SetAllowedTruckSelect(static_cast<unsigned>(truckIndex), true);
        HideBox();
        return;
    }
    if (TutorialConditionSelectTruck(truckIndex).CheckCondition(met)) {
        ShowBoxWithPicture("Tutorial.9", "coin_button_norm", true);
        // Holds the page back for 2500 ms of game time, counted from the moment the truck is
        // taken.
        ShowBoxAfter(COIN_PAGE_DELAY_MS);
    }
}

void TutorialSelectTruck::OnConditionsFulfilled() {
    TutorialManager& manager = Manager();
    manager.SetAllowedTruckSelect(true);
    manager.SetAllowedBigButton(true);
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
}
