#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "AIEngineFixture.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"

using aitest::Animal;
using aitest::PutAnimals;
using aitest::PutOnTruck;

namespace {

class QAIDecisionTest : public AIEngineFixture {
protected:
    std::vector<unsigned> Decide(short seat = 0) {
        engine.Decide(seat, data);
        return server.Ids();
    }
    std::unique_ptr<GMTruckSlotPlaced> Placement(unsigned index) { return server.Message<GMTruckSlotPlaced>(index); }
};

typedef std::vector<unsigned> Ids;

}  // namespace

// The seat takes the truck that fills its six-slot enclosure: worth 7 (from 3 to 10 points), more
// than drawing (the camels it would hope for are already on the truck).
TEST_F(QAIDecisionTest, TakesTheTruckThatFillsAnEnclosure) {
    PutAnimals(data, 0, 2, ANIMAL_TYPE_CAMEL, 3);
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_CAMEL)});
    PutOnTruck(data, 1, {Animal(ANIMAL_TYPE_FLAMINGO)});
    Seat(0).coins = 0;
    EvaluateTrucks();

    ASSERT_EQ(Decide(), (Ids{GameMessageID::GetTruck, 8, 8, 8}));
    EXPECT_EQ(server.Message<TGMData<unsigned short>>(0)->value, 0);
    std::set<unsigned short> slots;
    for (unsigned i = 1; i <= 3; ++i) {
        EXPECT_EQ(Placement(i)->truckSlotID, i - 1);
        EXPECT_EQ(Placement(i)->destEncID, 2);
        slots.insert(Placement(i)->destSlotID);
    }
    EXPECT_EQ(slots, (std::set<unsigned short>{3, 4, 5})) << "the three free slots, each once";
}

// Nothing on offer is worth much: the seat draws, onto an empty truck, where the pad gives the
// others the least.
TEST_F(QAIDecisionTest, DrawsOntoAnEmptyTruckWhenNothingIsWorthTaking) {
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_FLAMINGO)});
    Seat(0).coins = 0;
    EvaluateTrucks();
    ASSERT_EQ(Decide(), (Ids{GameMessageID::DrawPadRequest, GameMessageID::PlacePad}));
    EXPECT_EQ(server.Message<TGMData<unsigned short>>(1)->value, 1);
}

// Money actions against an offer that is worth little and a deck with nothing left to hope for.
TEST_F(QAIDecisionTest, ChoosesTheMoneyActionThatPays) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> position;
        unsigned short coins;
        Ids sent;
    } cases[] = {
        {"expands with 3 coins", [](GameData&) {}, 3, {GameMessageID::MoneyActionExpand}},
        {"cannot expand with 2", [](GameData&) {}, 2, {GameMessageID::GetTruck, 8}},
        {"buys the camel that fills its enclosure",
         [](GameData& d) {
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 3);
             d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
         },
         2,
         {GameMessageID::MoneyActionBuy}},
        {"no buy into a full enclosure",
         [](GameData& d) {
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4);
             d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
         },
         2,
         {GameMessageID::GetTruck, 8}},
        {"moves the barn camel that fills its enclosure",
         [](GameData& d) {
             PutAnimals(d, 0, 1, ANIMAL_TYPE_CAMEL, 4);
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
         },
         1,
         {GameMessageID::MoneyActionMove}},
        {"swaps so the barn's camels can fill an enclosure",
         [](GameData& d) {
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 1);
             PutAnimals(d, 0, 2, ANIMAL_TYPE_FLAMINGO, 4);
             for (int i = 0; i < 5; ++i) d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
         },
         1,
         {GameMessageID::MoneyActionSwap}},
        {"releases rather than take a truck worth no more",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA)); },
         2,
         {GameMessageID::MoneyActionRelease}},
        {"cannot release with 1 coin",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA)); },
         1,
         {GameMessageID::GetTruck, 8}},
        {"no coins, no money action", [](GameData&) {}, 0, {GameMessageID::GetTruck, 8}},
    };
    aitest::ExhaustHopes(3);
    for (const Case& c : cases) {
        data = aitest::MakeGame(3);
        c.position(data);
        Seat(0).coins = c.coins;
        // A leopard worth nothing: the deck holds no leopard to join it.
        PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_LEOPARD)});
        EvaluateTrucks();
        server.received.clear();
        EXPECT_EQ(Decide(), c.sent) << c.name;
    }
}

TEST_F(QAIDecisionTest, TheMoneyActionNamesWhatItActsOn) {
    aitest::ExhaustHopes(3);
    PutAnimals(data, 0, 0, ANIMAL_TYPE_CAMEL, 3);
    Seat(1).zooData.barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO));
    Seat(1).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    ASSERT_EQ(Decide(), (Ids{GameMessageID::MoneyActionBuy}));
    std::unique_ptr<GMMABuy> buy = server.Message<GMMABuy>(0);
    EXPECT_EQ(buy->playerID, 1);
    EXPECT_EQ(buy->barnItemID, 1);
    EXPECT_EQ(buy->destEncID, 0);
    EXPECT_EQ(buy->destSlotID, 3);

    server.received.clear();
    data = aitest::MakeGame(3);
    PutAnimals(data, 0, 1, ANIMAL_TYPE_CAMEL, 4);
    Seat(0).zooData.barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO));
    Seat(0).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    Seat(0).coins = 1;
    ASSERT_EQ(Decide(), (Ids{GameMessageID::MoneyActionMove}));
    std::unique_ptr<GMMAMove> move = server.Message<GMMAMove>(0);
    EXPECT_TRUE(move->moveFromBarn);
    EXPECT_EQ(move->barnItemID, 1);
    EXPECT_EQ(move->destEncID, 1);
    EXPECT_EQ(move->destSlotID, 4);
}

