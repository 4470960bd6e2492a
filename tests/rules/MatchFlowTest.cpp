/*
 * Plays turns through a real GameServer and compares the resulting table data and the exact
 * sequence of messages. A scripted client sends the choices of whichever seat is to move, the
 * table client then works off its queue, and the replies end up in the scripted client's log. The
 * first tests draw from a deck stacked by hand and take trucks; the last runs a list of money
 * actions. The queue has to be drained before the data is checked, or the checks would see the old
 * state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEORandom.h"
#include "rules/QGameSetup.h"
#include "ScriptedClient.h"
#include "rules/TGMData.h"
#include "rules/TableClient.h"

namespace {

typedef std::vector<std::string> Log;

Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) { return Pad::Animal(species, gender); }

// Animal i goes into slot i. Nothing checks the length, so the list must not be longer than the
// enclosure has animal slots.
void Fill(Enclosure& enclosure, std::vector<Pad> animals) {
    for (unsigned i = 0; i < animals.size(); ++i) enclosure.animalSlots[i].SetUp(animals[i], nullptr);
}

// The real server with the table client in the board's place (client 0) and a scripted seat
// (client 1) that sends what a computer seat would send and records everything.
class MatchFlowTest : public ::testing::Test {
protected:
    MatchFlowTest() : setup(false) {
        for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
            setup.SetPlayerState(seat, seat < 3 ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
            setup.SetPlayerName(seat, "Seat" + std::to_string(seat));
        }
        // Seeded before the server is built, so that whatever it draws from this generator is the
        // same in each run.
        KEO_RandomSeed(11);
        server.reset(new GameServer(&setup));
        table.reset(new TableClient(server.get()));
        seat.reset(new ScriptedClient(server.get()));
        server->Init(3);
        // The messages of the start are worked off and then dropped from the log, so a test's
        // first TakeLog shows just what the test caused.
        Pump();
        seat->TakeLog();
    }

    ~MatchFlowTest() override {
        // Both clients were built with a plain pointer to the server, so they have to go before it
        // does.
        seat.reset();
        table.reset();
        server.reset();
    }

    // The table client handles everything queued for it, and what that causes.
    void Pump() {
        while (table->PollNextMessage()) {}
    }

    void RigDeck(const std::vector<Pad>& pads) {
        // PushFront puts a pad on top, so the list is walked from its end: with {coin, male,
        // female} the female goes on first and the coin last, and the coin is the first pad drawn.
        for (auto pad = pads.rbegin(); pad != pads.rend(); ++pad) server->GetDeck()->PushFront(*pad);
    }

    void DrawOnto(unsigned short truck) {
        seat->Send(GameMessageID::DrawPadRequest);
        seat->Send(new TGMData<unsigned short>(GameMessageID::PlacePad, truck));
        Pump();
    }

    GameData& Table() { return table->GetGameData(); }
    Player& Current() { return *Table().GetCurrentPlayer(); }

    QGameSetup setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<TableClient> table;
    std::unique_ptr<ScriptedClient> seat;
};

}  // namespace

TEST_F(MatchFlowTest, DrawAndPlace) {
    RigDeck({Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE)});
    DrawOnto(1);
    EXPECT_EQ(seat->TakeLog(), (Log{"3@1", "4@1", "27@0", "28@0"}));
    EXPECT_EQ(*Table().trucks[1].GetPad(0), Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE));
    EXPECT_EQ(*server->GetGameData()->trucks[1].GetPad(0), *Table().trucks[1].GetPad(0));
    EXPECT_EQ(Table().padsLeft, 90) << "90 dealt, one rigged on top, one drawn";
    EXPECT_EQ(Table().currentPlayer, 1);
}

TEST_F(MatchFlowTest, TakeATruckWithACoinAndABirth) {
    RigDeck(
        {Pad::Coin(), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE)});
    // Three draws, one by each seat, bring the turn back to seat 0 and leave the coin in place 0
    // and the two camels in places 1 and 2.
    DrawOnto(0);
    DrawOnto(0);
    DrawOnto(0);
    seat->TakeLog();
    ASSERT_EQ(Table().currentPlayer, 0);

    seat->Send(new TGMData<unsigned short>(GameMessageID::GetTruck, 0));
    Pump();
    EXPECT_EQ(seat->TakeLog(), (Log{"6@1", "7@0"}));
    EXPECT_EQ(Current().coins, 3);

    // The truck doesn't close up when its coin is credited, so the camels are still named by
    // places 1 and 2. They go to slots 0 and 1 of enclosure 0.
    seat->Send(new GMTruckSlotPlaced(1, 0, 0));
    seat->Send(new GMTruckSlotPlaced(2, 0, 1));
    Pump();
    // The birth is announced at once; NextPlayer waits until the young animal's place has come back.
    EXPECT_EQ(seat->TakeLog(), (Log{"8@1", "8@1", "10@0", "9@0", "26@0", "27@0", "11@0", "28@0"}));

    const Enclosure& enclosure = Table().players[0].zooData.enclosures[0];
    EXPECT_EQ(enclosure.GetAnimalCount(), 3);
    // The male and the female now compare equal to camels without a gender: the birth has taken it
    // from both.
    EXPECT_EQ(*enclosure.animalSlots[0].GetPad(), Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_EQ(*enclosure.animalSlots[1].GetPad(), Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_FALSE(Table().players[0].inRound);
    EXPECT_FALSE(Table().trucks[0].available);
    EXPECT_TRUE(Table().trucks[0].IsEmpty());
    EXPECT_EQ(Table().currentPlayer, 1);
}

TEST_F(MatchFlowTest, ATruckOfCoinsIsReportedEmptyAtOnce) {
    RigDeck({Pad::Coin(), Pad::Coin()});
    DrawOnto(2);
    DrawOnto(2);
    seat->TakeLog();
    // Seats 0 and 1 did the two draws, so seat 2 takes the truck. With nothing left to place, the
    // 9 follows the two 7s directly, without an 8 from the seat.
    seat->Send(new TGMData<unsigned short>(GameMessageID::GetTruck, 2));
    Pump();
    EXPECT_EQ(seat->TakeLog(), (Log{"6@1", "7@0", "7@0", "9@0", "26@0", "27@0", "28@0"}));
    EXPECT_EQ(Table().players[2].coins, 4);
}

TEST_F(MatchFlowTest, EachMoneyAction) {
    // One action with the position it needs and what it should lead to. arrange runs twice, on the
    // table's data and on the server's, so it must do the same each time. message makes a new
    // message, which ScriptedClient::Send deletes.
    struct Case {
        const char* name;
        std::function<void(GameData&)> arrange;
        std::function<GameMessage*()> message;
        Log sent;
        std::function<void(GameData&)> check;
    } cases[] = {
        {"expand",
         [](GameData& d) { d.players[0].coins = 4; },
         [] { return GMFactory::CreateGameMessage(GameMessageID::MoneyActionExpand); },
         {"12@1", "27@1", "28@0"},
         [](GameData& d) {
             EXPECT_EQ(d.players[0].coins, 1);
             EXPECT_TRUE(d.players[0].zooData.enclosures[3].IsActive());
         }},
        {"swap two enclosures",
         [](GameData& d) {
             Fill(d.players[0].zooData.enclosures[0], {Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_CAMEL)});
             Fill(d.players[0].zooData.enclosures[1],
                  {Animal(ANIMAL_TYPE_ZEBRA), Animal(ANIMAL_TYPE_ZEBRA), Animal(ANIMAL_TYPE_ZEBRA)});
         },
         [] { return new GMMASwap(0, 1, false, ANIMAL_TYPE_NONE); },
         {"16@1", "27@0", "28@0"},
         [](GameData& d) {
             EXPECT_EQ(d.players[0].zooData.enclosures[0].GetAnimalType(), ANIMAL_TYPE_ZEBRA);
             EXPECT_EQ(d.players[0].zooData.enclosures[0].GetAnimalCount(), 3);
             EXPECT_EQ(d.players[0].zooData.enclosures[1].GetAnimalCount(), 2);
             // A swap costs 1 of the starting 2.
             EXPECT_EQ(d.players[0].coins, 1);
         }},
        {"swap with the barn that makes a couple",
         [](GameData& d) {
             Fill(d.players[0].zooData.enclosures[2], {Animal(ANIMAL_TYPE_ZEBRA)});
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE));
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE));
         },
         [] { return new GMMASwap(2, -1, true, ANIMAL_TYPE_PANDA); },
         {"16@1", "10@0", "27@0", "11@0", "28@0"},
         [](GameData& d) {
             // The two pandas from the barn plus their young; the zebra has gone the other way.
             EXPECT_EQ(d.players[0].zooData.enclosures[2].GetAnimalCount(), 3);
             EXPECT_EQ(d.players[0].zooData.barn.pads, (std::vector<Pad>{Animal(ANIMAL_TYPE_ZEBRA)}));
         }},
        {"buy",
         [](GameData& d) { d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [] { return new GMMABuy(1, 0, 0, 2); },
         {"19@1", "27@1", "28@0"},
         [](GameData& d) {
             EXPECT_EQ(*d.players[0].zooData.enclosures[0].animalSlots[2].GetPad(), Animal(ANIMAL_TYPE_CAMEL));
             // The buyer pays 2, of which the seller gets 1: from 2 each they come to 0 and 3.
             EXPECT_EQ(d.players[0].coins, 0);
             EXPECT_EQ(d.players[1].coins, 3);
             EXPECT_EQ(d.players[1].zooData.barn.GetPadCount(), 0);
         }},
        {"release",
         [](GameData& d) {
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
             // The stall sorts behind the zebra, so it is item 1, the one released.
             d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
         },
         [] { return new GMMARelease(1); },
         {"22@1", "27@1", "28@0"},
         [](GameData& d) {
             EXPECT_EQ(d.players[0].zooData.barn.pads, (std::vector<Pad>{Animal(ANIMAL_TYPE_ZEBRA)}));
             EXPECT_EQ(d.players[0].coins, 0);
         }},
        {"move a barn animal next to its mate",
         [](GameData& d) {
             // The female is in slot 0 and her mate goes to slot 3, so a couple needn't stand in
             // neighbouring slots.
             Fill(d.players[0].zooData.enclosures[0], {Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE)});
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
         },
         [] { return new GMMAMove(GMMAMove::FromBarn(0, 0, 3)); },
         {"25@1", "27@1", "10@0", "11@0", "28@0"},
         [](GameData& d) {
             EXPECT_EQ(d.players[0].zooData.enclosures[0].GetAnimalCount(), 3);
             EXPECT_EQ(d.players[0].zooData.barn.GetPadCount(), 0);
             EXPECT_EQ(d.players[0].coins, 1);
         }},
        {"move a stall",
         [](GameData& d) {
             d.players[0].zooData.enclosures[0].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_3),
                                                                          nullptr);
         },
         [] { return new GMMAMove(GMMAMove::MarketWithinZoo(0, 1)); },
         {"25@1", "27@1", "28@0"},
         [](GameData& d) {
             EXPECT_TRUE(d.players[0].zooData.enclosures[0].MarketplaceSlotsEmpty());
             EXPECT_TRUE(d.players[0].zooData.enclosures[1].MarketplaceSlotsFull());
             EXPECT_EQ(d.players[0].coins, 1);
         }},
    };
    for (const Case& c : cases) {
        // The old clients are destroyed before the server they point to is replaced. The generator
        // is not seeded again, so no case may count on the order of the deck.
        seat.reset();
        table.reset();
        server.reset(new GameServer(&setup));
        table.reset(new TableClient(server.get()));
        seat.reset(new ScriptedClient(server.get()));
        server->Init(3);
        Pump();
        seat->TakeLog();

        // Both copies get the same position; otherwise table and server would judge the action
        // from different states.
        c.arrange(Table());
        c.arrange(server->GetRecord());
        seat->Send(c.message());
        Pump();
        EXPECT_EQ(seat->TakeLog(), c.sent) << c.name;
        c.check(Table());
        EXPECT_EQ(Table().currentPlayer, 1) << c.name;
    }
}
