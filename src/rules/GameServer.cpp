/*
 * Runs a match as a reaction to packets: ReceivePacket rebuilds a message, HandleMsg dispatches it
 * to the handler for its kind, and the handler may change the match data, send messages on through
 * SendMsg and call PlayersTurnEnded when the action uses up the turn. What SendMsg sends is also
 * applied to the record, against which swaps are checked. Init has to come first, because messages
 * are dropped while there is no match data. Receiving and sending share lastOriginator, which
 * stamps outgoing packets with the client whose message is being handled.
 */
#include "rules/GameServer.h"

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "core/KEORandom.h"
#include "rules/QGameSetup.h"
#include "rules/TGMData.h"
#include "rules/ZooLegality.h"
#include "rules/ZooRules.h"

namespace {

// Each species in play gets 2 + 2 + 7 = 11 adult pads; the deal creates no children.
const unsigned short kAdultMales = 2;
const unsigned short kAdultFemales = 2;
const unsigned short kAdultsWithoutGender = 7;
const unsigned short kStallsPerKind = 3;
const unsigned short kCoins = 12;
// A round that ends with this many pads or more left is followed by another round.
const unsigned short kPadsForAnotherRound = 16;

}  // namespace

// The match data stays null here, and that null is how Init and HandleMsg tell that no match is
// set up.
GameServer::GameServer(QGameSetup* setup) : gameSetup(setup), deck(KEONEW Deck()), tutorialDeck(KEONEW Deck()) {}

// Has to be defined where GameData is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
GameServer::~GameServer() {}

// The result is also the highest species number dealt. Counts other than 3 and 4 get all eight
// species, so two and five players share the same set.
unsigned short GameServer::SpeciesCount(unsigned short playerCount) {
    if (playerCount == 3) return 6;
    if (playerCount == 4) return 7;
    return 8;
}

void GameServer::Init(unsigned short playerCount) {
    if (gameData) {
        KEO_LOG_ERROR("The match is already set up; Init is ignored.");
        return;
    }
    if (gameSetup) {
        gameData.reset(KEONEW GameData(*gameSetup));
        gameData->LoadData(*gameSetup);
    } else {
        KEO_LOG_ERROR("The server has no game setup: the match has no players.");
        gameData.reset(KEONEW GameData());
    }
    gameData->CreateTrucks();

    // Animals go in first, then stalls, then coins, each pad at a random place among those already
    // there. A different order would change the range of each random draw and with it the deal.
    CreateAllAnimalPads(playerCount);
    CreateMarketplacePads(playerCount);
    CreateCoins(playerCount);
    gameData->started = true;

    GMGameSetup setup;
    setup.playerCount = gameData->playerCount;
    // Bounded by the seats of the match and by the fixed arrays of the message, whichever is
    // smaller.
    for (unsigned short i = 0; i < gameData->GetPlayerCount() && i < GMGameSetup::MAX_PLAYERS; ++i) {
        const Player& player = gameData->players[i];
        setup.names[i] = player.name;
        setup.characters[i] = player.character;
        setup.cpu[i] = player.cpu;
    }
    // Taken after the three deal steps, so that the clients start from the full count: with three
    // players 66 animals, 12 stalls and 12 coins make 90.
    setup.padCount = deck->Size();
    SendMsg(&setup);

    TGMData<short> announce(GameMessageID::NextPlayerAnnounce, 0);
    SendMsg(&announce);
}

Pad GameServer::CreateAnimalPad(ANIMAL_TYPE type, ANIMAL_GENDER gender, bool child) {
    return Pad::Animal(type, gender, child);
}

void GameServer::InsertIntoDeck(const Pad& pad) {
    if (pad.IsAnimal())
        InsertAnimalPad(pad);
    else
        InsertOtherPad(pad);
}

void GameServer::InsertAnimalPad(const Pad& pad) {
    const unsigned n = deck->GetPads().size();
    if (n == 0) {
        deck->PushBack(pad);
        return;
    }
    // The place just before the last entry is never chosen and the back gets twice the weight;
    // every deal of the game has always been made this way.
    const unsigned r = static_cast<unsigned>(KEO_Random(static_cast<int>(n)));
    // With four pads in the deck, a draw of 3 appends the pad instead of inserting it at position
    // 3.
    if (r == n - 1)
        deck->PushBack(pad);
    else
        deck->InsertAt(r, pad);
}

