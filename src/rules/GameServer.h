#ifndef GAMESERVER_H
#define GAMESERVER_H

#include <memory>

#include "rules/BroadcastRecord.h"
#include "rules/Deck.h"
#include "rules/GameMessageHandler.h"
#include "net/KEOPacket.h"
#include "net/KEOServer.h"
#include "rules/Pad.h"

class GameData;
class GameMessage;
class QGameSetup;

// The referee of a match: deals the deck, hands out drawn pads, keeps the trucks, the turn order
// and the rounds, and declares the end of the game. What happens inside the zoos is applied by
// the clients to their own copies; the server trusts them, apart from truck indices and swaps,
// which it checks on a record of the zoos kept from its own broadcasts.
class GameServer : public KEOServer, private GameMessageHandler {
public:
    // The setup gives the seats; it is not owned and must outlive Init.
    explicit GameServer(QGameSetup* gameSetup);
    ~GameServer() override;

    // Sets up the match and announces it (StartGame, then NextPlayerAnnounce for player 0).
    // Called once, after the clients have registered.
    void Init(unsigned short playerCount);
    void ReceivePacket(KEOPacket packet) override;
    void HandleMsg(GameMessage* message);
    void SendMsg(unsigned id);
    // The message stays with the caller.
    void SendMsg(const GameMessage* message);

    void PlayersTurnEnded();
    // The next player still in the round after the current one; -1 when nobody is in the round.
    short GetNextPlayer() const;
    void RemoveTruck(unsigned short truck);

    static Pad CreateAnimalPad(ANIMAL_TYPE type, ANIMAL_GENDER gender, bool child);
    void CreateAllAnimalPads(unsigned short playerCount);
    void CreateMarketplacePads(unsigned short playerCount);
    void CreateCoins(unsigned short playerCount);
    // Inserts one new pad at a random place by the deal's rule for its kind.
    void InsertIntoDeck(const Pad& pad);
    // Takes the tutorial's eight fixed pads out of the deck.
    void CreateTutorialDeck();

    Deck* GetDeck() { return deck.get(); }
    Deck* GetTutorialDeck() { return tutorialDeck.get(); }
    // Null before Init.
    GameData* GetGameData() { return gameData.get(); }
    // The zoos as every client holds them, from the server's own broadcasts.
    GameData& GetRecord() { return record.GetGameData(); }
    const GameData& GetRecord() const { return record.GetGameData(); }
    int GetLastOriginator() const { return lastOriginator; }

    static unsigned short SpeciesCount(unsigned short playerCount);

private:
    void InsertAnimalPad(const Pad& pad);
    void InsertOtherPad(const Pad& pad);
    bool IsValidTruck(int truck, const char* what) const;
    void OnDrawPadRequest(const GameMessage&) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnEndTurn(const GameMessage&) override;
    void OnSwapDone(const GameMessage&) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnCollectedCoin(const GameMessage& message) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnTruckEmpty(const GameMessage& message) override;
    // Births, swaps, turn answers and the thinking notice are passed on as they are.
    void OnChildBorn(const GMChildBorn& born) override;
    void OnChildPlaced(const GMChildPlaced& placed) override;
    void OnSwap(const GMMASwap& swap) override;
    void OnNextPlayer(const SeatMessage& message) override;
    void OnPlayerThinking(const GameMessage& message) override;
    void OnExpand(const GameMessage& message) override;
    void OnBuy(const GMMABuy& buy) override;
    void OnRelease(const GMMARelease& release) override;
    void OnMove(const GMMAMove& move) override;
    void HandleTruckEmpty();
    bool DeckAndTrucksExhausted() const;

    QGameSetup* gameSetup;
    std::unique_ptr<Deck> deck;
    std::unique_ptr<Deck> tutorialDeck;
    std::unique_ptr<GameData> gameData;
    BroadcastRecord record;
};

#endif
