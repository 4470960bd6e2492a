/*
 * Starts the expansion by marking the action type and then sending one message, without storing
 * anything.
 */
#include "board/money/ExpandAction.h"

#include "board/money/MoneyActionFrame.h"
#include "rules/GameMessageID.h"

ExpandAction::ExpandAction(MoneyActionFrame& actionFrame) : frame(actionFrame) {}

void ExpandAction::Start() {
    frame.SetActionType(MONEY_ACTION_EXPAND);
    frame.Send(GameMessageID::MoneyActionExpand);
}
