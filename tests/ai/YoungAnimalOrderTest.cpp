#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../rules/ScriptedClient.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEOLogger.h"
#include "core/KEORandom.h"
#include "ai/QAIClient.h"
#include "rules/QGameSetup.h"
#include "rules/TGMData.h"
#include "rules/TableClient.h"
#include "rules/ZooRules.h"

namespace {

Pad Camel(ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) { return Pad::Animal(ANIMAL_TYPE_CAMEL, gender); }

// The real server with the table client doing the seat's duties (client 0), a scripted seat that
// sends the placements (client 1) and the computer players' client keeping its own copy without
// deciding (client 2). Each client takes its messages when the test says so, as the board's
// client takes one per frame while the seat goes on placing.
class YoungAnimalOrderTest : public ::testing::Test {
protected:
    YoungAnimalOrderTest() : setup(false) {
        oldFilter = KEOLogger::logFilter;
        KEOLogger::logFilter = "\x01";
        for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat)
            setup.SetPlayerState(seat, seat < 3 ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
        KEO_RandomSeed(5);
        server.reset(new GameServer(&setup));
        table.reset(new TableClient(server.get()));
        seat.reset(new ScriptedClient(server.get()));
        computer.reset(new QAIClient(server.get()));
        computer->SetActive(false);
        server->Init(3);
        PumpAll();
    }

    ~YoungAnimalOrderTest() override {
        computer.reset();
        seat.reset();
        table.reset();
        server.reset();
        KEOLogger::logFilter = oldFilter;
    }

    void PumpAll() {
        bool moved = true;
        while (moved) {
            moved = table->PollNextMessage();
            moved = computer->PollNextMessage() || moved;
        }
    }

    // The table takes messages until it has sent one with that id.
    void TableUntilItSends(unsigned id) {
        seat->TakeLog();
        const std::string sent = std::to_string(id) + "@" + std::to_string(table->GetClientID());
        for (int polls = 0; polls < 50 && table->PollNextMessage(); ++polls) {
            for (const std::string& entry : seat->TakeLog())
                if (entry == sent) return;
        }
        FAIL() << "the table never sent " << id;
    }

    // The seat on turn takes truck 0, loaded with these pads, in every copy alike.
    void LoadAndTakeTruck0(const std::vector<Pad>& pads) {
        for (GameData* data : {&table->GetGameData(), &computer->GetGameData(), server->GetGameData()}) {
            for (unsigned short slot = 0; slot < pads.size(); ++slot) data->trucks[0].AddPad(pads[slot], slot);
        }
        seat->Send(new TGMData<unsigned short>(GameMessageID::GetTruck, 0));
    }

    // The seat on turn when the fixture starts; it takes the truck.
    Player& TableSeat() { return table->GetGameData().players[0]; }
    Player& ComputerSeat() { return computer->GetGameData().players[0]; }

    std::string oldFilter;
    QGameSetup setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<TableClient> table;
    std::unique_ptr<ScriptedClient> seat;
    std::unique_ptr<QAIClient> computer;
};

}  // namespace

// The seat places its last pad into the one free slot while the table still has the birth of the
// couple before it to handle: the young animal's place, chosen then, is that same slot. Every copy
// must settle the clash alike, whichever of the two arrives first.
TEST_F(YoungAnimalOrderTest, APlacementSentBeforeTheYoungAnimalsPlaceLandsAlikeInEveryCopy) {
    ASSERT_EQ(table->GetGameData().currentPlayer, 0);
    for (Player* player : {&TableSeat(), &ComputerSeat()})
        player->zooData.enclosures[0].animalSlots[3].SetUp(Camel(), nullptr);
    LoadAndTakeTruck0({Camel(ANIMAL_GENDER_MALE), Camel(ANIMAL_GENDER_FEMALE), Camel()});
    seat->Send(new GMTruckSlotPlaced(0, 0, 0));
    seat->Send(new GMTruckSlotPlaced(1, 0, 1));
    TableUntilItSends(GameMessageID::ChildBorn);
    seat->Send(new GMTruckSlotPlaced(2, 0, 2));
    PumpAll();

    const Enclosure& tableEnclosure = TableSeat().zooData.enclosures[0];
    const Enclosure& computerEnclosure = ComputerSeat().zooData.enclosures[0];
    ASSERT_TRUE(tableEnclosure.AnimalSlotsFull());
    for (unsigned short slot = 0; slot < tableEnclosure.animalSlots.size(); ++slot) {
        EXPECT_TRUE(tableEnclosure.animalSlots[slot].SameContent(computerEnclosure.animalSlots[slot])) << slot;
    }
    EXPECT_EQ(TableSeat().zooData.barn.pads, ComputerSeat().zooData.barn.pads);
    // The placement came first, so the young animal found the enclosure full.
    EXPECT_EQ(*tableEnclosure.animalSlots[2].GetPad(), Camel());
    EXPECT_EQ(TableSeat().zooData.barn.pads, std::vector<Pad>{ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL)});
}
