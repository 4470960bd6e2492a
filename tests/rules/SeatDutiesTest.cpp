/*
 * Drives SeatDuties directly, with no server: each test sets up game data, calls a duty and reads
 * which messages it handed to the sender. Nothing is delivered, so what a message would cause,
 * such as an animal landing or an echo coming back, has to be done by the test itself. The duties
 * keep state between calls (announced births, held slots, a taken truck, outstanding echoes), and
 * the tests pin down when it is set, used up or cleared. The zoo they look at is that of the
 * current player, seat 1.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <memory>
#include <string>
#include <vector>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameMessageSender.h"
#include "rules/SeatDuties.h"
#include "rules/TGMData.h"
#include "rules/ZooRules.h"

namespace {

using zootest::Animal;
using zootest::NewPlayer;

// Keeps what the duties send, in order.
class OutboxSender : public GameMessageSender {
public:
    // Takes ownership of the message, which is handed over as a raw pointer.
    void Transmit(GameMessage* message) override { sent.emplace_back(message); }

    std::vector<unsigned> TakeIds() {
        std::vector<unsigned> ids;
        for (const std::unique_ptr<GameMessage>& message : sent) ids.push_back(message->GetID());
        // The swap moves the messages to last and brings the previous ones into sent, where clear
        // destroys them. A reference into last therefore holds only until the next TakeIds.
        last.swap(sent);
        sent.clear();
        return ids;
    }

    std::vector<std::unique_ptr<GameMessage>> sent;
    // The messages of the last TakeIds.
    std::vector<std::unique_ptr<GameMessage>> last;
};

class SeatDutiesTest : public ::testing::Test {
protected:
    SeatDutiesTest() : duties(outbox) {
        for (int i = 0; i < 3; ++i) data.players.push_back(NewPlayer(0));
        data.playerCount = 3;
        data.currentPlayer = 1;
        data.CreateTrucks();
    }

    Enclosure& Enclosure0() { return data.players[1].zooData.enclosures[0]; }

    void PutCouple(short enclosure, unsigned short firstSlot) {
        Enclosure& target = data.players[1].zooData.enclosures[enclosure];
        target.animalSlots[firstSlot].SetUp(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), nullptr);
        target.animalSlots[firstSlot + 1].SetUp(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE), nullptr);
    }

    GameData data;
    // Must stay declared before duties, which is constructed with it and sends through it.
    OutboxSender outbox;
    SeatDuties duties;
};

const unsigned kCoin = GameMessageID::CollectedCoin;
const unsigned kEmpty = GameMessageID::TruckEmpty;
const unsigned kBorn = GameMessageID::ChildBorn;
const unsigned kPlaced = GameMessageID::ChildPlaced;

}  // namespace

TEST_F(SeatDutiesTest, ATakenTruckCreditsItsCoinsAndIsReportedEmptyOnlyWhenNothingIsLeft) {
    struct Case {
        const char* name;
        std::vector<Pad> pads;
        std::vector<unsigned> sent;
    } cases[] = {
        {"coins and an animal", {Pad::Coin(), Animal(ANIMAL_TYPE_PANDA), Pad::Coin()}, {kCoin, kCoin}},
        {"coins only", {Pad::Coin(), Pad::Coin()}, {kCoin, kCoin, kEmpty}},
        {"no coin", {Animal(ANIMAL_TYPE_PANDA)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new SeatDuties for each case, so that no truck remembered from the last one can be
        // reported. The truck itself is reset too, as reporting it empty makes it unavailable.
        SeatDuties fresh(outbox);
        Truck& truck = data.trucks[0];
        truck.RemoveAllPads();
        truck.available = true;
        for (const Pad& pad : c.pads) truck.AddPad(pad);
        data.selectedTruck = 0;
        fresh.TruckTaken(data, truck);
        EXPECT_EQ(outbox.TakeIds(), c.sent);
        for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) EXPECT_FALSE(truck.GetPad(slot)->IsCoin());
        // The truck stays available unless the last message sent was kEmpty. empty() is asked
        // first, since back() needs an element.
        EXPECT_EQ(truck.available, c.sent.empty() || c.sent.back() != kEmpty);
    }
}

TEST_F(SeatDutiesTest, TheLastPlacementOfATakenTruckReportsItOnce) {
    Truck& truck = data.trucks[0];
    truck.AddPad(Animal(ANIMAL_TYPE_PANDA));
    data.selectedTruck = 0;
    duties.TruckTaken(data, truck);
    // The panda still has to be placed, so nothing is reported yet. Once the truck is emptied by
    // hand, the first placement call reports it and the second has nothing left to report. The -1
    // names no enclosure, so no birth is announced.
    EXPECT_TRUE(outbox.TakeIds().empty());
    truck.RemovePad(0);
    duties.TruckPadPlaced(data, -1);
    duties.TruckPadPlaced(data, -1);
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{kEmpty});
}

TEST_F(SeatDutiesTest, ACoupleIsAnnouncedOncePerPairUntilTheTurnChanges) {
    PutCouple(0, 0);
    // One couple, three calls: the first announces it, and as the announced count then matches the
    // couples in the enclosure, the other two stay silent, whichever way the pad was placed.
    duties.PadPlaced(data, 0);
    duties.PadPlaced(data, 0);
    duties.TruckPadPlaced(data, 0);
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{kBorn});
    EXPECT_EQ(static_cast<const GMChildBorn&>(*outbox.last[0]).encID, 0);

    // A second pair in the same enclosure is a birth of its own.
    PutCouple(0, 2);
    duties.PadPlaced(data, 0);
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{kBorn});
    EXPECT_EQ(duties.GetAnnouncedBirths(0), 2);

    // A new turn owes both births again, one for each placement, and no more.
    duties.TurnChanged();
    // Both couples are still there, since no birth has happened, so the cleared count is made up
    // one birth per call and the third call sends nothing.
    duties.PadPlaced(data, 0);
    duties.PadPlaced(data, 0);
    duties.PadPlaced(data, 0);
    EXPECT_EQ(outbox.TakeIds(), (std::vector<unsigned>{kBorn, kBorn}));
}

TEST_F(SeatDutiesTest, PlacementsOutsideTheZooOrWithoutACoupleAnnounceNothing) {
    Enclosure0().animalSlots[0].SetUp(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), nullptr);
    // -1 and 7 name no enclosure, and 0 holds a lone male.
    for (short enclosure : {-1, 0, 7}) duties.PadPlaced(data, enclosure);
    // With no players there is no current player either, which has to end quietly too.
    data.players.clear();
    duties.PadPlaced(data, 0);
    EXPECT_TRUE(outbox.TakeIds().empty());
}

// The duties only choose the young animal's place; the client puts it there when 11 comes back,
// as every other participant does.
TEST_F(SeatDutiesTest, ABirthSendsTheYoungAnimalsPlaceWithoutPlacingIt) {
    PutCouple(0, 0);
    duties.PadPlaced(data, 0);
    outbox.TakeIds();
    const Pad young = ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL);
    ASSERT_TRUE(duties.ChildBorn(data, 0, &young));
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{kPlaced});
    const GMChildPlaced& placed = static_cast<const GMChildPlaced&>(*outbox.last[0]);
    EXPECT_EQ(placed.pad, young);
    ASSERT_EQ(placed.destEncID, 0);
    const EnclosureSlot* slot = Enclosure0().GetAnimalSlot(static_cast<short>(placed.destSlotID));
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->IsUsed()) << "a free slot is named";
    // The birth settles its announcement and brings the count from 1 back to 0.
    EXPECT_EQ(duties.GetAnnouncedBirths(0), 0);
    EXPECT_EQ(Enclosure0().GetAnimalCount(), 2);
}

// Two young animals on their way at once never share a slot: the second 11 would otherwise name a
// slot that the first has taken by the time it arrives.
TEST_F(SeatDutiesTest, YoungAnimalsOnTheirWayAreGivenDifferentSlots) {
    // Six animal slots, with two couples in 0 to 3, so 4 and 5 are free.
    Enclosure& six = data.players[1].zooData.enclosures[2];
    PutCouple(2, 0);
    PutCouple(2, 2);
    const Pad young = ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL);
    // Handles one birth and returns the slot named in the message, or -1 for the barn.
    auto nextPlace = [&] {
        EXPECT_TRUE(duties.ChildBorn(data, 2, &young));
        outbox.TakeIds();
        const GMChildPlaced& placed = static_cast<const GMChildPlaced&>(*outbox.last.at(0));
        return placed.destEncID < 0 ? -1 : static_cast<int>(placed.destSlotID);
    };
    const int first = nextPlace();
    const int second = nextPlace();
    EXPECT_TRUE((first == 4 && second == 5) || (first == 5 && second == 4)) << first << " " << second;
    EXPECT_EQ(nextPlace(), -1) << "every free slot is held: the barn";
    // Once the first has landed, its slot is taken for real; the other is free for the next.
    six.animalSlots[static_cast<unsigned>(first)].SetUp(young, nullptr);
    // YoungPlaced gives up the hold on a slot. The first slot is now used and the second was never
    // filled, so the second is the one free slot left.
    duties.YoungPlaced(2, static_cast<unsigned short>(first));
    duties.YoungPlaced(2, static_cast<unsigned short>(second));
    EXPECT_EQ(nextPlace(), second);
    duties.TurnChanged();
    six.animalSlots[static_cast<unsigned>(second)].Clear();
    EXPECT_EQ(nextPlace(), second) << "a new turn holds no slot";
}

TEST_F(SeatDutiesTest, ABirthIntoAFullEnclosureNamesTheBarn) {
    Enclosure& full = Enclosure0();
    for (EnclosureSlot& slot : full.animalSlots) slot.SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    const Pad young = ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL);
    ASSERT_TRUE(duties.ChildBorn(data, 0, &young));
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{kPlaced});
    // -1 stands for the barn. The barn itself stays empty, as the duty sends the place and puts
    // nothing there.
    EXPECT_EQ(static_cast<const GMChildPlaced&>(*outbox.last[0]).destEncID, -1);
    EXPECT_EQ(data.players[1].zooData.barn.GetPadCount(), 0);
}

TEST_F(SeatDutiesTest, ABirthWithoutAYoungAnimalOrAnEnclosureSendsNothing) {
    const Pad young = ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL);
    for (short enclosure : {0, -1, 9}) EXPECT_FALSE(duties.ChildBorn(data, enclosure, nullptr)) << enclosure;
    // With a young animal but no such enclosure the birth is refused, not sent to the barn as with
    // a full one.
    for (short enclosure : {-1, 9}) EXPECT_FALSE(duties.ChildBorn(data, enclosure, &young)) << enclosure;
    EXPECT_TRUE(outbox.TakeIds().empty());
}

TEST_F(SeatDutiesTest, TheAnswerToAnAnnouncementWaitsForEveryEchoOfTheTurn) {
    // Each message sent counts as outstanding until its echo is reported. Three are sent, so the
    // answer is held back at none and at two echoes and released by the third; the echoes need not
    // come in the order of sending.
    duties.Send(kCoin);
    duties.Send(kBorn);
    duties.Send(GameMessageID::EndTurn);
    outbox.TakeIds();
    duties.NextPlayerAnnounced(2);
    EXPECT_FALSE(duties.AnswerAnnouncementWhenSettled());
    duties.EchoReceived(kCoin);
    duties.EchoReceived(GameMessageID::EndTurn);
    EXPECT_FALSE(duties.AnswerAnnouncementWhenSettled());
    duties.EchoReceived(kBorn);
    EXPECT_TRUE(duties.AnswerAnnouncementWhenSettled());
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{GameMessageID::NextPlayer});
    EXPECT_EQ(static_cast<const TGMData<short>&>(*outbox.last[0]).value, 2);
    // Answered once; an echo beyond those sent does not count below none.
    duties.EchoReceived(kCoin);
    EXPECT_FALSE(duties.AnswerAnnouncementWhenSettled());
    EXPECT_TRUE(duties.IsSettled());
}

TEST_F(SeatDutiesTest, DrawsAndSwapsEndTheirTurn) {
    duties.PadPutOnTruck();
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{GameMessageID::EndTurn});
    // -1 names no enclosure to check for a couple, so the turn ends with a single message.
    duties.Swapped(data, -1);
    EXPECT_EQ(outbox.TakeIds(), std::vector<unsigned>{GameMessageID::MoneyActionSwapDone});
    // A barn swap that brought a couple together announces it before the turn ends.
    PutCouple(0, 0);
    duties.Swapped(data, 0);
    EXPECT_EQ(outbox.TakeIds(), (std::vector<unsigned>{kBorn, GameMessageID::MoneyActionSwapDone}));
}
