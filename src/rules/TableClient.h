#ifndef TABLECLIENT_H
#define TABLECLIENT_H

#include "rules/GameData.h"
#include "rules/GameMessageHandler.h"
#include "rules/GameMessageSender.h"
#include "net/KEOLocalClient.h"
#include "rules/SeatDuties.h"

class GameMessage;
class GameServer;

// The table's side of a match without a screen: it keeps its own game data from the broadcasts
// and carries out every reply and duty of the board's client for whichever seat is on turn (the
// seat duties). It makes no choice for a seat; human seats are played by whoever sends through
// it.
class TableClient : public KEOLocalClient, private GameMessageHandler, private GameMessageSender {
public:
    explicit TableClient(GameServer* server);
    ~TableClient() override;

    // Handles at most one queued message; false when the inbox was empty.
    bool PollNextMessage();
    void HandleMsg(GameMessage* message);
    void SendMsg(unsigned id);
    // Takes the message and deletes it after sending; null is ignored.
    void SendMsg(GameMessage* message);

    GameData& GetGameData() { return gameData; }
    const GameData& GetGameData() const { return gameData; }
    const SeatDuties& GetDuties() const { return duties; }
    bool IsGameOver() const { return gameOver; }
    // The originator of the message handled last.
    int GetLastOriginator() const { return lastOriginator; }

private:
    void Transmit(GameMessage* message) override;

    void OnStartGame(const GMGameSetup& setup) override;
    void OnPadDrawn(const GMPadDrawn& drawn) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnCollectedCoin(const GameMessage&) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnChildBorn(const GMChildBorn& born) override;
    void OnChildPlaced(const GMChildPlaced& placed) override;
    void OnExpand(const GameMessage&) override;
    void OnSwap(const GMMASwap& swap) override;
    void OnBuy(const GMMABuy& buy) override;
    void OnRelease(const GMMARelease& release) override;
    void OnMove(const GMMAMove& move) override;
    void OnPlayerLeftRound(const GameMessage&) override;
    void OnNextPlayerAnnounce(const SeatMessage& message) override;
    void OnNextPlayer(const SeatMessage& message) override;
    void OnGameOver(const GameMessage&) override;
    void OnStartNextRound(const GameMessage&) override;

    GameData gameData;
    SeatDuties duties;
    bool gameOver;
    int lastOriginator;
};

#endif
