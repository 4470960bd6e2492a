/*
 * Gathers one move in choice, either a barn animal with a destination or a stall with two
 * enclosures, and sends it as a GMMAMove once complete. Start empties the choice, SelectBarn or
 * SelectEnclosure decides which kind it is, and Execute sends it. Offers and ChoosingHint keep no
 * state of their own but derive fields and hint from the choice, so a changed choice needs
 * RefreshFields to show.
 */
#include "board/money/MoveAction.h"

#include "board/zoo/ZooFlights.h"
#include "core/KEOMemory.h"
#include "rules/GMMAMove.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/ZooLegality.h"

MoveAction::MoveAction(MoneyActionFrame& actionFrame) : frame(actionFrame) {}

bool MoveAction::AnimalMovePossible(Player* player) { return player && ZooLegality::AnimalMovePossible(*player); }

bool MoveAction::MarketMovePossible(Player* player, unsigned short enclosure) {
    return player && ZooLegality::MarketMovePossible(*player, static_cast<short>(enclosure));
}

void MoveAction::Start(Player* player) {
    frame.SetActionType(MONEY_ACTION_MOVE);
    Reset();
    frame.SetState(CLIENT_STATE_MOVE_CHOSEN);
    frame.Send(GameMessageID::MoneyActionMoveStart);
    frame.RefreshFields();
    if (AnimalMovePossible(player)) frame.ShowHint("MoneyActionExecute.Move.Info");
}

// A missing player, an empty index or a pad that is no animal returns before the choice is
// touched. Otherwise the barn animal replaces a first stall enclosure already picked.
void MoveAction::SelectBarn(unsigned short barnIndex) {
    Player* player = frame.Current();
    const Pad* pad = player ? player->zooData.barn.GetPad(barnIndex) : nullptr;
    if (!pad || pad->type != PAD_TYPE_ANIMAL) return;
    choice.moveFromBarn = true;
    choice.moveMarketWithinZoo = false;
    choice.selectedEnc1 = -1;
    choice.barnItemID = static_cast<short>(barnIndex);
    choice.destEncID = -1;
    choice.pad = *pad;
    frame.Pick().Show(*pad, player->character);
    frame.ShowHint("MoneyActionExecute.Move.DragToTarget");
    // The barn field and the stall fields go out; the enclosures light once the pad is taken up.
    frame.RefreshFields();
}

// Pressing 2 and then 4 stores 2 as source and 4 as target and asks for confirmation. Pressing 2
// again in between changes nothing, because the chosen field stays offered but fits neither
// branch.
void MoveAction::SelectEnclosure(unsigned short enclosure) {
    if (choice.moveFromBarn || !StallFieldOffered(enclosure)) return;
    if (choice.selectedEnc1 == -1) {
        choice.selectedEnc1 = static_cast<short>(enclosure);
        choice.moveMarketWithinZoo = true;
    } else if (choice.selectedEnc2 == -1 && enclosure != choice.selectedEnc1) {
        choice.selectedEnc2 = static_cast<short>(enclosure);
        frame.KillHint();
        frame.AskConfirmation("MoneyActionExecute.Move.Text");
    }
    frame.RefreshFields();
}

void MoveAction::SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
    choice.destEncID = static_cast<short>(enclosure);
    choice.destSlotID = static_cast<short>(slot);
}

// An incomplete choice returns with nothing sent and hint and fields left as they are. After
// sending, the choice is kept.
void MoveAction::Execute() {
    if (choice.moveFromBarn && choice.destEncID >= 0) {
        frame.Send(KEONEW GMMAMove(GMMAMove::FromBarn(choice.barnItemID, choice.destEncID, choice.destSlotID)));
    } else if (choice.moveMarketWithinZoo && choice.selectedEnc1 >= 0 && choice.selectedEnc2 >= 0) {
        frame.Send(KEONEW GMMAMove(GMMAMove::MarketWithinZoo(choice.selectedEnc1, choice.selectedEnc2)));
    } else {
        return;
    }
    frame.KillHint();
    frame.HideFields();
}