// Uses the drawn number as the position unchanged, unlike InsertAnimalPad; merging the two would
// alter the deal.
void GameServer::InsertOtherPad(const Pad& pad) {
    const unsigned n = deck->GetPads().size();
    if (n == 0) {
        deck->PushBack(pad);
        return;
    }
    deck->InsertAt(static_cast<unsigned>(KEO_Random(static_cast<int>(n))), pad);
}

void GameServer::CreateAllAnimalPads(unsigned short playerCount) {
    const unsigned short species = SpeciesCount(playerCount);
    // The species count serves as the last enum value, which works because the species are
    // numbered from 1 without gaps. With three players the loop ends at 6, the chimpanzee, and
    // zebras and kangaroos stay out.
    for (int s = ANIMAL_TYPE_FLAMINGO; s <= species; ++s) {
        const ANIMAL_TYPE type = static_cast<ANIMAL_TYPE>(s);
        for (unsigned short i = 0; i < kAdultMales; ++i)
            InsertAnimalPad(CreateAnimalPad(type, ANIMAL_GENDER_MALE, false));
        for (unsigned short i = 0; i < kAdultFemales; ++i)
            InsertAnimalPad(CreateAnimalPad(type, ANIMAL_GENDER_FEMALE, false));
        for (unsigned short i = 0; i < kAdultsWithoutGender; ++i)
            InsertAnimalPad(CreateAnimalPad(type, ANIMAL_GENDER_NONE, false));
    }
}

// The number of players makes no difference here: four kinds with three stalls each are 12 pads.
void GameServer::CreateMarketplacePads(unsigned short) {
    for (int kind = MARKETPLACE_TYPE_1; kind <= MARKETPLACE_TYPE_4; ++kind) {
        for (unsigned short i = 0; i < kStallsPerKind; ++i)
            InsertOtherPad(Pad::Marketplace(static_cast<MARKETPLACE_TYPE>(kind)));
    }
}

void GameServer::CreateCoins(unsigned short) {
    for (unsigned short i = 0; i < kCoins; ++i) InsertOtherPad(Pad::Coin());
}

// The pads are moved rather than copied, so the deck must have been dealt before. All eight use
// species numbered 6 or lower or the first stall kind, which are dealt for any number of players.
void GameServer::CreateTutorialDeck() {
    const Pad rigged[] = {
        CreateAnimalPad(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE, false),
        CreateAnimalPad(ANIMAL_TYPE_CHIMPANZEE, ANIMAL_GENDER_NONE, false),
        CreateAnimalPad(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE, false),
        CreateAnimalPad(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_FEMALE, false),
        CreateAnimalPad(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE, false),
        CreateAnimalPad(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE, false),
        CreateAnimalPad(ANIMAL_TYPE_LEOPARD, ANIMAL_GENDER_NONE, false),
        Pad::Marketplace(MARKETPLACE_TYPE_1),
    };
    for (const Pad& pad : rigged) tutorialDeck->PushBack(deck->Remove(pad));
}

void GameServer::ReceivePacket(KEOPacket packet) {
    // Stored before the message is handled, because SendMsg stamps it on whatever the handler
    // sends in answer.
    lastOriginator = packet.GetOriginatorID();
    GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
    message->Deserialize(packet.GetData(), packet.GetSize());
    HandleMsg(message);
    // The message lives only for this call, so a handler must not keep a reference to it.
    delete message;
}

// For messages that need nothing beyond their id; the factory's fresh object is sent unfilled and
// deleted here.
void GameServer::SendMsg(unsigned id) {
    GameMessage* message = GMFactory::CreateGameMessage(id);
    SendMsg(message);
    delete message;
}

void GameServer::SendMsg(const GameMessage* message) {
    if (!message) return;
    KEOPacket packet(message->GetID(), lastOriginator);
    packet.SetPacketData(*message);
    SendPacket(packet);
    // Applying the very message that was sent keeps the record in step with the clients. A state
    // change sent by another route would be absent from it, and OnSwap would judge by an outdated
    // zoo.
    record.Apply(*message);
}

// The text in what only opens the log line, so that the warning tells which action was dropped.
bool GameServer::IsValidTruck(int truck, const char* what) const {
    if (truck >= 0 && truck < static_cast<int>(gameData->trucks.size())) return true;
    KEO_LOG_WARN("%s names truck %d, which the match does not have; the message is dropped.", what, truck);
    return false;
}

