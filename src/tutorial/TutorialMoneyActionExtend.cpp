/*
 * Walks the owner through one purchase and then plays a turn each for seats 1 and 2. The coin
 * button, the expand row and Continue lead up to SendNextPlayer(1); from there the chain drives
 * itself, since PlayOpponentsTurn passes the turn on and the condition this meets starts the next
 * one. The turn's return to seat 0 has no branch of its own: OnConditionsFulfilled brings the view
 * back and lifts the limits.
 */
#include "tutorial/TutorialMoneyActionExtend.h"

#include "rules/Deck.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "rules/Pad.h"
#include "rules/Player.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"

namespace {

const unsigned COIN_BUTTON_ID = 3;
const unsigned EXPAND_ROW_ID = 59;
const unsigned CONTINUE_ID = 64;

}  // namespace

TutorialMoneyActionExtend::TutorialMoneyActionExtend(TutorialManager& owner)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_MONEY_EXTEND, "Money Extend"), smallTextID(NO_EVENT) {}

std::vector<Pad> TutorialMoneyActionExtend::RiggedDraws() {
    return {Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE), Pad::Animal(ANIMAL_TYPE_KANGAROO, ANIMAL_GENDER_NONE)};
}

unsigned TutorialMoneyActionExtend::PadsStillToLay() const {
    return padsLaid ? 0 : static_cast<unsigned>(RiggedDraws().size());
}

void TutorialMoneyActionExtend::StartTutorial() {
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(COIN_BUTTON_ID));
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(EXPAND_ROW_ID));
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    for (short seat : {1, 2, 0}) AddTutorialCondition(KEONEW TutorialConditionNextPlayer(seat));
    ShowBox("Tutorial.17", false);
    SendNextPlayer(0);
    TutorialMatch* match = Match();
    GameData* data = match ? match->GetGameData() : nullptr;
    if (data) {
        // The server handles SendNextPlayer(0) at once, but the board plays the broadcast back
        // later. Setting the seat here makes GetCurrentPlayer return seat 0 already, so the coins
        // reach the right player.
        data->currentPlayer = 0;
        match->ViewZoo(0, true);
        // Only the board's copy: enough for the extra enclosure on the screen.
        if (Player* owner = data->GetCurrentPlayer()) owner->coins = static_cast<uint16_t>(owner->coins + GIFT_COINS);
    }
    LayOnPile(RiggedDraws());
    padsLaid = true;
    TutorialManager& manager = Manager();
    manager.SetAllowedBigButton(false);
    manager.SetAllowedMoneyAction(true);
    // Holds view changes back from here on; the ViewZoo calls of this step pass force and still
    // get through.
    manager.SetPreventViewZoo(true);
}

void TutorialMoneyActionExtend::OnConditionFulfilled(TutorialCondition* met) {
    TutorialManager& manager = Manager();
    if (TutorialConditionButtonPress(COIN_BUTTON_ID).CheckCondition(met)) {
        HideBox();
        smallTextID = ShowFloatingText("Tutorial.18");
        manager.SetAllowedExpandOnly(true);
    } else if (TutorialConditionButtonPress(EXPAND_ROW_ID).CheckCondition(met)) {
        EndEvent(smallTextID);
        smallTextID = NO_EVENT;
        ShowBox("Tutorial.19", true);
        ShowBoxAfter(EXPANDED_PAGE_DELAY_MS);
    } else if (TutorialConditionNextPlayer(1).CheckCondition(met)) {
        PlayOpponentsTurn(1, 2);
    } else if (TutorialConditionNextPlayer(2).CheckCondition(met)) {
        PlayOpponentsTurn(2, 0);
    } else if (IsContinue(met)) {
        EndEvent(smallTextID);
        HideBox();
        // This hint stays up through both opponents' turns, as neither NextPlayer branch ends it;
        // OnConditionsFulfilled does.
        smallTextID = ShowFloatingText("Tutorial.6");
        SendNextPlayer(1);
    }
}

// One draw onto truck 1 for the seat, then the turn goes on to the next seat.
void TutorialMoneyActionExtend::PlayOpponentsTurn(short seat, short nextSeat) {
    // Called once the board has reached the seat's turn, so view and moves keep pace: seat 1 draws
    // the zebra, seat 2 the kangaroo. Passing the turn on has to come last, because it sets off
    // the next step of the chain.
    if (TutorialMatch* match = Match()) match->ViewZoo(static_cast<unsigned short>(seat), true);
    SendDraw();
    SendPadOntoTruck(OPPONENTS_TRUCK);
    SendNextPlayer(nextSeat);
}

void TutorialMoneyActionExtend::OnConditionsFulfilled() {
    EndEvent(smallTextID);
    smallTextID = NO_EVENT;
    HideBox();
    if (TutorialMatch* match = Match()) match->ViewZoo(0, true);
    TutorialManager& manager = Manager();
    manager.SetAllowedBigButton(true);
    manager.SetAllowedMoneyAction(true);
    // Lifts the limit set at the coin press; left on, it would confine later money actions to the
    // expansion.
    manager.SetAllowedExpandOnly(false);
}
