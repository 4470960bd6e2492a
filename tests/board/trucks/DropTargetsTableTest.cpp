#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/trucks/DragIDs.h"
#include "ui/KEODragObject.h"
#include "rules/GMTruckSlotPlaced.h"
#include "board/moves/MoveRefusal.h"

namespace {

const unsigned BARN = BoardLayout::ID_BARN_FIELD;
const unsigned ENCLOSURE = BoardLayout::ID_ENCLOSURE_FIELD_FIRST;
const unsigned STALL = BoardLayout::ID_STALL_FIELD_FIRST;
const unsigned short TRUCK = 2;
// The pad under test stands in the middle slot of the taken truck.
const unsigned short SLOT = 1;

const Pad CAMEL = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
const Pad PANDA = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE);
const Pad STALL_PAD = Pad::Marketplace(MARKETPLACE_TYPE_2);

std::string Placed(short enclosure, unsigned short slot) { return GMTruckSlotPlaced(SLOT, enclosure, slot).ToText(); }

// Which placement a drop asks of the placement move: the barn; an animal's enclosure field, at the
// free slot nearest the finger; a stall's place or its enclosure. Whether it may go is the move's
// (its own table); here every drop is one the move takes when it is asked at all.
struct DropCase {
    const char* name;
    Pad pad;
    unsigned target;
    unsigned desiredSlot;
    std::vector<std::string> sent;
};

// A failing case names itself.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

DropCase Case(const char* name, Pad pad, unsigned target, std::vector<std::string> sent) {
    return {name, pad, target, DropTargets::NO_SLOT, sent};
}
DropCase Asking(DropCase c, unsigned slot) {
    c.desiredSlot = slot;
    return c;
}

// The owner's zoo of the unloading tables.
class OwnersZoo : public BoardPartsFixture {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        ArrangeUnloadingZoo();
    }
};

class DropTargetsTable : public OwnersZoo, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTargetsTable, ADropAsksForItsPlacement) {
    const DropCase& c = GetParam();
    TakeTruck(TRUCK, {Pad::Coin(), c.pad, Pad()});
    dropTargets->SetDesiredSlotIDforAnimalPlacement(c.desiredSlot);

    const bool taken = dropTargets->Drop(c.target, TruckPadDragID(TRUCK, SLOT));

    EXPECT_EQ(c.sent, TakeSent());
    EXPECT_EQ(!c.sent.empty(), taken);
    EXPECT_EQ(c.sent.empty(), bar->IsSlotDragSource(SLOT));
    EXPECT_TRUE(bar->IsOpen()) << "the coin is still on the bar";
    EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, client->GetState()) << "the truck is not emptied while the coin is on the bar";
    // Nothing of the zoo changes before the server's echo.
    EXPECT_EQ(1, Seat(OWNER).zooData.GetEnclosure(0)->GetAnimalCount());
}

const DropCase DROP_CASES[] = {
    Case("animal into the barn", CAMEL, BARN, {Placed(-1, 0)}),
    Case("animal beside its kind", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}),
    Case("animal into an empty enclosure", CAMEL, ENCLOSURE + 2, {Placed(2, 0)}),
    Case("animal onto a stall place", CAMEL, STALL + 2, {}),
    Case("onto no field", CAMEL, ENCLOSURE + 4, {}),
    Case("stall onto no field", STALL_PAD, STALL + 4, {}),
    Asking(Case("animal into the free slot it asks for", CAMEL, ENCLOSURE + 0, {Placed(0, 3)}), 3),
    Asking(Case("animal asking for a used slot", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}), 0),
    Asking(Case("animal asking for a slot the enclosure lacks", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}), 4),
    Case("stall into the barn", STALL_PAD, BARN, {Placed(-1, 0)}),
    Case("stall onto its stall place", STALL_PAD, STALL + 0, {Placed(0, 0)}),
    Case("stall onto the enclosure", STALL_PAD, ENCLOSURE + 2, {Placed(2, 0)}),
    Asking(Case("stall ignores the slot asked for", STALL_PAD, STALL + 0, {Placed(0, 0)}), 2),
};

