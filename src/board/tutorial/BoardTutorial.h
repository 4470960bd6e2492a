#ifndef BOARDTUTORIAL_H
#define BOARDTUTORIAL_H

#include "tutorial/TutorialMatch.h"

class ClientLink;
class ClientListener;
class GameServer;
class QAIClient;
class SceneHost;
class UIEventManager;

// The board as the tutorial's steps see it: the match they rig and the seats they move, and the
// animations they show in the host's events (none without them). The board, its match and the host
// must outlive it.
class BoardTutorial : public TutorialMatch {
public:
    BoardTutorial(ClientListener& board, GameData& data, GameServer& server, QAIClient& computerSeats,
                  ClientLink& client, SceneHost& host);

    GameData* GetGameData() override;
    Deck* GetServerDeck() override;
    void SetTutorialPadsAside() override;
    void SendAsScriptedSeat(GameMessage* message) override;
    void SendAsScriptedSeat(unsigned messageId) override;
    void ViewZoo(unsigned short seat, bool force) override;
    void UpdateGameUI() override;
    void LetOwnerDraw() override;
    int ShowCardFlight(unsigned short truck) override;
    int ShowTruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot) override;
    int ShowKeptVisitorOverlay(unsigned short seat, short enclosure) override;
    void ReleaseVisitorOverlay(int eventId) override;
    int HoldMatch(int ms, QUIEvent::EndedCallback ended) override;

private:
    // Adds the event; its id, or -1 (the event deleted) without a manager.
    int Add(QUIEvent* event);

    ClientListener& board;
    GameData& data;
    GameServer& server;
    QAIClient& computerSeats;
    ClientLink& client;
    SceneHost& host;
    UIEventManager* events;
};

#endif