void MoveAction::Cancel() {
    // Needed for a stall move too, since this call also clears the action type and the hint.
    RemoveBarnPick();
    Reset();
    frame.HideFields();
    frame.SetState(CLIENT_STATE_IDLE);
    frame.Send(GameMessageID::MoneyActionMoveCancel);
}

void MoveAction::RemoveBarnPick() {
    frame.Pick().Remove();
    frame.SetActionType(MONEY_ACTION_NONE);
    frame.KillHint();
}

void MoveAction::MarketExecute(short from, short to) {
    ZooData* zoo = frame.CurrentZoo();
    WidgetZoo* page = frame.CurrentPage();
    if (zoo && page) ZooFlights::StallMove(*page, *zoo, from, to);
    Reset();
    frame.SetActionType(MONEY_ACTION_NONE);
}

// Each path sets the barn index and the slot before it uses them.
void MoveAction::Reset() {
    // With barn index 3 and slot 1 these two survive while all else returns to its default.
    // Execute reads them only after moveFromBarn and destEncID, which are cleared here.
    const short barnItem = choice.barnItemID;
    const short slot = choice.destSlotID;
    choice = Choice();
    choice.barnItemID = barnItem;
    choice.destSlotID = slot;
}

// moveFromBarn alone is not enough: RemoveBarnPick ends the action but leaves the choice as it
// was.
bool MoveAction::Waiting() const {
    return frame.GetActionType() == MONEY_ACTION_MOVE && choice.moveFromBarn &&
           frame.GetState() == CLIENT_STATE_MOVE_CHOSEN;
}

bool MoveAction::PlacePick(unsigned short enclosure) {
    const short slot = frame.PickDropSlot(enclosure, choice.pad, Waiting(), choice.destEncID);
    if (slot < 0) return false;
    // The destination has to be stored first, as Execute sends a barn move only with destEncID at
    // 0 or above.
    SetDestinationEnc(enclosure, static_cast<unsigned short>(slot));
    Execute();
    return true;
}

// Three stages: before a source is chosen, the enclosures whose stall can move; then the source
// and its possible targets; with both chosen, just those two.
bool MoveAction::StallFieldOffered(unsigned short e) const {
    Player* player = frame.Current();
    if (!player || choice.moveFromBarn) return false;
    if (choice.selectedEnc1 == -1) return MarketMovePossible(player, e);
    if (e == choice.selectedEnc1) return true;
    if (choice.selectedEnc2 != -1) return e == choice.selectedEnc2;
    // Only a free stall place: a used stall is never overwritten.
    return ZooLegality::CheckMoveMarketplace(*player, choice.selectedEnc1, static_cast<short>(e)) ==
           ZooLegality::ALLOWED;
}

MoneyActionFrame::FieldOffers MoveAction::Offers() const {
    // Once a destination is set, destEncID is no longer negative and the enclosures stop being
    // offered.
    MoneyActionFrame::FieldOffers offers;
    // As for a buy: the enclosures light once the barn animal is taken up from the pick.
    const bool pickTakenUp = choice.moveFromBarn && choice.destEncID < 0 && frame.Pick().WasDragged();
    for (unsigned short e = 0; e < MoneyActionFrame::FIELD_COUNT; ++e) {
        offers.enclosure[e] = pickTakenUp && frame.DropSlot(e, choice.pad) >= 0;
        offers.stall[e] = StallFieldOffered(e);
        // Both sides compare as int, so an unset -1 matches no field.
        offers.stallChosen[e] = e == choice.selectedEnc1 || e == choice.selectedEnc2;
    }
    offers.barn = !choice.moveFromBarn && choice.selectedEnc1 == -1 && AnimalMovePossible(frame.Current());
    return offers;
}

const char* MoveAction::ChoosingHint() const {
    if (choice.moveFromBarn || choice.selectedEnc1 != -1) return nullptr;
    return "MoneyActionExecute.Move.Info";
}
