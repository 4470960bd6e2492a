#ifndef EXCHANGEVALIDATOR_H
#define EXCHANGEVALIDATOR_H

#include <string>

#include "rules/GameMessageHandler.h"
#include "ai/QAIMove.h"

// Follows the server's broadcasts of one match and checks that every turn is one of the legal
// exchanges: a draw (DrawPad, PlacePad), a take (GetTruck, its TruckSlotPlaced and CollectedCoin
// messages, TruckEmpty, PlayerLeftRound), or one money action (MoneyActionExpand,
// MoneyActionSwap, MoneyActionBuy, MoneyActionRelease or MoneyActionMove), each followed by the
// turn's result (NextPlayerAnnounce and the table's NextPlayer, or StartNextRound and NextPlayer
// at a new round, or GameOver). The births that a placement causes (ChildBorn, then ChildPlaced)
// are settled by the table whenever they come, so they may stand anywhere after the placement.
class ExchangeValidator : private GameMessageHandler {
public:
    static const int SERVER = -1;

    ExchangeValidator(int tableClient, int computerClient);

    // The next broadcast; false, with the reason in GetError, when it does not belong there.
    bool Feed(const GameMessage& message, int originator);
    // The same by its id and the number it carries (the truck of PlacePad and GetTruck, the seat of
    // NextPlayerAnnounce and NextPlayer).
    bool Feed(unsigned id, int originator, int value);
    // The match must be over, with every birth settled.
    bool Finish();

    const std::string& GetError() const { return error; }
    bool IsOver() const { return state == OVER; }
    bool HasPendingBirths() const { return pendingBirths > 0; }
    unsigned GetMoveCount(QAIMoveType type) const;
    unsigned GetTurnCount() const { return turns; }

private:
    enum State {
        SETUP,
        FIRST_ANNOUNCE,
        AWAIT_NEXT_PLAYER,
        TURN_START,
        DRAW_PLACE,
        TAKE,
        TAKE_LEFT_ROUND,
        AWAIT_RESULT,
        AWAIT_ROUND_OPENING,
        OVER
    };

    void OnPlacePad(const TruckMessage& message) override { carried = message.value; }
    void OnGetTruck(const TruckMessage& message) override { carried = message.value; }
    void OnNextPlayerAnnounce(const SeatMessage& message) override { carried = message.value; }
    void OnNextPlayer(const SeatMessage& message) override { carried = message.value; }

    bool FeedBirth(unsigned id, int originator);
    bool StartTurn(unsigned id, int originator);
    bool FeedResult(unsigned id, int originator, int value);
    bool Fail(unsigned id, int originator, const char* expected);
    void Count(QAIMoveType type) { ++moveCounts[type]; }

    int table;
    int computer;
    State state;
    // The originator that the turn's result carries: whoever sent the message that ended it.
    int resultOriginator;
    bool newRoundAllowed;
    int announcedSeat;
    unsigned pendingBirths;
    unsigned turns;
    unsigned moveCounts[QAI_MOVE_MOVE + 1];
    std::string error;
    // The number of the message being fed.
    int carried;
};

#endif