INSTANTIATE_TEST_SUITE_P(Drops, DropTargetsTable, testing::ValuesIn(DROP_CASES),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// A drop goes only where the placement move lets it: whatever the move refuses, for whatever
// reason, the drop refuses and sends nothing, and the pad stays on the bar.
class DropTargetsRefusals : public OwnersZoo {};

TEST_F(DropTargetsRefusals, ADropIsTakenOnlyWhenThePlacementMoveTakesIt) {
    struct RefusedCase {
        const char* name;
        Pad pad;
        unsigned target;
        // The enclosure the field stands for.
        short enclosure;
        std::function<void()> arrange;
        MoveRefusal refusal;
    };
    const RefusedCase cases[] = {
        {"an enclosure of another kind", PANDA, ENCLOSURE + 0, 0, nullptr, MoveRefusal::TARGET_REFUSES},
        {"stall places taken", STALL_PAD, STALL + 1, 1, nullptr, MoveRefusal::TARGET_REFUSES},
        {"a computer seat on turn", CAMEL, ENCLOSURE + 2, 2, [this] { Seat(OWNER).cpu = true; },
         MoveRefusal::NOT_OWNERS_TURN},
        {"the truck already emptied", CAMEL, BARN, -1, [this] { client->SetState(CLIENT_STATE_TRUCK_EMPTY); },
         MoveRefusal::CLIENT_STATE},
        {"the animal gate shut", CAMEL, ENCLOSURE + 2, 2, [this] { gates.animalPlacement = false; },
         MoveRefusal::GATE_SHUT},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TakeTruck(TRUCK, {Pad::Coin(), c.pad, Pad()});
        if (c.arrange) c.arrange();
        EXPECT_EQ(c.refusal, moves->PlacePad().Check(SLOT, c.enclosure));
        EXPECT_FALSE(dropTargets->Drop(c.target, TruckPadDragID(TRUCK, SLOT)));
        EXPECT_EQ(std::vector<std::string>(), TakeSent());
        EXPECT_TRUE(bar->IsSlotDragSource(SLOT));
        Seat(OWNER).cpu = false;
        gates.animalPlacement = true;
    }
}

// What else lands on a field: only the pads of the taken truck that are still on the bar.
class DropTargetsObjects : public BoardPartsFixture {};

TEST_F(DropTargetsObjects, OnlyAPadStillOnTheTakenTrucksBarIsPlaced) {
    struct ObjectCase {
        const char* name;
        unsigned object;
    };
    const ObjectCase cases[] = {
        {"the drawn card", DragIDs::CARD},
        {"the barn pick without an action", DragIDs::BARN_PICK},
        {"an empty slot of the taken truck", TruckPadDragID(TRUCK, 2)},
        {"beyond the truck pads", DragIDs::TRUCK_PAD_LAST + 1},
    };
    EmptyZoo(OWNER);
    TakeTruck(TRUCK, {Pad::Coin(), CAMEL, Pad()});
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(dropTargets->Drop(ENCLOSURE + 2, c.object));
        EXPECT_EQ(std::vector<std::string>(), TakeSent());
        EXPECT_TRUE(bar->IsOpen()) << "the coin is still on the bar";
    }
    ASSERT_TRUE(dropTargets->Drop(ENCLOSURE + 2, TruckPadDragID(TRUCK, SLOT)));
    EXPECT_EQ(std::vector<std::string>{Placed(2, 0)}, TakeSent());
    EXPECT_FALSE(dropTargets->Drop(ENCLOSURE + 0, TruckPadDragID(TRUCK, SLOT))) << "the same pad twice";
    EXPECT_EQ(std::vector<std::string>(), TakeSent());
}

