#ifndef GAMECLIENT_H
#define GAMECLIENT_H

#include "board/seat/ClientLink.h"
#include "board/match/MessageShow.h"
#include "scene/ClientState.h"
#include "rules/GameMessageHandler.h"
#include "rules/GameMessageSender.h"
#include "net/KEOLocalClient.h"
#include "rules/SeatDuties.h"
#include "core/TKEOPoint.h"
#include "rules/ZooRules.h"

class ClientListener;
class GameData;
class GameMessage;
class GameServer;
class SceneHost;
class UIEventManager;
class ZooPager;

// The board's side of a match: the client of every human seat, which also shows what the other
// participants do (the showing is MessageShow's). A message of another participant that has an
// animation is shown first and applied to the board's game data only once that animation has ended;
// no further message is taken meanwhile. The broadcasts are applied through the rules library and
// the replies of the seat on turn are sent by the shared seat duties, exactly as the headless table
// does, so a match on screen and a simulated one cannot disagree.
class GameClient : public KEOLocalClient, public ClientLink, private GameMessageHandler, private GameMessageSender {
public:
    // How long a young animal born right after a barn swap waits for the newcomers to fly in.
    static const int SWAP_BIRTH_DELAY_MS = 2000;

    // The board and its data must outlive the client; the client registers with the server. The
    // host runs the game state and the animations that show the messages; null: none are shown.
    GameClient(GameServer* server, ClientListener* board, GameData& data, SceneHost* host);
    // Deletes a message still pending; the event that shows it no longer reports its end here.
    ~GameClient() override;

    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    void SetState(CLIENT_STATE value) override;
    CLIENT_STATE GetState() const override { return state; }

    void SendMsg(unsigned id) override;
    void SendMsg(GameMessage* message) override;

    // Once per frame: takes at most one message when none is pending, shows it, and applies it
    // unless it waits for its animation.
    void PollNextMessage();
    // Applies the pending message, if any.
    void HandleNextMessage();
    // The end of the animation of the pending message: it is applied now in the running game;
    // in any other game state the next poll in the running game applies it.
    void AnimationEnded();

    // Shows a message of another participant: true when it waits for an animation.
    bool ShowMsg(GameMessage* message);
    void HandleMsg(GameMessage* message);

    // Sends NextPlayer for an announced next player once the own echoes of the turn are back; true
    // when it went out. The board calls it under its pacing rule.
    bool AnswerAnnouncement();
    // Forgets an announcement owed (a running tutorial step answers for itself).
    void DropAnnouncement();
    bool HasAnnouncementPending() const { return duties.GetAnnouncedSeat() >= 0; }

    bool HasPendingMessage() const { return pending != nullptr; }
    // The id of the message taken and not yet applied; 0 for none.
    unsigned GetPendingID() const;
    // The event that shows the pending message; -1 for none.
    int GetShownEventID() const { return shownEventID; }
    bool IsWaiting() const { return waiting; }
    bool IsGameOver() const { return gameOver; }
    const SeatDuties& GetDuties() const { return duties; }
    // The bar of the taken truck has closed: the truck is emptied (CLIENT_STATE_TRUCK_EMPTY) and
    // reported with TruckEmpty.
    void TruckBarClosed() override;

private:
    void Transmit(GameMessage* message) override;
    // Whether the host is in the running game: an animation that ended outside it holds its message.
    bool InRunningGame() const;
    UIEventManager* Events() const;
    // The board's zoo pages; null without a board.
    ZooPager* Pages() const;
    // Adds the event that shows a message; its end applies the message.
    void ShowWithEvent(class QUIEvent* event, int delayMs);

    void OnStartGame(const GMGameSetup& setup) override;
    void OnPadDrawn(const GMPadDrawn& drawn) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnCollectedCoin(const GameMessage&) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnTruckEmpty(const GameMessage&) override;
    // A seat that the tutorial's script moves: the script, not this client, ends its trucks.
    bool IsCurrentSeatScripted() const;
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

    ClientListener* board;
    GameData& data;
    SceneHost* host;
    MessageShow show;
    SeatDuties duties;
    CLIENT_STATE state;
    GameMessage* pending;
    bool waiting;
    // The animation of the pending message ended outside the running game.
    bool endedWhileHeld;
    bool gameOver;
    int shownEventID;
    // A birth among the newcomers of a barn swap waits until they have flown in from the barn:
    // the enclosure of such a birth until its ChildBorn is applied, then the young animal's delay
    // until its ChildPlaced is.
    short swapBirthEnclosure;
    // The enclosure of the last birth, until its young animal's place comes back.
    short birthEnclosure;
    int youngDelayMs;
};

#endif
