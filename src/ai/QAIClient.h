#ifndef QAICLIENT_H
#define QAICLIENT_H

#include <memory>

#include "GameData.h"
#include "KEOLocalClient.h"

class GameMessage;
class GameServer;
class QAI;

// Plays every computer seat of a match. It keeps its own game data in step with the server's
// broadcasts, its own messages included, and decides when message 28 names a computer seat.
class QAIClient : public KEOLocalClient {
public:
    explicit QAIClient(GameServer* server);
    ~QAIClient() override;

    // Takes the message and deletes it after sending; null is ignored.
    void SendMessage(GameMessage* message);
    void SendMessage(unsigned id);
    void SetActive(bool on) { active = on; }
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
    void HandleStartGame(GameMessage* message);
    void HandleDrawPad(GameMessage* message);
    void HandlePlacePad(GameMessage* message);
    void HandleGetTruck(GameMessage* message);
    void HandleCollectedCoin();
    void HandleTruckSlotPlaced(GameMessage* message);
    void HandleTruckEmpty();
    void HandleChildBorn(GameMessage* message);
    void HandleChildPlaced(GameMessage* message);
    void HandleMoneyActionExpand();
    void HandleMoneyActionSwap(GameMessage* message);
    void HandleMoneyActionBuy(GameMessage* message);
    void HandleMoneyActionRelease(GameMessage* message);
    void HandleMoneyActionMove(GameMessage* message);
    void HandleNextPlayer(GameMessage* message);
    void HandleStartNextRound();
    // Decides for the seat now, or once the young animals announced so far have been placed.
    void DecideWhenSettled(short seat);

    GameServer* gameServer;
    std::unique_ptr<QAI> engine;
    GameData gameData;
    bool active;
    // Births announced (10) whose young animal has not been placed yet (11). At the opening of a
    // round the server names the next seat before the table has placed the last turn's young.
    unsigned short pendingYoung;
    // The seat whose decision waits for those young animals, -1 for none.
    short deferredSeat;
};

#endif
