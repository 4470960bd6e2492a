#ifndef QAICLIENT_H
#define QAICLIENT_H

#include <memory>

#include "rules/GameData.h"
#include "rules/GameMessageHandler.h"
#include "net/KEOLocalClient.h"

class GameMessage;
class GameServer;
class QAI;

// Plays every computer seat of a match. It keeps its own game data in step with the server's
// broadcasts, its own messages included, and decides when NextPlayer names a computer seat.
class QAIClient : public KEOLocalClient, private GameMessageHandler {
public:
    explicit QAIClient(GameServer* server);
    ~QAIClient() override;

    // Takes the message and deletes it after sending; null is ignored.
    void SendMessage(GameMessage* message);
    void SendMessage(unsigned id);
    void SetActive(bool on) { active = on; }
    // Whether the computer seats may decide at all (a tutorial step switches them off).
    bool IsSwitchedOn() const { return active; }
    // The current player is a computer seat and the client may decide.
    bool IsActive();
    // Handles at most one queued message; false when the inbox was empty.
    bool PollNextMessage();
    void HandleNextMessage(GameMessage* message);

    GameServer* GetServer() const { return gameServer; }
    QAI* GetEngine() const { return engine.get(); }
    GameData& GetGameData() { return gameData; }
    const GameData& GetGameData() const { return gameData; }

private:
    void OnStartGame(const GMGameSetup& setup) override;
    void OnPadDrawn(const GMPadDrawn& drawn) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnCollectedCoin(const GameMessage&) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnTruckEmpty(const GameMessage&) override;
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
    // Decides for the seat now, or once the young animals announced so far have been placed.
    void DecideWhenSettled(short seat);

    GameServer* gameServer;
    std::unique_ptr<QAI> engine;
    GameData gameData;
    bool active;
    // Births announced (ChildBorn) whose young animal has not been placed yet (ChildPlaced). At the opening of a
    // round the server names the next seat before the table has placed the last turn's young.
    unsigned short pendingYoung;
    // The seat whose decision waits for those young animals, -1 for none.
    short deferredSeat;
};

#endif
