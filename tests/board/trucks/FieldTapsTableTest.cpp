#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "rules/GMTruckSlotPlaced.h"

namespace {

const unsigned BARN = BoardLayout::ID_BARN_FIELD;
const unsigned ENCLOSURE = BoardLayout::ID_ENCLOSURE_FIELD_FIRST;
const unsigned STALL = BoardLayout::ID_STALL_FIELD_FIRST;
const unsigned short TRUCK = 2;

const Pad CAMEL = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
const Pad PANDA = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE);
const Pad STALL_PAD = Pad::Marketplace(MARKETPLACE_TYPE_2);

std::string Placed(unsigned short truckSlot, short enclosure, unsigned short slot) {
    return GMTruckSlotPlaced(truckSlot, enclosure, slot).ToText();
}

// While a tutorial step runs, a field is lit where the placement move takes a pad of the taken
// truck, and a clean tap on it places that pad through the move: which pad a tap picks, and
// where it sends it.
struct TapCase {
    const char* name;
    std::vector<Pad> truck;
    unsigned tapped;
    // The fields lit before the tap, and what the tap sent.
    std::string lit;
    std::vector<std::string> sent;
    // Defaults: the owner unloads, every gate of the step open.
    bool ownerTurn = true;
    CLIENT_STATE state = CLIENT_STATE_TRUCK_TAKEN;
    std::function<void(TutorialManager&)> gates;
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

TapCase Case(const char* name, std::vector<Pad> truck, unsigned tapped, std::string lit,
             std::vector<std::string> sent) {
    TapCase c;
    c.name = name;
    c.truck = truck;
    c.tapped = tapped;
    c.lit = lit;
    c.sent = sent;
    return c;
}
TapCase ComputersTurn(TapCase c) {
    c.ownerTurn = false;
    return c;
}
TapCase InState(TapCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
TapCase Gates(TapCase c, std::function<void(TutorialManager&)> close) {
    c.gates = close;
    return c;
}

// The owner's zoo of the unloading tables, and a tutorial step running: only while one runs do
// the fields light for taps.
class OwnersZooInAStep : public BoardPartsFixture {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        ArrangeUnloadingZoo();
        RunTutorialStep();
    }
    // A finger down and up again on the field where it went down.
    bool Tap(unsigned field) { return fieldTaps->Begin(field) && fieldTaps->End(field); }
};

class FieldTapsTable : public OwnersZooInAStep, public testing::WithParamInterface<TapCase> {};

TEST_P(FieldTapsTable, ATapPlacesThePadTheFieldTakes) {
    const TapCase& c = GetParam();
    TakeTruck(TRUCK, c.truck);
    client->SetState(c.state);
    Seat(OWNER).cpu = !c.ownerTurn;
    if (c.gates) c.gates(*tutorial);
    fieldTaps->ShowPlacementTargets();
    EXPECT_EQ(c.lit, LitFields());

    EXPECT_EQ(!c.sent.empty(), Tap(c.tapped));

    EXPECT_EQ(c.sent, TakeSent());
    // Nothing of the zoo changes before the server's echo.
    EXPECT_EQ(1, Seat(OWNER).zooData.GetEnclosure(0)->GetAnimalCount());
}

const auto CLOSE_CAMELS_ENCLOSURE = [](TutorialManager& t) { t.SetAllowedAnimalPlacement(0, false); };
const auto CLOSE_THE_BARN = [](TutorialManager& t) {
    t.SetAllowedAnimalPlacement(-1, false);
    t.SetAllowedMarketPlacement(-1, false);
};

const TapCase TAP_CASES[] = {
    Case("a camel, its kinds enclosure tapped", {Pad::Coin(), CAMEL, Pad()}, ENCLOSURE + 0, "barn E0 E2",
         {Placed(1, 0, 1)}),
    Case("a camel, an empty enclosure tapped", {Pad::Coin(), CAMEL, Pad()}, ENCLOSURE + 2, "barn E0 E2",
         {Placed(1, 2, 0)}),
    Case("a camel, the barn tapped", {Pad::Coin(), CAMEL, Pad()}, BARN, "barn E0 E2", {Placed(1, -1, 0)}),
    Case("a panda and a camel, the camels enclosure takes the camel", {PANDA, CAMEL, Pad()}, ENCLOSURE + 0,
         "barn E0 E2", {Placed(1, 0, 1)}),
    Case("a panda and a camel, an empty enclosure takes the first", {PANDA, CAMEL, Pad()}, ENCLOSURE + 2, "barn E0 E2",
         {Placed(0, 2, 0)}),
    Case("the barn takes the next pad in the trucks order", {Pad::Coin(), PANDA, CAMEL}, BARN, "barn E0 E2",
         {Placed(1, -1, 0)}),
    Case("a stall onto its stall place", {Pad::Coin(), STALL_PAD, Pad()}, STALL + 0, "barn S0 S2", {Placed(1, 0, 0)}),
    Case("a field that does not take the pad", {Pad::Coin(), PANDA, Pad()}, ENCLOSURE + 0, "barn E2", {}),
    Case("a full enclosure", {Pad::Coin(), PANDA, Pad()}, ENCLOSURE + 1, "barn E2", {}),
    Case("the extra enclosure not bought", {Pad::Coin(), CAMEL, Pad()}, ENCLOSURE + 3, "barn E0 E2", {}),
    Case("stall places taken", {Pad::Coin(), STALL_PAD, Pad()}, STALL + 1, "barn S0 S2", {}),
    Case("an animals field for a stall", {Pad::Coin(), STALL_PAD, Pad()}, ENCLOSURE + 2, "barn S0 S2", {}),
    Case("a stall place for an animal", {Pad::Coin(), CAMEL, Pad()}, STALL + 2, "barn E0 E2", {}),
    Case("a truck of coins", {Pad::Coin(), Pad::Coin(), Pad()}, BARN, "nothing", {}),
    ComputersTurn(Case("a tap during a computers turn", {Pad::Coin(), CAMEL, Pad()}, ENCLOSURE + 0, "nothing", {})),
    InState(Case("the truck not yet taken", {Pad::Coin(), CAMEL, Pad()}, BARN, "nothing", {}), CLIENT_STATE_IDLE),
    Gates(Case("the step shuts the camels enclosure", {Pad::Coin(), CAMEL, Pad()}, ENCLOSURE + 0, "barn E2", {}),
          CLOSE_CAMELS_ENCLOSURE),
    Gates(Case("the step shuts the barn", {Pad::Coin(), CAMEL, Pad()}, BARN, "E0 E2", {}), CLOSE_THE_BARN),
};

INSTANTIATE_TEST_SUITE_P(Taps, FieldTapsTable, testing::ValuesIn(TAP_CASES),
                         [](const testing::TestParamInfo<TapCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

class FieldTapsRoad : public OwnersZooInAStep {};

// One pad at a time: until the echo of the pad placed last is in, no tap places another; the pad
// sent has left the bar. Its echo takes it off the truck, and the next tap places the next pad.
TEST_F(FieldTapsRoad, TheNextTapWaitsForTheLastPlacementsEcho) {
    TakeTruck(TRUCK, {CAMEL, PANDA, Pad()});
    ASSERT_TRUE(Tap(BARN));
    EXPECT_EQ(std::vector<std::string>{Placed(0, -1, 0)}, TakeSent());
    EXPECT_FALSE(bar->IsSlotDragSource(0)) << "the pad left the bar with its message";
    EXPECT_TRUE(bar->IsSlotDragSource(1));
    Tap(BARN);
    Tap(ENCLOSURE + 2);
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "no tap before the echo";

    Data().GetTruck(TRUCK)->RemovePad(0);
    Tap(ENCLOSURE + 2);
    EXPECT_EQ(std::vector<std::string>{Placed(1, 2, 0)}, TakeSent());
}

// Only a clean tap places: a finger that leaves its field, or lifts on another one, places nothing.
TEST_F(FieldTapsRoad, OnlyACleanTapPlaces) {
    TakeTruck(TRUCK, {Pad::Coin(), CAMEL, Pad()});
    ASSERT_TRUE(fieldTaps->Begin(ENCLOSURE + 2));
    EXPECT_TRUE(fieldTaps->End(ENCLOSURE + 0)) << "lifted on another field";
    EXPECT_EQ(std::vector<std::string>(), TakeSent());
    EXPECT_FALSE(fieldTaps->Begin(TruckFields::ID_BARN_FIELD + 100)) << "no field";
    EXPECT_EQ(std::vector<std::string>(), TakeSent());
    ASSERT_TRUE(Tap(ENCLOSURE + 2));
    EXPECT_EQ(std::vector<std::string>{Placed(1, 2, 0)}, TakeSent());
}

}  // namespace
