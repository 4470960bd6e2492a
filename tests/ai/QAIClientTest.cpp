/*
 * Hands single messages to a QAIClient and checks the game model it keeps and the messages it
 * sends when a computer seat is to move. The fixture registers a recording client and the tested
 * client with one server, then starts a three-seat game in which seat 0 is human and seats 1 and 2
 * are computers. Most tests bypass the server's queue: they arrange the client's live model,
 * handle a message and read the model back. Two tests also start a match on the server, and the
 * last one polls, so that the client's own messages make the full round trip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../rules/ScriptedClient.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEORandom.h"
#include "ai/QAIClient.h"
#include "ai/QAIStatistics.h"
#include "rules/QGameSetup.h"
#include "rules/TGMData.h"

namespace {

// Entries read like "3@1", with the message ID first. The number after the @ is not the seat: a
// decision for seat 2 is logged with @1 as well.
typedef std::vector<std::string> Log;

Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) { return Pad::Animal(species, gender); }

// The computer players' client registered with a real server beside a recording client. The
// messages are handed to the client directly, as its polls would.
class QAIClientTest : public ::testing::Test {
protected:
    // Only the client is told of the start; the server has no match until a test calls Init. The
    // start message lives on the stack, which works because handling a message does not free it.
    QAIClientTest() : setup(false), server(&setup) {
        recorder.reset(new ScriptedClient(&server));
        client.reset(new QAIClient(&server));
        GMGameSetup start;
        start.playerCount = 3;
        start.padCount = 90;
        const char* names[] = {"Owner", "Bot A", "Bot B"};
        for (int i = 0; i < 3; ++i) {
            start.names[i] = names[i];
            // Gives the values 2, 3 and 4 to seats 0, 1 and 2; the first test reads the last one
            // back as CHARACTER_SEAT_3.
            start.characters[i] = static_cast<CHARACTER>(i == 0 ? 2 : i + 2);
            start.cpu[i] = i > 0;
        }
        client->HandleNextMessage(&start);
    }

    // Releases the clients in the reverse of their creation, while the server they were built with
    // still exists.
    ~QAIClientTest() override {
        client.reset();
        recorder.reset();
    }

    // Takes ownership: the message must come from new or the factory and may not be used after the
    // call.
    void Handle(GameMessage* message) {
        client->HandleNextMessage(message);
        delete message;
    }

    // Returns the client's live model, not a copy, so a test can arrange a position through it and
    // see the effects of a message in the same object.
    GameData& Data() { return client->GetGameData(); }
    Player& Seat(int i) { return Data().players[static_cast<unsigned>(i)]; }

    QGameSetup setup;
    GameServer server;
    std::unique_ptr<ScriptedClient> recorder;
    std::unique_ptr<QAIClient> client;
};

}  // namespace

TEST_F(QAIClientTest, StartGameBuildsThePlayersAndTheDeckModel) {
    ASSERT_EQ(Data().GetPlayerCount(), 3);
    EXPECT_TRUE(Data().started);
    EXPECT_EQ(Data().padsLeft, 90);
    EXPECT_EQ(Seat(1).name, "Bot A");
    EXPECT_TRUE(Seat(1).cpu);
    EXPECT_FALSE(Seat(0).cpu);
    EXPECT_EQ(Seat(2).character, CHARACTER_SEAT_3);
    EXPECT_EQ(Seat(0).coins, 2);
    EXPECT_EQ(Seat(0).zooData.enclosures.size(), 4u);
    EXPECT_EQ(Data().trucks.size(), 3u);
    // The statistics are shared by the process, so this also expects that draws from earlier tests
    // do not linger after a start message.
    EXPECT_EQ(QAIStatistics::SharedStatistics()->GetPadCount(), 90);

    Handle(new GMPadDrawn(Pad::Coin(), 89));
    EXPECT_EQ(Data().padsLeft, 89);
    EXPECT_EQ(QAIStatistics::SharedStatistics()->GetDeckCount(Pad::Coin()), 11);
}

// A decision needs a seat that exists, is a computer and belongs to an active client. Each of the
// other cases breaks exactly one of these conditions and expects silence.
TEST_F(QAIClientTest, DecidesOnlyForActiveComputerSeats) {
    struct Case {
        const char* name;
        short seat;
        bool active;
        Log sent;
    } cases[] = {
        {"human seat", 0, true, {}},
        {"computer seat while paused", 1, false, {}},
        {"computer seat", 2, true, {"3@1", "4@1"}},
        {"seat the match lacks", 5, true, {}},
    };
    server.Init(3);
    // Drops what Init sent, so the first case starts with an empty log. The client does not poll
    // here, so its model is still the one from the fixture.
    recorder->TakeLog();
    for (const Case& c : cases) {
        client->SetActive(c.active);
        testing::internal::CaptureStdout();
        Handle(new TGMData<short>(GameMessageID::NextPlayer, c.seat));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(recorder->TakeLog(), c.sent) << c.name;
        // Seat 5 has no player in a three-seat game, so the test leaves open what the current
        // player is after it.
        if (c.seat < 3) {
            EXPECT_EQ(Data().currentPlayer, c.seat) << c.name;
        }
    }
}

// Before any draw there is no pad to place, so the truck stays empty. Placing does not use up the
// drawn pad: two placings after one draw add it twice, giving 2. Truck 7 is outside the three
// trucks and must end in a warning rather than an access.
TEST_F(QAIClientTest, PlacingWithoutADrawnPadAddsNothing) {
    Handle(new TGMData<unsigned short>(GameMessageID::PlacePad, 1));
    EXPECT_TRUE(Data().trucks[1].IsEmpty());
    Handle(new GMPadDrawn(Animal(ANIMAL_TYPE_ZEBRA), 89));
    Handle(new TGMData<unsigned short>(GameMessageID::PlacePad, 1));
    Handle(new TGMData<unsigned short>(GameMessageID::PlacePad, 1));
    EXPECT_EQ(Data().trucks[1].GetUsedPadCount(), 2) << "the drawn pad stays in place";
    testing::internal::CaptureStdout();
    Handle(new TGMData<unsigned short>(GameMessageID::PlacePad, 7));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("WARN"), std::string::npos);
}

TEST_F(QAIClientTest, TakingATruckAppliesEveryPlacementAndTheFullEnclosureCoin) {
    // The messages of a take carry no seat; they apply to the current player, so it is set first.
    Data().currentPlayer = 1;
    Enclosure& four = Seat(1).zooData.enclosures[0];
    // Fills three of the four slots, so that the camel from the truck completes the enclosure and
    // triggers its coin.
    for (int i = 0; i < 3; ++i) four.animalSlots[i].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    four.CalcPoints();
    Data().trucks[2].AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), 0);
    Data().trucks[2].AddPad(Pad::Coin(), 1);
    Data().trucks[2].AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2), 2);

    Handle(new TGMData<unsigned short>(GameMessageID::GetTruck, 2));
    EXPECT_FALSE(Data().trucks[2].available);
    Handle(GMFactory::CreateGameMessage(GameMessageID::CollectedCoin));
    // The arguments are truck slot, enclosure and slot within it, with enclosure -1 meaning the
    // barn. Truck slot 1 gets no placement, because its coin is credited by CollectedCoin. The
    // pads are looked up on the truck, which is why TruckEmpty comes only after the placements.
    Handle(new GMTruckSlotPlaced(0, 0, 3));
    Handle(new GMTruckSlotPlaced(2, -1, 0));
    EXPECT_TRUE(four.AnimalSlotsFull());
    EXPECT_TRUE(four.coinsGiven);
    // Two coins from the start, one from the truck and one for the full enclosure make 4.
    EXPECT_EQ(Seat(1).coins, 2 + 1 + 1) << "the truck's coin and the full enclosure's coin";
    EXPECT_EQ(Seat(1).zooData.barn.pads, std::vector<Pad>{Pad::Marketplace(MARKETPLACE_TYPE_2)});
    Handle(GMFactory::CreateGameMessage(GameMessageID::TruckEmpty));
    Handle(GMFactory::CreateGameMessage(GameMessageID::PlayerLeftRound));
    EXPECT_TRUE(Data().trucks[2].IsEmpty());
    EXPECT_FALSE(Seat(1).inRound);

    // The new round brings back both the seat that left and the truck it took.
    Handle(GMFactory::CreateGameMessage(GameMessageID::StartNextRound));
    EXPECT_TRUE(Seat(1).inRound);
    EXPECT_TRUE(Data().trucks[2].available);
}

TEST_F(QAIClientTest, BirthsFollowTheMessages) {
    Enclosure& six = Seat(0).zooData.enclosures[2];
    six.animalSlots[0].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), nullptr);
    six.animalSlots[1].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE), nullptr);
    Handle(new GMChildBorn(2));
    // A birth clears the gender of both parents, so the same pair no longer counts as male and
    // female.
    EXPECT_EQ(six.animalSlots[0].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_EQ(six.animalSlots[1].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    const Pad young = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE, true);
    Handle(new GMChildPlaced(young, 2, 4));
    EXPECT_EQ(*six.animalSlots[4].GetPad(), young);
    Handle(new GMChildPlaced(young, -1, 0));
    EXPECT_EQ(Seat(0).zooData.barn.pads, std::vector<Pad>{young});
    // Neither -1 nor 9 names an enclosure; the test passes if handling them simply returns.
    Handle(new GMChildBorn(-1));
    Handle(new GMChildBorn(9));
}

// All actions are paid by seat 0, which starts each case with 2 coins unless the case sets another
// amount.
TEST_F(QAIClientTest, MoneyActions) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> arrange;
        // A function rather than a finished message, because Handle deletes what it gets; the
        // message is created only when its case runs.
        std::function<GameMessage*()> message;
        std::function<void(GameData&)> check;
    } cases[] = {
        {"expand", [](GameData& d) { d.players[0].coins = 3; },
         [] { return GMFactory::CreateGameMessage(GameMessageID::MoneyActionExpand); },
         [](GameData& d) {
             EXPECT_TRUE(d.players[0].zooData.enclosures[3].IsActive());
             // Expanding costs all 3 coins the case provides.
             EXPECT_EQ(d.players[0].coins, 0);
         }},
        {"barn swap uses the first enclosure",
         [](GameData& d) {
             d.players[0].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE));
             d.players[0].zooData.enclosures[0].animalSlots[0].SetUp(Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE),
                                                                     nullptr);
             d.players[0].zooData.enclosures[1].animalSlots[0].SetUp(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE),
                                                                     nullptr);
         },
         [] { return new GMMASwap(0, 1, true, ANIMAL_TYPE_ZEBRA); },
         [](GameData& d) {
             // With the barn flag set, the second enclosure index is ignored: the zebra and the
             // panda change places, while the camel in enclosure 1 stays. The swap costs 1 of the
             // 2 coins.
             EXPECT_EQ(d.players[0].zooData.enclosures[0].GetAnimalType(), ANIMAL_TYPE_ZEBRA);
             EXPECT_EQ(d.players[0].zooData.enclosures[1].GetAnimalType(), ANIMAL_TYPE_CAMEL);
             EXPECT_EQ(d.players[0].zooData.barn.GetAnimalCount(ANIMAL_TYPE_PANDA), 1);
             EXPECT_EQ(d.players[0].coins, 1);
         }},
        {"buy from a seller the match lacks", [](GameData&) {}, [] { return new GMMABuy(7, 0, 0, 0); },
         [](GameData& d) { EXPECT_EQ(d.players[0].coins, 2); }},
        {"buy", [](GameData& d) { d.players[2].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); },
         [] { return new GMMABuy(2, 0, 1, 0); },
         [](GameData& d) {
             // Buys barn item 0 of seat 2 into slot 0 of enclosure 1. The buyer pays 2 coins, but
             // the seller gains only one, going from 2 to 3.
             EXPECT_TRUE(d.players[0].zooData.enclosures[1].MarketplaceSlotsFull());
             EXPECT_EQ(d.players[0].coins, 0);
             EXPECT_EQ(d.players[2].coins, 3);
         }},
        {"move with neither kind",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE)); },
         [] { return GMFactory::CreateGameMessage(GameMessageID::MoneyActionMove); },
         [](GameData& d) {
             // The factory's message selects no source for the move, so the pad stays in the barn
             // and no coin is charged.
             EXPECT_EQ(d.players[0].zooData.barn.GetPadCount(), 1);
             EXPECT_EQ(d.players[0].coins, 2);
         }},
        {"move from the barn",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE)); },
         [] { return new GMMAMove(GMMAMove::FromBarn(0, 2, 1)); },
         [](GameData& d) {
             EXPECT_TRUE(d.players[0].zooData.enclosures[2].animalSlots[1].IsUsed());
             EXPECT_EQ(d.players[0].coins, 1);
         }},
        {"release", [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Coin()); },
         [] { return GMFactory::CreateGameMessage(GameMessageID::MoneyActionRelease); },
         [](GameData& d) {
             // Releasing removes the barn pad and costs 2 coins.
             EXPECT_EQ(d.players[0].zooData.barn.GetPadCount(), 0);
             EXPECT_EQ(d.players[0].coins, 0);
         }},
    };
    for (const Case& c : cases) {
        // A full copy, assigned back after the check, so that no case sees the pads or coins of
        // the one before.
        GameData fresh = Data();
        c.arrange(Data());
        testing::internal::CaptureStdout();
        Handle(c.message());
        testing::internal::GetCapturedStdout();
        c.check(Data());
        Data() = fresh;
    }
}

TEST_F(QAIClientTest, OwnMessagesChangeTheModelOnlyWhenTheyComeBack) {
    // Discards the fixture's game, so that the model is built from the server's own start messages
    // in the polling loop below.
    Data() = GameData();
    server.Init(3);
    client->SetActive(true);
    // Give seat 1 a truck to take: the fallback draws while it can, so fill every truck.
    while (client->PollNextMessage()) {}
    for (Truck& truck : Data().trucks) {
        // Three pads fill a truck; with all trucks full there is nowhere to draw to, and taking
        // one is the only move left.
        for (int i = 0; i < 3; ++i) truck.AddPad(Animal(ANIMAL_TYPE_LEOPARD));
    }
    // The server keeps its own game data, so its trucks need the same pads, or the two sides would
    // disagree about what is taken.
    for (Truck& truck : server.GetGameData()->trucks) truck = Data().trucks[0];
    recorder->TakeLog();
    Handle(new TGMData<short>(GameMessageID::NextPlayer, 1));
    // One message takes the truck and three more place its leopards, one for each pad.
    EXPECT_EQ(recorder->TakeLog(), (Log{"6@1", "8@1", "8@1", "8@1"}));
    // Sending alone leaves the model untouched; the animals appear only when the polls below
    // deliver the same messages back. Applying them on sending as well would count each one twice.
    EXPECT_TRUE(Seat(1).zooData.enclosures[0].AnimalSlotsEmpty());
    while (client->PollNextMessage()) {}
    EXPECT_EQ(Seat(1).zooData.enclosures[0].GetAnimalCount(), 3);
}
