/*
 * Runs a state machine over the broadcasts of a match and rejects one that comes out of turn. Feed
 * takes a message's number out through the handler callbacks, sends births to FeedBirth and judges
 * the rest by the current state; StartTurn picks the branch for a turn and FeedResult closes it.
 * The states share resultOriginator, newRoundAllowed and announcedSeat, which an earlier message
 * sets for a later one to be tested against. Finish belongs after the last broadcast.
 */
#include "ExchangeValidator.h"

#include <cstdio>

#include "rules/GMFactory.h"
#include "rules/GameMessage.h"
#include "rules/GameMessageID.h"

ExchangeValidator::ExchangeValidator(int tableClient, int computerClient)
    : table(tableClient),
      computer(computerClient),
      state(SETUP),
      resultOriginator(SERVER),
      newRoundAllowed(false),
      announcedSeat(-1),
      pendingBirths(0),
      turns(0),
      carried(0) {
    for (unsigned& count : moveCounts) count = 0;
}

unsigned ExchangeValidator::GetMoveCount(QAIMoveType type) const {
    return type >= QAI_MOVE_DRAW_PAD && type <= QAI_MOVE_MOVE ? moveCounts[type] : 0;
}

bool ExchangeValidator::Fail(unsigned id, int originator, const char* expected) {
    char text[200];
    std::snprintf(text, sizeof(text), "turn %u: message %u from %d where %s was due", turns, id, originator, expected);
    error = text;
    return false;
}

// Births are counted apart from the state, which stays as it is, so they can stand between the
// messages of a turn or after the game over. Each accepted ChildPlaced uses up one earlier
// ChildBorn: after two births, a third placement fails.
bool ExchangeValidator::FeedBirth(unsigned id, int originator) {
    if (originator != table || state == SETUP || state == FIRST_ANNOUNCE) return Fail(id, originator, "no birth");
    if (id == GameMessageID::ChildBorn) {
        ++pendingBirths;
        return true;
    }
    if (pendingBirths == 0) return Fail(id, originator, "no young animal (nothing was born)");
    --pendingBirths;
    return true;
}

bool ExchangeValidator::StartTurn(unsigned id, int originator) {
    if (originator != computer) return Fail(id, originator, "the computer seat's move");
    // Counted before the id is looked at, so a rejected opening message is reported with the
    // number of the turn it tried to start.
    ++turns;
    newRoundAllowed = false;
    // The default for money actions; a swap changes it below, and draws and takes set it to the
    // table when PlacePad or PlayerLeftRound comes.
    resultOriginator = computer;
    switch (id) {
        case GameMessageID::DrawPad:
            Count(QAI_MOVE_DRAW_PAD);
            state = DRAW_PLACE;
            return true;
        case GameMessageID::GetTruck:
            Count(QAI_MOVE_TAKE_TRUCK);
            state = TAKE;
            return true;
        case GameMessageID::MoneyActionExpand: Count(QAI_MOVE_EXPAND); break;
        case GameMessageID::MoneyActionSwap:
            Count(QAI_MOVE_SWAP);
            // The table ends a swap with MoneyActionSwapDone.
            resultOriginator = table;
            break;
        case GameMessageID::MoneyActionBuy: Count(QAI_MOVE_BUY); break;
        case GameMessageID::MoneyActionRelease: Count(QAI_MOVE_RELEASE); break;
        case GameMessageID::MoneyActionMove: Count(QAI_MOVE_MOVE); break;
        default: return Fail(id, originator, "a draw, a take or a money action");
    }
    state = AWAIT_RESULT;
    return true;
}

// A new round needs newRoundAllowed, which a take sets at PlayerLeftRound, so a draw or a money
// action cannot end in StartNextRound. GameOver from the server is accepted after every kind of
// turn.
bool ExchangeValidator::FeedResult(unsigned id, int originator, int value) {
    if (id == GameMessageID::NextPlayerAnnounce && originator == resultOriginator) {
        announcedSeat = value;
        state = AWAIT_NEXT_PLAYER;
        return true;
    }
    if (id == GameMessageID::StartNextRound && originator == SERVER && newRoundAllowed) {
        state = AWAIT_ROUND_OPENING;
        return true;
    }
    if (id == GameMessageID::GameOver && originator == SERVER) {
        state = OVER;
        return true;
    }
    return Fail(id, originator, "the turn's result (27, 30 or 29)");
}

bool ExchangeValidator::Feed(const GameMessage& message, int originator) {
    // Cleared first because a message without a callback here leaves carried alone and would
    // otherwise keep the previous message's number.
    carried = 0;
    GMFactory::Dispatch(message, *this);
    return Feed(message.GetID(), originator, carried);
}

bool ExchangeValidator::Feed(unsigned id, int originator, int value) {
    if (id == GameMessageID::ChildBorn || id == GameMessageID::ChildPlaced) return FeedBirth(id, originator);
    switch (state) {
        case SETUP:
            if (id != GameMessageID::StartGame || originator != SERVER) return Fail(id, originator, "the setup (1)");
            state = FIRST_ANNOUNCE;
            return true;
        case FIRST_ANNOUNCE:
            if (id != GameMessageID::NextPlayerAnnounce || originator != SERVER || value != 0)
                return Fail(id, originator, "the first announcement (27 naming seat 0)");
            announcedSeat = value;
            state = AWAIT_NEXT_PLAYER;
            return true;
        case AWAIT_NEXT_PLAYER:
            if (id != GameMessageID::NextPlayer || originator != table || value != announcedSeat)
                return Fail(id, originator, "the table's answer 28 to the announcement");
            state = TURN_START;
            return true;
        case AWAIT_ROUND_OPENING:
            // The seat is not compared here, since StartNextRound stores no announcedSeat to hold
            // it against.
            if (id != GameMessageID::NextPlayer || originator != SERVER)
                return Fail(id, originator, "the round's opening 28");
            state = TURN_START;
            return true;
        case TURN_START: return StartTurn(id, originator);
        case DRAW_PLACE:
            if (id != GameMessageID::PlacePad || originator != computer)
                return Fail(id, originator, "the drawn pad's truck (4)");
            resultOriginator = table;
            state = AWAIT_RESULT;
            return true;
        case TAKE:
            // Placements and coins leave the state at TAKE, so they can come in any number and
            // order until TruckEmpty.
            if (id == GameMessageID::TruckSlotPlaced && originator == computer) return true;
            if (id == GameMessageID::CollectedCoin && originator == table) return true;
            if (id == GameMessageID::TruckEmpty && originator == table) {
                state = TAKE_LEFT_ROUND;
                return true;
            }
            return Fail(id, originator, "a placement (8), a coin (7) or the empty truck (9)");
        case TAKE_LEFT_ROUND:
            if (id != GameMessageID::PlayerLeftRound || originator != table) return Fail(id, originator, "26");
            resultOriginator = table;
            newRoundAllowed = true;
            state = AWAIT_RESULT;
            return true;
        case AWAIT_RESULT: return FeedResult(id, originator, value);
        // Births have already been handled ahead of the switch, so what arrives here is something
        // else.
        case OVER: return Fail(id, originator, "nothing after the game over but births");
    }
    return Fail(id, originator, "nothing");
}

bool ExchangeValidator::Finish() {
    if (state != OVER) {
        error = "the match ended without a game over (29)";
        return false;
    }
    if (pendingBirths != 0) {
        error = "a young animal was born but never placed";
        return false;
    }
    return true;
}
