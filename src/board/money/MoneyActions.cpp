/*
 * Routes the board's events to whichever money action is running. The client state decides which
 * action's offers are shown and which one a field press reaches, while the action type picks the
 * one that a closed pick cancels. All five actions work on the same frame, and the frame calls
 * back here when the barn pick is dragged or a choice changes the offers. A press is answered with
 * true when it is used up, even if it had no effect.
 */
#include "board/money/MoneyActions.h"

#include "board/layout/BoardLayout.h"
#include "board/money/BarnPickButton.h"
#include "board/money/MoneyBoard.h"
#include "rules/GameData.h"
#include "rules/ZooLegality.h"
#include "scene/SceneHost.h"

// Both callbacks capture this and reach into the frame and the actions, so they must not run
// before construction is complete, and the object has to stay at its address while they can be
// called.
MoneyActions::MoneyActions(const MoneyActionFrame::Wiring& wiring)
    : frame(
          wiring, [this] { BarnPickDragStarted(); }, [this] { UpdateFields(); }),
      expand(frame),
      swap(frame),
      buy(frame),
      release(frame),
      move(frame),
      screen(wiring.screen) {}

MoneyActions::~MoneyActions() {}

// A null player is answered with false here, so the single queries and AnyMoneyActionAvailable can
// be asked without a player too.
bool MoneyActions::ActionAvailable(Player* player, MONEY_ACTION_TYPE action) const {
    return player && ZooLegality::IsAvailable(frame.Data(), *player, action);
}

bool MoneyActions::ActionExpandAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_EXPAND); }
bool MoneyActions::ActionMoveAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_MOVE); }
bool MoneyActions::ActionSwapAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_SWAP); }
bool MoneyActions::ActionBuyAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_BUY); }
bool MoneyActions::ActionReleaseAvailable(Player* player) const {
    return ActionAvailable(player, MONEY_ACTION_RELEASE);
}

bool MoneyActions::AnyMoneyActionAvailable(Player* player) const {
    return ActionExpandAvailable(player) || ActionBuyAvailable(player) || ActionReleaseAvailable(player) ||
           ActionSwapAvailable(player) || ActionMoveAvailable(player);
}

// Availability is not checked at this point; the money action menu does so before it calls.
// MONEY_ACTION_NONE and unknown values fall through to the default and start nothing.
void MoneyActions::StartAction(MONEY_ACTION_TYPE action, Player* player) {
    switch (action) {
        case MONEY_ACTION_EXPAND: StartActionExpand(player); break;
        case MONEY_ACTION_MOVE: StartActionMove(player); break;
        case MONEY_ACTION_SWAP: StartActionSwap(player); break;
        case MONEY_ACTION_BUY: StartActionBuy(player); break;
        case MONEY_ACTION_RELEASE: StartActionRelease(player); break;
        default: break;
    }
}

// Brings back the hint that ButtonPress removed when the barn field opened the panel. A hint
// already on display is kept. State and action type must both match, so a panel closed outside a
// running move or swap shows nothing.
void MoneyActions::BarnPanelClosed() {
    if (frame.GetHintEventID() != -1) return;
    const CLIENT_STATE state = frame.GetState();
    const int type = frame.GetActionType();
    const char* hint = nullptr;
    if (state == CLIENT_STATE_MOVE_CHOSEN && type == MONEY_ACTION_MOVE) {
        hint = move.ChoosingHint();
    } else if (state == CLIENT_STATE_SWAP_CHOSEN && type == MONEY_ACTION_SWAP) {
        hint = swap.ChoosingHint();
    }
    if (hint) frame.ShowHint(hint);
}

// The zoo of the player on turn comes into view first, then its fields are refreshed, so that the
// dragged pad has its targets in front of it.
void MoneyActions::BarnPickDragStarted() {
    if (!frame.Pick().Get()) return;
    frame.Board().ViewZoo(static_cast<unsigned short>(frame.Data().currentPlayer), false);
    UpdateFields();
}

// Translates the field's id into enclosure 0 to 3: the first id plus 2 means enclosure 2. Other
// targets are ignored. The result is false whether or not the pad was placed, so it says nothing
// about success.
bool MoneyActions::BarnPickDropped(unsigned targetId) {
    if (targetId >= BoardLayout::ID_ENCLOSURE_FIELD_FIRST && targetId < BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 4)
        PlacePick(static_cast<unsigned short>(targetId - BoardLayout::ID_ENCLOSURE_FIELD_FIRST));
    return false;
}

