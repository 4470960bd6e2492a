/*
 * Runs a guided round as a chain of conditions. StartTutorial lays the pads, registers the
 * conditions and opens the first move; OnConditionFulfilled then works out which condition was
 * met, swaps the hint and opens the next move. The opponents' moves go out in one burst when the
 * owner's pad lands, while the branches for their turns follow later, as the board plays the
 * broadcasts back. smallTextID holds the hint on screen and continueCount tells the Continue
 * presses apart.
 */
#include "tutorial/TutorialMarketplace.h"

#include "rules/Deck.h"
#include "core/KEOMemory.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"

namespace {

const unsigned DRAW_BUTTON_ID = 1;
const unsigned CONTINUE_ID = 64;
// Presses awaited after the last pad is placed. With the one after the first animal that makes
// six: OnContinue acts on counts 1 to 5, and the sixth falls to its default and leaves the ending
// to OnConditionsFulfilled.
const unsigned CLOSING_PAGES = 5;

}  // namespace

TutorialMarketplace::TutorialMarketplace(TutorialManager& owner)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_MARKETPLACE, "Marketplace"), continueCount(0), smallTextID(NO_EVENT) {}

std::vector<Pad> TutorialMarketplace::RiggedDraws() {
    return {Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE), Pad::Marketplace(MARKETPLACE_TYPE_1),
            Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_NONE)};
}

unsigned TutorialMarketplace::PadsStillToLay() const {
    // Gives 3 until StartTutorial has laid the pads and 0 from then on.
    return padsLaid ? 0 : static_cast<unsigned>(RiggedDraws().size());
}

void TutorialMarketplace::StartTutorial() {
    TutorialManager& manager = Manager();
    manager.SetPreventViewZoo(true);
    // The front pad answers the owner's draw, the next one seat 1's and the last one seat 2's, so
    // truck 2 is loaded with flamingo, stall and elephant in that order.
    LayOnPile(RiggedDraws());
    padsLaid = true;
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(DRAW_BUTTON_ID));
    AddTutorialCondition(KEONEW TutorialConditionPadOnTruck(STEP_TRUCK));
    for (short seat : {1, 2, 0}) AddTutorialCondition(KEONEW TutorialConditionNextPlayer(seat));
    AddTutorialCondition(KEONEW TutorialConditionSelectTruck(STEP_TRUCK));
    AddTutorialCondition(KEONEW TutorialConditionDropPad(0, PAD_TYPE_ANIMAL));
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    AddTutorialCondition(KEONEW TutorialConditionDropPad(1, PAD_TYPE_MARKETPLACE));
    AddTutorialCondition(KEONEW TutorialConditionDropPad(1, PAD_TYPE_ANIMAL));
    for (unsigned i = 0; i < CLOSING_PAGES; ++i) AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    HideBox();
    smallTextID = ShowFloatingText("Tutorial.20");
    manager.SetAllowedBigButton(true);
    manager.SetAllowedMoneyAction(false);
    manager.SetAllowedTruckSelect(false);
    manager.SetAllowedTruckDrop(false);
}

