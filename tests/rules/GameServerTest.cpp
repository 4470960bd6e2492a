/*
 * Runs a GameServer with scripted clients and checks both what it sends and how its game data
 * changes. The fixture builds the server, joins two clients and starts the match; a test then
 * sends messages through a client and compares the log of the first one. The tests cover the deck,
 * the opening messages, drawing and placing, the end of turns, rounds and the game, and the money
 * actions. Several of them set the game data directly, to reach a position without playing up to
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/Deck.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEORandom.h"
#include "rules/QGameSetup.h"
#include "ScriptedClient.h"
#include "rules/TGMData.h"

namespace {

// An entry reads as message id, then originator: "3@1" is message 3 caused by client 1, and -1
// stands for the server itself. Clients are numbered in the order they join, so first is 0 and
// second is 1.
typedef std::vector<std::string> Log;

// With 3 players, seat 0 is human, seats 1 and 2 are CPU and the rest are off. Every seat gets a
// name, also the ones that are off.
void SeatPlayers(QGameSetup& setup, int players) {
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat)
        setup.SetPlayerState(seat,
                             seat < players ? (seat == 0 ? PLAYERSTATE_HUMAN : PLAYERSTATE_CPU) : PLAYERSTATE_OFF);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) setup.SetPlayerName(seat, "P");
}

// A server with two recording clients, set up for a number of players.
class ServerTest : public ::testing::Test {
protected:
    ServerTest() : setup(false) {}

    // The order matters: the seats are filled before the server gets the setup, the seed is set
    // before the deck is dealt so that a run can be repeated, and the clients join before Init so
    // that they see the opening.
    void Start(int players) {
        SeatPlayers(setup, players);
        KEO_RandomSeed(7);
        server.reset(new GameServer(&setup));
        first.reset(new ScriptedClient(server.get()));
        second.reset(new ScriptedClient(server.get()));
        server->Init(static_cast<unsigned short>(players));
        // Drops the opening messages, so that a test finds only what it caused itself. The log of
        // the second client is not cleared.
        first->TakeLog();
    }

    // The clients were given a pointer to the server, so they go first. Tests with a table of
    // cases also call this before a new Start; a second call does nothing, as the pointers are
    // already empty.
    void TearDown() override {
        first.reset();
        second.reset();
        server.reset();
    }

    // Refers into the current server, so a reference kept across a new Start would dangle.
    GameData& Data() { return *server->GetGameData(); }

    // Declared before the server, which holds a pointer to it, and therefore destroyed after it.
    QGameSetup setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ScriptedClient> first;
    std::unique_ptr<ScriptedClient> second;
};

// The key is type, animal, gender and marketplace, so "1/4/1/0" is a male elephant. Whether the
// animal is a child is not part of it.
std::map<std::string, int> CountKinds(const Deck& deck) {
    std::map<std::string, int> counts;
    for (const Pad& pad : deck.GetPads()) {
        std::string key = std::to_string(pad.type) + "/" + std::to_string(pad.animalType) + "/" +
                          std::to_string(pad.animalGender) + "/" + std::to_string(pad.marketplaceType);
        ++counts[key];
    }
    return counts;
}

}  // namespace

// Each species brings 11 pads: 2 male, 2 female and 7 with no gender. Markets and coins add 12
// each, so three players get 6 * 11 + 24 = 90 pads; four get 101 and five get 112.
TEST_F(ServerTest, DealsTheDeckForThreeToFivePlayers) {
    struct Case {
        int players;
        int species;
        unsigned short size;
    } cases[] = {{3, 6, 90}, {4, 7, 101}, {5, 8, 112}};
    for (const Case& c : cases) {
        TearDown();
        Start(c.players);
        const Deck& deck = *server->GetDeck();
        EXPECT_EQ(deck.Size(), c.size) << c.players;
        std::map<std::string, int> counts = CountKinds(deck);
        for (int s = 1; s <= 8; ++s) {
            // Species beyond the number in play must be missing altogether; a key that was never
            // counted reads as 0 from the map.
            const int expected = s <= c.species ? 1 : 0;
            EXPECT_EQ(counts["1/" + std::to_string(s) + "/1/0"], 2 * expected) << c.players << " species " << s;
            EXPECT_EQ(counts["1/" + std::to_string(s) + "/2/0"], 2 * expected) << c.players << " species " << s;
            EXPECT_EQ(counts["1/" + std::to_string(s) + "/0/0"], 7 * expected) << c.players << " species " << s;
        }
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(counts["2/0/0/" + std::to_string(k)], 3) << c.players;
        EXPECT_EQ(counts["3/0/0/0"], 12) << c.players;
        // The deck is full at this point, so Peek does not show its front pad.
        EXPECT_TRUE(server->GetDeck()->Peek().IsNone());
    }
}

// Builds the server by hand, because Start would throw away the opening messages that are checked
// here.
TEST_F(ServerTest, AnnouncesTheMatchWithoutOriginator) {
    SeatPlayers(setup, 4);
    server.reset(new GameServer(&setup));
    first.reset(new ScriptedClient(server.get()));
    server->Init(4);
    EXPECT_EQ(first->TakeLog(), (Log{"1@-1", "27@-1"}));
    std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(1));
    message->Deserialize(first->packets[0].GetData(), first->packets[0].GetSize());
    GMGameSetup* announced = static_cast<GMGameSetup*>(message.get());
    EXPECT_EQ(announced->playerCount, 4);
    EXPECT_EQ(announced->padCount, server->GetDeck()->Size());
    EXPECT_EQ(announced->characters[3], CHARACTER_SEAT_4);
    EXPECT_TRUE(announced->cpu[1]);
    EXPECT_FALSE(announced->cpu[0]);
    EXPECT_TRUE(Data().started);
    EXPECT_EQ(Data().trucks.size(), 4u);
}

TEST(DeckTest, InsertionRuleForEachKind) {
    QGameSetup setup(false);
    GameServer server(&setup);
    // A single run shows only one side, so the sides are collected over 40 seeds. The coin has to
    // turn up on both, while the animal has to be behind in every run.
    bool coinInFront = false;
    bool coinBehind = false;
    for (unsigned seed = 0; seed < 40; ++seed) {
        KEO_RandomSeed(seed);
        server.GetDeck()->Clear();
        server.GetDeck()->PushBack(Pad::Marketplace(MARKETPLACE_TYPE_1));
        server.InsertIntoDeck(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
        EXPECT_TRUE(server.GetDeck()->GetPads().back().IsAnimal()) << "an animal never goes before a lone pad";

        server.GetDeck()->Clear();
        server.GetDeck()->PushBack(Pad::Marketplace(MARKETPLACE_TYPE_1));
        server.InsertIntoDeck(Pad::Coin());
        (server.GetDeck()->GetPads().front().IsCoin() ? coinInFront : coinBehind) = true;
    }
    EXPECT_TRUE(coinInFront);
    EXPECT_TRUE(coinBehind);

    Deck deck;
    EXPECT_TRUE(deck.DrawFirst().IsNone());
    EXPECT_EQ(deck.Size(), 0);
    const Pad missing = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE);
    // Removing a pad that is not in the deck is no error and hands back the pad asked for, so the
    // result does not tell whether it was there.
    EXPECT_EQ(deck.Remove(missing), missing);
}

// The pads are taken out of the dealt deck and not added to it: 90 - 8 = 82. The order counts,
// since the lists are compared one by one.
TEST_F(ServerTest, TutorialDeckTakesItsEightPads) {
    Start(3);
    server->CreateTutorialDeck();
    EXPECT_EQ(server->GetDeck()->Size(), 82);
    const std::vector<Pad> expected = {
        Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE), Pad::Animal(ANIMAL_TYPE_CHIMPANZEE, ANIMAL_GENDER_NONE),
        Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE),    Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_FEMALE),
        Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE),    Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE),
        Pad::Animal(ANIMAL_TYPE_LEOPARD, ANIMAL_GENDER_NONE),  Pad::Marketplace(MARKETPLACE_TYPE_1),
    };
    EXPECT_EQ(
        std::vector<Pad>(server->GetTutorialDeck()->GetPads().begin(), server->GetTutorialDeck()->GetPads().end()),
        expected);
}

TEST_F(ServerTest, DrawAndPlaceKeepTheSendersOriginator) {
    Start(3);
    // Copied before the draw, because drawing takes the pad off the deck.
    const Pad top = server->GetDeck()->GetPads().front();
    second->Send(GameMessageID::DrawPadRequest);
    EXPECT_EQ(first->TakeLog(), (Log{"3@1"}));
    std::unique_ptr<GameMessage> drawn(GMFactory::CreateGameMessage(3));
    drawn->Deserialize(first->packets.back().GetData(), first->packets.back().GetSize());
    EXPECT_EQ(static_cast<GMPadDrawn*>(drawn.get())->pad, top);
    EXPECT_EQ(static_cast<GMPadDrawn*>(drawn.get())->padCount, 89);

    second->Send(new TGMData<unsigned short>(GameMessageID::PlacePad, 1));
    EXPECT_EQ(*Data().trucks[1].GetPad(0), top);
    first->Send(GameMessageID::EndTurn);
    // The turn message carries the number of the client that ended the turn, here 0, not that of
    // the player who comes next.
    EXPECT_EQ(first->TakeLog(), (Log{"4@1", "27@0"}));
    EXPECT_EQ(Data().currentPlayer, 1);
}

// Three players have trucks 0 to 2, so 3 is the first index outside, and 65535 is what -1 becomes
// in an unsigned short. A pad is drawn first, so that the index is what is wrong with the placing.
TEST_F(ServerTest, TruckIndicesOutsideTheMatchAreDropped) {
    Start(3);
    second->Send(GameMessageID::DrawPadRequest);
    first->TakeLog();
    // The warning is expected on standard output, so the capture has to start before the sends.
    testing::internal::CaptureStdout();
    second->Send(new TGMData<unsigned short>(GameMessageID::PlacePad, 3));
    second->Send(new TGMData<unsigned short>(GameMessageID::GetTruck, 65535));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(first->TakeLog(), Log{});
    EXPECT_NE(log.find("WARN"), std::string::npos);
    EXPECT_EQ(Data().selectedTruck, -1);
}

// The list mixes the start and cancel notices of money actions, messages that the server itself
// sends out, and the unknown id 40. Coming from a client, none of them may be passed on or move
// the game.
TEST_F(ServerTest, NoticesChangeNothingAndSendNothing) {
    Start(3);
    // A copy, not a reference, or the comparison below would hold the data against itself.
    const GameData before = Data();
    for (unsigned id : {13u, 14u, 17u, 18u, 20u, 21u, 23u, 24u, 1u, 3u, 26u, 27u, 29u, 30u, 40u}) {
        testing::internal::CaptureStdout();
        second->Send(id);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(first->TakeLog(), Log{});
    EXPECT_EQ(Data().currentPlayer, before.currentPlayer);
    EXPECT_EQ(server->GetDeck()->Size(), 90);
}

TEST_F(ServerTest, TruckEmptySendsEchoLeftRoundAndResult) {
    Start(3);
    for (int i = 0; i < 3; ++i) {
        second->Send(GameMessageID::DrawPadRequest);
        second->Send(new TGMData<unsigned short>(GameMessageID::PlacePad, 2));
    }
    second->Send(new TGMData<unsigned short>(GameMessageID::GetTruck, 2));
    first->TakeLog();
    second->Send(GameMessageID::TruckEmpty);
    // One message from the client gives three: the echo, the player leaving the round and the next
    // turn. All carry originator 1, though it is player 0 who leaves: the server goes by its
    // current player, not by the sender.
    EXPECT_EQ(first->TakeLog(), (Log{"9@1", "26@1", "27@1"}));
    EXPECT_FALSE(Data().trucks[2].available);
    EXPECT_TRUE(Data().trucks[2].IsEmpty());
    EXPECT_FALSE(Data().players[0].inRound);
    EXPECT_EQ(Data().currentPlayer, 1);
}

// The first two cases sit on either side of the limit: with everyone out of the round, 16 pads
// left start a new round and 15 end the game. An empty deck alone does not end it while an
// available truck still holds a pad.
TEST_F(ServerTest, RoundAndGameEnd) {
    struct Case {
        const char* name;
        unsigned padsLeft;
        std::vector<bool> inRound;
        bool padOnAvailableTruck;
        Log sent;
        unsigned short currentAfter;
    } cases[] = {
        {"round ends with 16 pads left", 16, {false, false, false}, false, {"30@-1", "28@-1"}, 2},
        {"round ends with 15 pads left", 15, {false, false, false}, false, {"29@-1"}, 2},
        {"empty deck, pad on an available truck", 0, {true, false, true}, true, {"27@1"}, 0},
        {"empty deck, nothing on available trucks", 0, {true, false, true}, false, {"29@-1"}, 2},
        {"turn passes on", 40, {true, true, true}, false, {"27@1"}, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        Start(3);
        // Copied out before Clear, which would otherwise leave nothing to put back. The first
        // padsLeft pads of the deck are kept in order.
        std::deque<Pad> rest(server->GetDeck()->GetPads().begin(),
                             server->GetDeck()->GetPads().begin() + static_cast<long>(c.padsLeft));
        server->GetDeck()->Clear();
        for (const Pad& pad : rest) server->GetDeck()->PushBack(pad);
        Data().currentPlayer = 2;
        for (unsigned i = 0; i < 3; ++i) {
            Data().players[i].inRound = c.inRound[i];
            // Trucks and players get the same flags, so truck 2 is available in the case that puts
            // a coin on it.
            Data().trucks[i].available = c.inRound[i];
        }
        if (c.padOnAvailableTruck) Data().trucks[2].AddPad(Pad::Coin(), 1);
        // Every case ends the turn the same way: the current player's swap is done.
        second->Send(GameMessageID::MoneyActionSwapDone);
        EXPECT_EQ(first->TakeLog(), c.sent) << c.name;
        EXPECT_EQ(Data().currentPlayer, c.currentAfter) << c.name;
        // A new round has to bring back players and trucks that the case had switched off.
        if (c.sent.front() == "30@-1") {
            EXPECT_TRUE(Data().players[0].inRound && Data().trucks[1].available) << c.name;
        }
    }
}

// The search goes upwards and wraps around: from 2 with only player 1 left, it passes 0 and stops
// at 1. The last player in the round follows himself, and -1 means that nobody is left, so the
// result has to be signed.
TEST_F(ServerTest, NextPlayerSkipsThoseOutOfTheRound) {
    Start(3);
    struct Case {
        unsigned short current;
        std::vector<bool> inRound;
        short next;
    } cases[] = {
        {1, {false, true, false}, 1}, {2, {false, true, false}, 1}, {0, {true, true, true}, 1},
        {2, {true, true, true}, 0},   {0, {true, false, false}, 0}, {1, {false, false, false}, -1},
    };
    for (const Case& c : cases) {
        Data().currentPlayer = c.current;
        for (unsigned i = 0; i < 3; ++i) Data().players[i].inRound = c.inRound[i];
        EXPECT_EQ(server->GetNextPlayer(), c.next) << "from " << c.current;
    }
}

// The swap is the exception: it sends only its echo, and the turn ends later with the message for
// a finished swap. The other four are followed by the next turn at once.
TEST_F(ServerTest, MoneyActionsEndTheTurnAfterTheirEcho) {
    // The swap is checked on the server's record of the zoos: two enclosures hold a camel each.
    const auto twoCamels = [](GameData& record) {
        // Fills slot 0 of enclosures 0 and 1 of player 0, who has the first turn; these are the
        // two enclosures the swap message names.
        for (short e = 0; e < 2; ++e)
            record.players[0].zooData.enclosures[e].animalSlots[0].SetUp(
                Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE), nullptr);
    };
    const auto nothing = [](GameData&) {};
    struct Case {
        const char* name;
        GameMessage* message;
        std::function<void(GameData&)> arrange;
        Log sent;
    } cases[] = {
        {"expand", GMFactory::CreateGameMessage(GameMessageID::MoneyActionExpand), nothing, {"12@1", "27@1"}},
        {"swap", new GMMASwap(0, 1, false, ANIMAL_TYPE_NONE), twoCamels, {"16@1"}},
        {"buy", new GMMABuy(2, 0, 0, 0), nothing, {"19@1", "27@1"}},
        {"release", GMFactory::CreateGameMessage(GameMessageID::MoneyActionRelease), nothing, {"22@1", "27@1"}},
        {"move", GMFactory::CreateGameMessage(GameMessageID::MoneyActionMove), nothing, {"25@1", "27@1"}},
    };
    for (const Case& c : cases) {
        TearDown();
        Start(3);
        // Has to come after Start, which builds a new server and with it a new record.
        c.arrange(server->GetRecord());
        second->Send(c.message);
        EXPECT_EQ(first->TakeLog(), c.sent) << c.name;
    }
}
