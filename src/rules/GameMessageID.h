/*
 * Numbers the kinds of message exchanged in a match, running from 1 to 31 without gaps. Since the
 * number travels as the packet id, sender and receiver must use the same table, and renumbering an
 * entry changes what an existing peer understands by it.
 */
#ifndef GAMEMESSAGEID_H
#define GAMEMESSAGEID_H

// The ids of the game messages; each is also the packet id that carries the message.
namespace GameMessageID {
enum Value : unsigned {
    StartGame = 1,
    DrawPadRequest = 2,
    DrawPad = 3,
    PlacePad = 4,
    EndTurn = 5,
    GetTruck = 6,
    CollectedCoin = 7,
    TruckSlotPlaced = 8,
    TruckEmpty = 9,
    ChildBorn = 10,
    ChildPlaced = 11,
    MoneyActionExpand = 12,
    MoneyActionSwapStart = 13,
    MoneyActionSwapCancel = 14,
    MoneyActionSwapDone = 15,
    MoneyActionSwap = 16,
    MoneyActionBuyStart = 17,
    MoneyActionBuyCancel = 18,
    MoneyActionBuy = 19,
    MoneyActionReleaseStart = 20,
    MoneyActionReleaseCancel = 21,
    MoneyActionRelease = 22,
    MoneyActionMoveStart = 23,
    MoneyActionMoveCancel = 24,
    MoneyActionMove = 25,
    PlayerLeftRound = 26,
    NextPlayerAnnounce = 27,
    NextPlayer = 28,
    GameOver = 29,
    StartNextRound = 30,
    PlayerThinking = 31,
    // Repeats the highest id, so an id appended after PlayerThinking has to move this along.
    Last = PlayerThinking
};
}  // namespace GameMessageID

#endif