// Relies on the index OnGetTruck stored. If that names no truck, nothing is removed, and
// OnTruckEmpty still takes the player out of the round.
void GameServer::HandleTruckEmpty() {
    if (gameData->selectedTruck >= 0 && gameData->selectedTruck < static_cast<int>(gameData->trucks.size()))
        RemoveTruck(static_cast<unsigned short>(gameData->selectedTruck));
    else
        KEO_LOG_WARN("Truck emptied while no truck is taken.");
}

void GameServer::HandleMsg(GameMessage* message) {
    if (!message) return;
    if (!gameData) {
        KEO_LOG_WARN("Message %u before the match is set up; ignored.", message->GetID());
        return;
    }
    // Dispatch comes back into this object through the private GameMessageHandler base, at the
    // handler for the message's kind.
    GMFactory::Dispatch(*message, *this);
}

void GameServer::OnDrawPadRequest(const GameMessage&) {
    // The pad is remembered because the PlacePad message that follows names only a truck. The
    // count sent along is the one after drawing.
    gameData->drawnPad = deck->DrawFirst();
    GMPadDrawn drawn(gameData->drawnPad, deck->Size());
    SendMsg(&drawn);
}

// Puts the pad kept by OnDrawPadRequest on the named truck. The turn does not end here; that takes
// a message of its own.
void GameServer::OnPlacePad(const TruckMessage& message) {
    const unsigned short truck = message.value;
    if (!IsValidTruck(truck, "Placing a pad")) return;
    if (!gameData->trucks[truck].AddPad(gameData->drawnPad))
        KEO_LOG_WARN("Truck %d is full; the drawn pad is not put on it.", truck);
    SendMsg(&message);
}

void GameServer::OnEndTurn(const GameMessage&) { PlayersTurnEnded(); }

// A swap takes two messages: OnSwap passes the exchange on and leaves the turn open, and this one
// closes it.
void GameServer::OnSwapDone(const GameMessage&) { PlayersTurnEnded(); }

void GameServer::OnGetTruck(const TruckMessage& message) {
    const unsigned short truck = message.value;
    if (!IsValidTruck(truck, "Taking a truck")) return;
    // Only the choice is noted. The truck keeps its pads until OnTruckEmpty removes it through
    // this index.
    gameData->selectedTruck = static_cast<int16_t>(truck);
    SendMsg(&message);
}

void GameServer::OnCollectedCoin(const GameMessage& message) {
    if (Player* current = gameData->GetCurrentPlayer()) ++current->coins;
    SendMsg(&message);
}

void GameServer::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    gameData->selectedTruckSlot = static_cast<int16_t>(placed.truckSlotID);
    SendMsg(&placed);
}

void GameServer::OnTruckEmpty(const GameMessage& message) {
    // Fetched before the turn passes on, because PlayersTurnEnded may change who the current
    // player is.
    Player* current = gameData->GetCurrentPlayer();
    HandleTruckEmpty();
    SendMsg(&message);
    // Must be cleared before PlayersTurnEnded, since GetNextPlayer chooses by this flag and could
    // otherwise hand the turn to a player who has already left the round.
    if (current) current->inRound = false;
    SendMsg(GameMessageID::PlayerLeftRound);
    PlayersTurnEnded();
}

void GameServer::OnChildBorn(const GMChildBorn& born) { SendMsg(&born); }

void GameServer::OnChildPlaced(const GMChildPlaced& placed) { SendMsg(&placed); }

// The one move the server checks: a swap into an empty enclosure or over the slots would move a
// whole enclosure for one coin. Nothing goes out, so every copy stays as it was, and the seat is
// still on turn to choose again.
void GameServer::OnSwap(const GMMASwap& swap) {
    // Asks the record and not gameData, whose zoos do not follow what the clients place. The check
    // runs before SendMsg, so it sees the zoo as it was before the swap.
    const Player* seat = record.GetGameData().GetCurrentPlayer();
    const ZooLegality::Refusal refusal = seat ? ZooLegality::CheckSwap(*seat, swap.selectedEncID1, swap.selectedEncID2,
                                                                       swap.swapWithBarn, swap.barnAnimalType)
                                              : ZooLegality::NO_SUCH_SEAT;
    if (refusal != ZooLegality::ALLOWED) {
        KEO_LOG_WARN("Swap of enclosures %d and %d%s from client %d refused: %s; nothing is applied.",
                     swap.selectedEncID1, swap.selectedEncID2, swap.swapWithBarn ? " with the barn" : "",
                     lastOriginator, ZooLegality::Describe(refusal));
        return;
    }
    SendMsg(&swap);
}

void GameServer::OnNextPlayer(const SeatMessage& message) { SendMsg(&message); }