// The truck was evaluated before the seat moved flamingos into its four-slot enclosure; the
// placings it sends are searched again and never name that enclosure for the camel.
TEST_F(QAIDecisionTest, PlacingsAreSearchedAfreshWhenTakingATruck) {
    aitest::ExhaustHopes(3);
    PutAnimals(data, 0, 1, ANIMAL_TYPE_ZEBRA, 5);
    PutAnimals(data, 0, 2, ANIMAL_TYPE_PANDA, 6);
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_CAMEL)});
    EvaluateTrucks();
    std::vector<QAIPadPlacing> stale;
    Record(0)->GetTruckPlacings(0, stale);
    ASSERT_EQ(stale.size(), 1u);
    ASSERT_EQ(stale[0].enclosure, 0) << "the only enclosure with room";

    PutAnimals(data, 0, 0, ANIMAL_TYPE_FLAMINGO, 1);
    Seat(0).coins = 0;
    ASSERT_EQ(Decide(), (Ids{GameMessageID::GetTruck, 8}));
    EXPECT_EQ(Placement(1)->destEncID, -1) << "the camel has no enclosure left but the barn";
}

TEST_F(QAIDecisionTest, ASeatOutOfTheRoundOrWithoutARecordSendsNothing) {
    Seat(1).inRound = false;
    EXPECT_TRUE(Decide(1).empty());
    EXPECT_TRUE(Decide(3).empty());
    EXPECT_TRUE(Decide(-1).empty());
}

// The deck is empty and the only truck holds a coin: no draw is legal and the truck has no
// placings. The seat must still end its turn, or the match would hang.
TEST_F(QAIDecisionTest, AlwaysMakesALegalMove) {
    data.padsLeft = 0;
    PutOnTruck(data, 0, {Pad::Coin()});
    EvaluateTrucks();
    EXPECT_EQ(Decide(), (Ids{GameMessageID::GetTruck}));

    server.received.clear();
    data = aitest::MakeGame(3);
    data.padsLeft = 0;
    PutOnTruck(data, 2, {Pad::Coin()});
    engine.DoEmergencyMove(Record(0), data);
    EXPECT_EQ(server.Ids(), (Ids{GameMessageID::GetTruck})) << "the emergency move itself falls back too";

    server.received.clear();
    data = aitest::MakeGame(3);
    engine.DoEmergencyMove(Record(0), data);
    EXPECT_EQ(server.Ids(), (Ids{GameMessageID::DrawPadRequest, GameMessageID::PlacePad}));
}

TEST_F(QAIDecisionTest, TheEmergencyMoveTakesTheLaterOfEqualTrucks) {
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_FLAMINGO)});
    PutOnTruck(data, 1, {Animal(ANIMAL_TYPE_CAMEL)});
    PutOnTruck(data, 2, {Pad::Coin(), Pad::Coin()});
    engine.DoEmergencyMove(Record(0), data);
    ASSERT_EQ(server.Ids(), (Ids{GameMessageID::GetTruck, 8}));
    EXPECT_EQ(server.Message<TGMData<unsigned short>>(0)->value, 1) << "the coin truck has no placings to send";
    engine.DoEmergencyMove(nullptr, data);
    EXPECT_EQ(server.received.size(), 2u);
}

// At the opening of a round the server names the seat before the table has placed the young
// animal born in the last take; the seat waits for it, or its move could name the young's slot.
TEST_F(QAIDecisionTest, TheClientDecidesOnceTheYoungIsPlaced) {
    GMGameSetup start;
    start.playerCount = 3;
    start.padCount = 90;
    for (int i = 0; i < 3; ++i) start.cpu[i] = true;
    client.HandleNextMessage(&start);
    GameData& known = client.GetGameData();
    PutAnimals(known, 0, 0, ANIMAL_TYPE_CAMEL, 1, ANIMAL_GENDER_MALE);
    PutAnimals(known, 0, 0, ANIMAL_TYPE_CAMEL, 1, ANIMAL_GENDER_FEMALE);

    GMChildBorn born(0);
    client.HandleNextMessage(&born);
    TGMData<short> opening(GameMessageID::NextPlayer, 0);
    client.HandleNextMessage(&opening);
    EXPECT_TRUE(server.received.empty());

    GMChildPlaced placed(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE, true), 0, 2);
    client.HandleNextMessage(&placed);
    EXPECT_FALSE(server.received.empty());
    EXPECT_TRUE(known.players[0].zooData.enclosures[0].animalSlots[2].IsUsed());

    server.received.clear();
    client.HandleNextMessage(&opening);
    EXPECT_FALSE(server.received.empty()) << "with nothing pending the seat decides at once";
}
