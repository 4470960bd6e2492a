#ifndef BROADCASTRECORD_H
#define BROADCASTRECORD_H

#include "rules/GameData.h"
#include "rules/GameMessageHandler.h"

class GameMessage;

// The match as every client holds it: a copy of the game data that takes each broadcast of the
// server through the same rules as the clients' copies, in the order the clients receive them,
// together with what the clients' seat duties change on their copies (the coins leave a taken
// truck, an emptied truck is off the table).
// The server keeps one so that it can refuse a move that the rules do not allow on the zoos it
// does not keep itself.
class BroadcastRecord : private GameMessageHandler {
public:
    BroadcastRecord();
    ~BroadcastRecord() override;

    // One message as it goes out to every client.
    void Apply(const GameMessage& message);

    GameData& GetGameData() { return gameData; }
    const GameData& GetGameData() const { return gameData; }

private:
    void OnStartGame(const GMGameSetup& setup) override;
    void OnPadDrawn(const GMPadDrawn& drawn) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnCollectedCoin(const GameMessage&) override;
    void OnTruckEmpty(const GameMessage&) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnChildBorn(const GMChildBorn& born) override;
    void OnChildPlaced(const GMChildPlaced& placed) override;
    void OnExpand(const GameMessage&) override;
    void OnSwap(const GMMASwap& swap) override;
    void OnBuy(const GMMABuy& buy) override;
    void OnRelease(const GMMARelease& release) override;
    void OnMove(const GMMAMove& move) override;
    void OnPlayerLeftRound(const GameMessage&) override;
    void OnNextPlayer(const SeatMessage& message) override;
    void OnStartNextRound(const GameMessage&) override;

    GameData gameData;
};

#endif
