#ifndef TABLECLIENT_H
#define TABLECLIENT_H

#include "GameData.h"
#include "KEOLocalClient.h"

class GameMessage;
class GameServer;

// The table's side of a match without a screen: it keeps its own game data from the broadcasts
// and carries out every reply and duty of the board's client for whichever seat is on turn:
// 5 after a pad went onto a truck, 7 for each coin of a taken truck, 9 once that truck is empty,
// the births (10 and 11), 15 after a swap and 28 in answer to 27. It makes no choice for a seat;
// human seats are played by whoever sends through it.
//
// The answer 28 waits until the client's own coins, truck report and births have come back from
// the server: every participant applies a message to the player on turn, and 28 changes who that
// is, so nothing of the turn may arrive behind it.
class TableClient : public KEOLocalClient {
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
    bool IsGameOver() const { return gameOver; }
    // The originator of the message handled last.
    int GetLastOriginator() const { return lastOriginator; }

private:
    void HandleStartGame(GameMessage* message);
    void HandlePadDrawn(GameMessage* message);
    void HandlePlacePad(GameMessage* message);
    void HandleGetTruck(GameMessage* message);
    void HandleTruckSlotPlaced(GameMessage* message);
    void HandleChildBorn(GameMessage* message);
    void HandleSwap(GameMessage* message);
    void HandleBuy(GameMessage* message);
    void HandleRelease(GameMessage* message);
    void HandleMove(GameMessage* message);
    // Sends 10 for a couple in the current player's enclosure unless its birth is already
    // announced: the parents keep their gender until the echo of 10 comes back.
    void AnnounceBirthIfDue(short enclosure);
    // Sends 9 once the taken truck holds nothing more to place.
    void ReportTruckEmptyIfDone();
    void AnswerAnnouncementWhenSettled();
    static bool IsSettledByEcho(unsigned id);

    GameData gameData;
    bool truckReported;
    unsigned short announcedBirths[ZooData::ENCLOSURE_COUNT];
    bool gameOver;
    int lastOriginator;
    // Own messages of the turn whose echoes are still to come.
    unsigned pendingEchoes;
    // The seat of an announcement (27) not yet answered, -1 for none.
    short announcedSeat;
};

#endif