void TutorialMarketplace::OnConditionFulfilled(TutorialCondition* met) {
    // The hint of the finished move goes first. Resetting the id matters for branches that show no
    // hint, such as the turns of seats 1 and 2, which would otherwise keep a stale one.
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    TutorialManager& manager = Manager();
    TutorialMatch* match = Match();
    if (TutorialConditionButtonPress(DRAW_BUTTON_ID).CheckCondition(met)) {
        smallTextID = ShowFloatingText("Tutorial.21");
        // General ban first, then the exception; the other way round truck 2 would be closed
        // again.
        manager.SetAllowedTruckDrop(false);
        manager.SetAllowedTruckDrop(STEP_TRUCK, true);
        continueCount = 0;
    } else if (TutorialConditionPadOnTruck(STEP_TRUCK).CheckCondition(met)) {
        smallTextID = ShowFloatingText("Tutorial.22");
        manager.SetPreventViewZoo(false);
        // The server handles each message before the next is sent, so the order has to be turn,
        // draw, placing. Both pads are on the server's truck before the board has shown seat 1's
        // turn.
        SendNextPlayer(1);
        SendDraw();
        SendPadOntoTruck(STEP_TRUCK);
        SendNextPlayer(2);
        SendDraw();
        SendPadOntoTruck(STEP_TRUCK);
        SendNextPlayer(0);
    } else if (TutorialConditionNextPlayer(1).CheckCondition(met)) {
        if (match) match->ViewZoo(1, true);
    } else if (TutorialConditionNextPlayer(2).CheckCondition(met)) {
        if (match) match->ViewZoo(2, true);
    } else if (TutorialConditionNextPlayer(0).CheckCondition(met)) {
        if (match) match->ViewZoo(0, true);
        smallTextID = ShowFloatingText("Tutorial.23");
        manager.SetAllowedBigButton(false);
        manager.SetAllowedMoneyAction(false);
        manager.SetAllowedTruckSelect(false);
        manager.SetAllowedTruckDrop(false);
        manager.SetAllowedTruckSelect(STEP_TRUCK, true);
    } else if (TutorialConditionSelectTruck(STEP_TRUCK).CheckCondition(met)) {
        smallTextID = ShowFloatingText("Tutorial.24");
        manager.ForbidEveryMove();
        manager.SetAllowedAnimalPlacement(0, true);
    } else if (TutorialConditionDropPad(0, PAD_TYPE_ANIMAL).CheckCondition(met)) {
        ShowBox("Tutorial.25", true);
        ShowBoxAfter(FULL_ENCLOSURE_PAGE_DELAY_MS);
        manager.ForbidEveryMove();
        manager.SetAllowedMarketPlacement(1, true);
    } else if (TutorialConditionDropPad(1, PAD_TYPE_MARKETPLACE).CheckCondition(met)) {
        smallTextID = ShowFloatingText("Tutorial.26");
        manager.SetPreventViewZoo(true);
        // Both kinds of placement are closed before animals are opened for 1, so the second animal
        // cannot follow the first into 0.
        manager.SetAllowedAnimalPlacement(false);
        manager.SetAllowedMarketPlacement(false);
        manager.SetAllowedAnimalPlacement(1, true);
    } else if (TutorialConditionDropPad(1, PAD_TYPE_ANIMAL).CheckCondition(met)) {
        ShowBox("Tutorial.27", true);
        ShowBoxAfter(STALL_PAGE_DELAY_MS);
        manager.ForbidEveryMove();
    } else if (IsContinue(met)) {
        OnContinue();
    }
}

void TutorialMarketplace::OnContinue() {
    // Counted from the reset at the draw press: press 1 answers the page after the first animal,
    // press 2 the page after the second, and presses 3 to 5 turn the closing pages.
    switch (++continueCount) {
        case 1:
            HideBox();
            smallTextID = ShowFloatingText("Tutorial.28");
            break;
        case 2: ShowBox("Tutorial.29", true); break;
        case 3: ShowBoxWithPicture("Tutorial.30", "overview_rollo2", true); break;
        case 4: ShowBoxWithPicture("Tutorial.31", "overview_rollo2", true); break;
        case 5:
            ShowBox("Tutorial.32", true);
            // Stored when the last page appears, not at the final press, so leaving the game on
            // that page still keeps the tutorial switched off.
            if (QGameSetup* setup = Host().GetGameSetup()) {
                setup->SetAskTutorial(false);
                setup->SetRunTutorial(false);
                Host().SaveProfile(setup);
            }
            break;
        default: break;
    }
}

void TutorialMarketplace::OnConditionsFulfilled() {
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    TutorialManager& manager = Manager();
    manager.SetAllowedTruckDrop(true);
    manager.SetAllowedTruckSelect(true);
    // Seats 1 and 2, moved by the script until now, are entered as computer players. The quit flag
    // below is raised with or without a setup.
    if (QGameSetup* setup = Host().GetGameSetup()) {
        setup->SetPlayerState(1, PLAYERSTATE_CPU);
        setup->SetPlayerState(2, PLAYERSTATE_CPU);
    }
    Host().RaiseQuitGameFlag();
}
