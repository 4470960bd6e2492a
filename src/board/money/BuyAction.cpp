/*
 * Carries a buy from opening the panel to sending the message that names the pad and its
 * destination. Start clears the choice and sets the state that Waiting tests, SelectPadFromBarn
 * records a pad and puts it on the pick, and PlacePick finds a slot for the drop and sends through
 * Execute. An index of -1 in the choice means not chosen yet, and both Execute and Offers read it
 * to tell how far the buy has come.
 */
#include "board/money/BuyAction.h"

#include "board/money/MoneyBoard.h"
#include "core/KEOMemory.h"
#include "rules/GMMABuy.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"

namespace {

const unsigned PANEL_MODE = 1000;

}  // namespace

BuyAction::BuyAction(MoneyActionFrame& actionFrame) : frame(actionFrame) {}

void BuyAction::Start() {
    frame.SetActionType(MONEY_ACTION_BUY);
    choice = Choice();
    frame.SetState(CLIENT_STATE_BUY_CHOSEN);
    frame.Send(GameMessageID::MoneyActionBuyStart);
    frame.OpenMenu(ScreenId::BUY, PANEL_MODE);
}

void BuyAction::SelectPadFromBarn(unsigned short player, unsigned short barnIndex) {
    GameData& data = frame.Data();
    Player* seller = data.GetPlayer(player);
    const Pad* pad = seller ? seller->zooData.barn.GetPad(barnIndex) : nullptr;
    if (!pad) return;
    choice.playerID = static_cast<short>(player);
    choice.barnItemID = static_cast<short>(barnIndex);
    // Picking another pad forgets an earlier destination, so Execute sends nothing until the new
    // pad is dropped.
    choice.destEncID = -1;
    choice.pad = *pad;
    frame.Pick().Show(*pad, seller->character);
    frame.Board().ViewZoo(data.currentPlayer, false);
    // Nothing is lit yet: the enclosures that take the pad light once it is taken up.
    frame.RefreshFields();
}

void BuyAction::SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
    choice.destEncID = static_cast<short>(enclosure);
    choice.destSlotID = static_cast<short>(slot);
}

void BuyAction::Execute() {
    // Each tested index is set together with its partner, the player or the slot, so these two
    // checks keep every -1 out of the unsigned casts below.
    if (choice.barnItemID < 0 || choice.destEncID < 0) return;
    frame.Send(
        KEONEW GMMABuy(static_cast<unsigned short>(choice.playerID), static_cast<unsigned short>(choice.barnItemID),
                       static_cast<unsigned short>(choice.destEncID), static_cast<unsigned short>(choice.destSlotID)));
    frame.HideFields();
}

void BuyAction::RemoveBarnPick() {
    frame.Pick().Remove();
    frame.SetActionType(MONEY_ACTION_NONE);
}

void BuyAction::Cancel() {
    RemoveBarnPick();
    choice = Choice();
    frame.HideFields();
    frame.SetState(CLIENT_STATE_IDLE);
    frame.Send(GameMessageID::MoneyActionBuyCancel);
    frame.KillHint();
}

bool BuyAction::Waiting() const {
    return frame.GetActionType() == MONEY_ACTION_BUY && frame.GetState() == CLIENT_STATE_BUY_CHOSEN;
}

bool BuyAction::PlacePick(unsigned short enclosure) {
    const short slot = frame.PickDropSlot(enclosure, choice.pad, Waiting(), choice.destEncID);
    // A refused drop leaves the choice as it was, so the pad can be dropped again.
    if (slot < 0) return false;
    SetDestinationEnc(enclosure, static_cast<unsigned short>(slot));
    Execute();
    return true;
}

MoneyActionFrame::FieldOffers BuyAction::Offers() const {
    MoneyActionFrame::FieldOffers offers;
    // The fields light when the player takes the pad up from the pick, not when it is chosen.
    if (choice.barnItemID < 0 || choice.destEncID >= 0 || !frame.Pick().WasDragged()) return offers;
    // Slot 0 is a valid place, so only a negative answer leaves an enclosure dark.
    for (unsigned short e = 0; e < MoneyActionFrame::FIELD_COUNT; ++e)
        offers.enclosure[e] = frame.DropSlot(e, choice.pad) >= 0;
    return offers;
}