// The bar closes with the drop of its last pad, not before: the fields go dark and the truck is
// reported emptied. A pad let go anywhere puts the fields out.
TEST_F(DropTargetsObjects, TheLastPadsDropClosesTheBarAndEveryDragEndPutsTheFieldsOut) {
    EmptyZoo(OWNER);
    TakeTruck(TRUCK, {CAMEL, CAMEL, Pad()});
    ASSERT_TRUE(bar->IsOpen());

    dropTargets->ShowAvailableEnclosures(CAMEL);
    ASSERT_TRUE(dropTargets->Drop(ENCLOSURE + 2, TruckPadDragID(TRUCK, 0)));
    EXPECT_TRUE(bar->IsOpen()) << "a camel is still on the bar";
    EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, client->GetState());
    EXPECT_NE("nothing", LitFields()) << "the fields stay lit until the drag ends";

    KEODragObject* second = bar->GetSlotWidget(1)->dragObject;
    ASSERT_NE(nullptr, second);
    bar->SetDraggingSlotID(1);
    second->endCallback(second->objectId);
    EXPECT_EQ("nothing", LitFields()) << "a pad let go puts the fields out";
    EXPECT_EQ(-1, bar->GetDraggingSlotID());
    EXPECT_TRUE(bar->IsOpen());

    EXPECT_TRUE(TruckShown(TRUCK));
    dropTargets->ShowAvailableEnclosures(CAMEL);
    ASSERT_TRUE(dropTargets->Drop(ENCLOSURE + 2, TruckPadDragID(TRUCK, 1)));
    EXPECT_FALSE(bar->IsOpen()) << "the last pad has gone";
    EXPECT_EQ("nothing", LitFields());
    EXPECT_EQ(CLIENT_STATE_TRUCK_EMPTY, client->GetState()) << "the truck is reported emptied as the bar closes";
    EXPECT_FALSE(TruckShown(TRUCK)) << "the emptied truck leaves the round";
}

// The fields a pad lights: enclosures that take the animal, stall places with room, and the barn
// except for an animal while a barn animal is being bought or moved.
struct OfferCase {
    const char* name;
    std::function<void(ZooData&)> zoo;
    Pad pad;
    bool barnActionRuns;
    std::string lit;
};

// A failing case names itself.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

std::string Lit(const DropTargets::Offer& offer) {
    std::string lit;
    if (offer.barn) lit += "barn ";
    for (int e = 0; e < 4; ++e) {
        if (offer.enclosure[e]) lit += "E" + std::to_string(e) + " ";
    }
    for (int e = 0; e < 4; ++e) {
        if (offer.stall[e]) lit += "S" + std::to_string(e) + " ";
    }
    return lit.empty() ? "nothing" : lit.substr(0, lit.size() - 1);
}

void Animals(ZooData& zoo, int enclosure, int count, ANIMAL_TYPE species) {
    for (int i = 0; i < count; ++i)
        zoo.GetEnclosure(enclosure)->animalSlots[i].SetUp(Pad::Animal(species, ANIMAL_GENDER_NONE), nullptr);
}
void Stalls(ZooData& zoo, int enclosure) {
    for (EnclosureSlot& slot : zoo.GetEnclosure(enclosure)->marketplaceSlots)
        slot.SetUp(Pad::Marketplace(MARKETPLACE_TYPE_4), nullptr);
}

class DropOffers : public testing::TestWithParam<OfferCase> {};

TEST_P(DropOffers, APadLightsTheFieldsThatTakeIt) {
    const OfferCase& c = GetParam();
    ZooData zoo;
    zoo.CreateEnclosures();
    if (c.zoo) c.zoo(zoo);
    EXPECT_EQ(c.lit, Lit(DropTargets::OfferFor(zoo, c.pad, c.barnActionRuns)));
}

