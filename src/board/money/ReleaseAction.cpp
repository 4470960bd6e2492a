/*
 * Holds a single barn index from the panel's choice until the confirmation is answered, with -1
 * meaning that nothing is chosen; Start, Execute and Cancel all return it to -1.
 */
#include "board/money/ReleaseAction.h"

#include "board/money/MoneyActionFrame.h"
#include "core/KEOMemory.h"
#include "rules/GMMARelease.h"
#include "rules/GameMessageID.h"

namespace {

const unsigned PANEL_MODE = 1000;

}  // namespace

ReleaseAction::ReleaseAction(MoneyActionFrame& actionFrame) : frame(actionFrame), barnItemID(-1) {}

void ReleaseAction::Start() {
    frame.SetActionType(MONEY_ACTION_RELEASE);
    barnItemID = -1;
    frame.SetState(CLIENT_STATE_RELEASE_CHOSEN);
    frame.Send(GameMessageID::MoneyActionReleaseStart);
    frame.OpenMenu(ScreenId::BARN, PANEL_MODE);
}

bool ReleaseAction::SelectPadFromBarn(unsigned short barnIndex) {
    if (barnItemID != -1) return false;
    barnItemID = static_cast<short>(barnIndex);
    frame.AskConfirmation("MoneyActionExecute.Sell.Text");
    return true;
}

void ReleaseAction::Execute() {
    frame.CloseMenu(ScreenId::BARN);
    // The panel closes even without a choice, but then nothing is sent. Clearing the index after
    // sending keeps a second call from releasing again.
    if (barnItemID < 0) return;
    frame.Send(KEONEW GMMARelease(barnItemID));
    barnItemID = -1;
}

void ReleaseAction::Cancel() {
    frame.CloseMenu(ScreenId::BARN);
    Reset();
    frame.SetState(CLIENT_STATE_IDLE);
    frame.Send(GameMessageID::MoneyActionReleaseCancel);
    frame.KillHint();
}
