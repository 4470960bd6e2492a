#ifndef PADLEDGER_H
#define PADLEDGER_H

#include <string>

#include "rules/GameMessageHandler.h"

class Deck;
class GameData;
class GameMessage;

// Keeps the books on every pad of a match: what the deck was dealt, plus the young animals born,
// must always equal what stands in the deck, on the trucks and in the zoos and barns, plus the
// pads released and the coins credited.
class PadLedger : private GameMessageHandler {
public:
    PadLedger();

    // The deck as dealt.
    void Open(const Deck& deck);
    // A message about to be applied to before (the births, releases and coins it books).
    void Record(const GameMessage& message, GameData& before);
    // The empty text when the books balance.
    std::string Check(const Deck& deck, const GameData& server, const GameData& zoos) const;

private:
    void OnChildPlaced(const GMChildPlaced&) override { ++born; }
    void OnCollectedCoin(const GameMessage&) override { ++credited; }
    void OnRelease(const GMMARelease& release) override;

    struct Counts {
        Counts() : animals(0), stalls(0), coins(0) {}
        void Add(int type, int amount);
        int animals;
        int stalls;
        int coins;
    };

    Counts dealt;
    Counts released;
    int born;
    int credited;
    // The game data of the message being recorded.
    GameData* before;
};

#endif