const OfferCase OFFER_CASES[] = {
    {"animal, empty zoo", nullptr, CAMEL, false, "barn E0 E1 E2"},
    {"animal, during a barn action", nullptr, CAMEL, true, "E0 E1 E2"},
    {"animal, its kind in one enclosure", [](ZooData& z) { Animals(z, 1, 2, ANIMAL_TYPE_CAMEL); }, CAMEL, false,
     "barn E0 E1 E2"},
    {"animal, other kinds in two",
     [](ZooData& z) {
         Animals(z, 0, 1, ANIMAL_TYPE_PANDA);
         Animals(z, 2, 1, ANIMAL_TYPE_ZEBRA);
     },
     CAMEL, false, "barn E1"},
    {"animal, its kind full", [](ZooData& z) { Animals(z, 0, 4, ANIMAL_TYPE_CAMEL); }, CAMEL, false, "barn E1 E2"},
    {"animal, extra enclosure bought", [](ZooData& z) { z.GetEnclosure(3)->SetActive(true); }, CAMEL, false,
     "barn E0 E1 E2 E3"},
    {"stall, empty zoo", nullptr, STALL_PAD, false, "barn S0 S1 S2"},
    {"stall, during a barn action", nullptr, STALL_PAD, true, "barn S0 S1 S2"},
    {"stall, one enclosure's places taken", [](ZooData& z) { Stalls(z, 1); }, STALL_PAD, false, "barn S0 S2"},
    {"stall, extra enclosure bought", [](ZooData& z) { z.GetEnclosure(3)->SetActive(true); }, STALL_PAD, false,
     "barn S0 S1 S2 S3"},
    {"coin", nullptr, Pad::Coin(), false, "nothing"},
    {"no pad", nullptr, Pad(), false, "nothing"},
};

INSTANTIATE_TEST_SUITE_P(Offers, DropOffers, testing::ValuesIn(OFFER_CASES),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// The fields that Show lights on the board for a dragged pad of the taken truck, on the zoo of
// the player on turn, while a money action may run; Hide puts them all out again.
struct ShowCase {
    const char* name;
    std::function<void(ZooData&)> zoo;
    Pad pad;
    MONEY_ACTION_TYPE running;
    std::string lit;
    bool anyField;
};

// A failing case names itself.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class DropTargetsShown : public BoardPartsFixture, public testing::WithParamInterface<ShowCase> {};

TEST_P(DropTargetsShown, TheFieldsThatTakeTheDraggedPadAreLitAndPutOutAgain) {
    const ShowCase& c = GetParam();
    EmptyZoo(OWNER);
    if (c.zoo) c.zoo(Seat(OWNER).zooData);
    Seat(OWNER).coins = 3;
    if (c.running != MONEY_ACTION_NONE) moneyActions->StartAction(c.running, &Seat(OWNER));
    ASSERT_EQ("nothing", LitFields());
    EXPECT_EQ(c.anyField, dropTargets->ShowAvailableEnclosures(c.pad));
    EXPECT_EQ(c.lit, LitFields());
    dropTargets->HideAvailableEnclosures();
    EXPECT_EQ("nothing", LitFields());
}

const ShowCase SHOW_CASES[] = {
    {"animal", nullptr, CAMEL, MONEY_ACTION_NONE, "barn E0 E1 E2", true},
    {"animal during a buy", nullptr, CAMEL, MONEY_ACTION_BUY, "E0 E1 E2", true},
    {"animal during a move", nullptr, CAMEL, MONEY_ACTION_MOVE, "E0 E1 E2", true},
    {"animal during a release", nullptr, CAMEL, MONEY_ACTION_RELEASE, "barn E0 E1 E2", true},
    {"animal that only the barn takes",
     [](ZooData& z) {
         Animals(z, 0, 1, ANIMAL_TYPE_PANDA);
         Animals(z, 1, 1, ANIMAL_TYPE_ZEBRA);
         Animals(z, 2, 1, ANIMAL_TYPE_LEOPARD);
     },
     CAMEL, MONEY_ACTION_NONE, "barn", false},
    {"stall", [](ZooData& z) { Stalls(z, 2); }, STALL_PAD, MONEY_ACTION_NONE, "barn S0 S1", true},
    {"stall during a buy", nullptr, STALL_PAD, MONEY_ACTION_BUY, "barn S0 S1 S2", true},
    {"coin", nullptr, Pad::Coin(), MONEY_ACTION_NONE, "nothing", false},
};

INSTANTIATE_TEST_SUITE_P(Shown, DropTargetsShown, testing::ValuesIn(SHOW_CASES),
                         [](const testing::TestParamInfo<ShowCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

}  // namespace
