/*
 * Requests the next pad from the server. The tutorial gate is kept apart from the other questions:
 * Check joins both, while Send asks the gate, reports the press and only then calls
 * CheckPastTheGate. A press that draws nothing is therefore still reported.
 */
#include "board/moves/DrawMove.h"

#include "board/seat/BoardGates.h"
#include "board/layout/BoardLayout.h"
#include "board/seat/ClientLink.h"
#include "board/seat/SeatTurn.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"

DrawMove::DrawMove(const BoardGates& boardGates, const SeatTurn& seatTurn, const GameData& gameData,
                   ClientLink& gameClient)
    : gates(boardGates), seats(seatTurn), data(gameData), client(gameClient) {}

MoveRefusal DrawMove::Check() const { return gates.BigButton() ? CheckPastTheGate() : MoveRefusal::GATE_SHUT; }

MoveRefusal DrawMove::CheckPastTheGate() const {
    if (!seats.IsOwnerTurn()) return MoveRefusal::NOT_OWNERS_TURN;
    if (client.GetState() != CLIENT_STATE_IDLE) return MoveRefusal::CLIENT_STATE;
    if (data.AllTrucksFull()) return MoveRefusal::TRUCKS_FULL;
    if (data.padsLeft <= 0) return MoveRefusal::PILE_EMPTY;
    return MoveRefusal::NONE;
}

bool DrawMove::Send() {
    if (!gates.BigButton()) return false;
    // A step may move on at the press and change the gates, so the rest is asked only afterwards.
    gates.ReportButtonPress(BoardLayout::ID_BIG_BUTTON);
    if (CheckPastTheGate() != MoveRefusal::NONE) return false;
    // With the state no longer idle, a second press gets CLIENT_STATE from CheckPastTheGate while
    // the pad is still on its way.
    client.SetState(CLIENT_STATE_DRAW_REQUESTED);
    client.SendMsg(GameMessageID::DrawPadRequest);
    return true;
}