void GameServer::OnPlayerThinking(const GameMessage& message) { SendMsg(&message); }

void GameServer::OnExpand(const GameMessage& message) {
    // Nothing reads the server's coins; they only must not wrap.
    if (Player* current = gameData->GetCurrentPlayer())
        current->coins =
            current->coins >= ZooRules::EXPAND_COST ? static_cast<uint16_t>(current->coins - ZooRules::EXPAND_COST) : 0;
    SendMsg(&message);
    PlayersTurnEnded();
}

void GameServer::OnBuy(const GMMABuy& buy) {
    SendMsg(&buy);
    // The id in the message is the seat whose barn gives up the pad. If there is no such seat, the
    // message has still gone out and the turn still ends.
    if (Player* seller = gameData->GetPlayer(buy.playerID)) seller->zooData.barn.RemovePad(buy.barnItemID);
    PlayersTurnEnded();
}

void GameServer::OnRelease(const GMMARelease& release) {
    SendMsg(&release);
    Player* current = gameData->GetCurrentPlayer();
    // A negative id means that no barn pad is released. It has to be caught before the cast, which
    // would turn -1 into 65535.
    if (current && release.barnItemID >= 0)
        current->zooData.barn.RemovePad(static_cast<unsigned short>(release.barnItemID));
    PlayersTurnEnded();
}

void GameServer::OnMove(const GMMAMove& move) {
    // Changes nothing in gameData; the move reaches the server only through the record that
    // SendMsg updates.
    SendMsg(&move);
    PlayersTurnEnded();
}

// The truck is emptied and marked, not erased, so the indices of the other trucks keep their
// meaning for the clients.
void GameServer::RemoveTruck(unsigned short truck) {
    if (truck >= gameData->trucks.size()) return;
    gameData->trucks[truck].RemoveAllPads();
    gameData->trucks[truck].available = false;
}

// An available truck with even one pad keeps the game going after the deck has run out; empty or
// removed trucks do not.
bool GameServer::DeckAndTrucksExhausted() const {
    if (deck->Size() != 0) return false;
    for (const Truck& truck : gameData->trucks) {
        if (truck.available && !truck.IsEmpty()) return false;
    }
    return true;
}

// Exhaustion is tested first, so the game can end while players are still in the round. After
// that, an empty round leads to the end or to a new round, and otherwise the turn moves to the
// next seat.
void GameServer::PlayersTurnEnded() {
    if (DeckAndTrucksExhausted()) {
        lastOriginator = -1;
        SendMsg(GameMessageID::GameOver);
        return;
    }
    const short next = GetNextPlayer();
    if (next == -1) {
        // The messages that follow are no longer stamped with the client whose action led here.
        lastOriginator = -1;
        // With 15 pads left the game is over; with 16 another round starts.
        if (deck->Size() < kPadsForAnotherRound) {
            SendMsg(GameMessageID::GameOver);
            return;
        }
        // Comes before the messages, because the opening seat is read from currentPlayer as the
        // new round leaves it.
        gameData->StartNewRound();
        SendMsg(GameMessageID::StartNextRound);
        TGMData<short> opening(GameMessageID::NextPlayer, static_cast<short>(gameData->currentPlayer));
        SendMsg(&opening);
        return;
    }
    // Set before the announcement, so that what comes back is credited to the new seat.
    gameData->currentPlayer = static_cast<uint16_t>(next);
    TGMData<short> announce(GameMessageID::NextPlayerAnnounce, next);
    SendMsg(&announce);
}

short GameServer::GetNextPlayer() const {
    const unsigned short count = gameData->playerCount;
    const unsigned short known = static_cast<unsigned short>(gameData->players.size());
    // The smaller of the announced count and the actual list, so that no index runs past the
    // players.
    const unsigned short seats = count < known ? count : known;
    bool anyInRound = false;
    for (unsigned short i = 0; i < seats; ++i) anyInRound = anyInRound || gameData->players[i].inRound;
    if (!anyInRound) return -1;
    unsigned short candidate = gameData->currentPlayer;
    // Takes as many steps as there are seats, so the current player is looked at last and gets
    // another turn when nobody else is left. With four seats, seat 2 on turn and only 0 and 2 in
    // the round, seat 3 is skipped and 0 is returned.
    for (unsigned short step = 0; step < seats; ++step) {
        candidate = static_cast<unsigned short>((candidate + 1) % seats);
        if (gameData->players[candidate].inRound) return static_cast<short>(candidate);
    }
    return -1;
}