// The move sees the drop only when the buy did not take it, so one drop cannot be placed by both.
bool MoneyActions::PlacePick(unsigned short enclosure) { return buy.PlacePick(enclosure) || move.PlacePick(enclosure); }

// True only in the four states in which a money action has been chosen and awaits its details.
// Expand is not among them, as it needs no field from here.
bool MoneyActions::OwnsFields() const {
    const CLIENT_STATE state = frame.GetState();
    return state == CLIENT_STATE_SWAP_CHOSEN || state == CLIENT_STATE_BUY_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN ||
           state == CLIENT_STATE_RELEASE_CHOSEN;
}

void MoneyActions::UpdateFields() {
    // In any other state the fields are left as they are, so a refresh cannot wipe out what is
    // shown for another purpose.
    if (!OwnsFields()) return;
    switch (frame.GetState()) {
        case CLIENT_STATE_SWAP_CHOSEN: frame.ShowFields(swap.Offers()); break;
        case CLIENT_STATE_BUY_CHOSEN: frame.ShowFields(buy.Offers()); break;
        case CLIENT_STATE_MOVE_CHOSEN: frame.ShowFields(move.Offers()); break;
        // A release is chosen in the barn panel: no field takes part.
        default: frame.ShowFields(MoneyActionFrame::FieldOffers()); break;
    }
}

bool MoneyActions::ButtonPress(unsigned id) {
    if (!OwnsFields()) {
        if (id == BarnPickButton::ID_CLOSE && frame.Pick().Get()) {
            // A pick without a running action only goes away.
            frame.Pick().Remove();
            return true;
        }
        return false;
    }
    const CLIENT_STATE state = frame.GetState();
    // Only a buy or a move has something to cancel here; in a swap or a release the press is used
    // up after the click sound.
    if (id == BarnPickButton::ID_CLOSE) {
        screen.PlaySound("SFX_04_Button_Click");
        if (frame.GetActionType() == MONEY_ACTION_BUY)
            buy.Cancel();
        else if (frame.GetActionType() == MONEY_ACTION_MOVE)
            move.Cancel();
        return true;
    }
    if (id == BoardLayout::ID_BARN_FIELD) {
        if (state == CLIENT_STATE_SWAP_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN) {
            // The hint is removed before the panel opens; BarnPanelClosed later finds none and can
            // show the fitting one again. In a buy or a release the field's press is used up
            // without opening anything.
            frame.KillHint();
            frame.OpenMenu(ScreenId::BARN, 0);
        }
        return true;
    }
    return PressField(id, state);
}

// Sends a touched field to the running action. A swap takes enclosures and stalls alike, a move
// only stalls. In a buy or a release a stall press is used up without effect, and an enclosure
// press is given back to the caller.
bool MoneyActions::PressField(unsigned id, CLIENT_STATE state) {
    const bool enclosureField =
        id >= BoardLayout::ID_ENCLOSURE_FIELD_FIRST && id < BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 4;
    const bool stallField = id >= BoardLayout::ID_STALL_FIELD_FIRST && id < BoardLayout::ID_STALL_FIELD_FIRST + 4;
    // Both kinds of field give the same 0 to 3, so the first stall id plus 1 and the first
    // enclosure id plus 1 both mean enclosure 1. The 0 for any other id is never used, because
    // both branches below require a field.
    const unsigned short e = static_cast<unsigned short>(enclosureField ? id - BoardLayout::ID_ENCLOSURE_FIELD_FIRST
                                                         : stallField   ? id - BoardLayout::ID_STALL_FIELD_FIRST
                                                                        : 0);
    if (state == CLIENT_STATE_SWAP_CHOSEN && (enclosureField || stallField)) {
        swap.SelectEnclosure(e);
        return true;
    }
    if (state == CLIENT_STATE_MOVE_CHOSEN && stallField) {
        move.SelectEnclosure(e);
        return true;
    }
    // The barn pick's pad is placed only by dropping it on a field; outside a swap a touch on an
    // enclosure field is not the action's.
    return stallField;
}
