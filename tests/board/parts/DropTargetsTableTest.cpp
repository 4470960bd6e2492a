/*
 * Checks what happens when a pad is dropped on a field of the board, and which fields light up for
 * a pad being dragged. Drops go in as a field id and a drag id, and come out as a placement
 * message or as nothing; the bar, the client state and the zoo are looked at afterwards. Other
 * tests follow the bar until its last pad has gone and the truck is reported emptied. The lighting
 * is checked twice, first as a plain question about a zoo and then on the board, where a running
 * money action plays a part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/trucks/DragIDs.h"
#include "ui/KEODragObject.h"
#include "rules/GMTruckSlotPlaced.h"

namespace {

const unsigned BARN = BoardLayout::ID_BARN_FIELD;
// First id of a run of fields: adding an enclosure's number, 0 to 3, gives its field. ENCLOSURE +
// 4 lies past the run and serves as a place that is no field. STALL works the same way.
const unsigned ENCLOSURE = BoardLayout::ID_ENCLOSURE_FIELD_FIRST;
const unsigned STALL = BoardLayout::ID_STALL_FIELD_FIRST;
const unsigned short TRUCK = 2;
// The pad under test stands in the middle slot of the taken truck.
const unsigned short SLOT = 1;

const Pad CAMEL = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
const Pad PANDA = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE);
const Pad STALL_PAD = Pad::Marketplace(MARKETPLACE_TYPE_2);

// SLOT is the pad's place on the truck; the arguments are the target, with enclosure -1 for the
// barn.
std::string Placed(short enclosure, unsigned short slot) { return GMTruckSlotPlaced(SLOT, enclosure, slot).ToText(); }

struct DropCase {
    const char* name;
    Pad pad;
    unsigned target;
    // Defaults: the owner unloads the taken truck, every gate open, no slot asked for.
    CLIENT_STATE state;
    bool ownerTurn;
    bool animalGate;
    bool stallGate;
    unsigned desiredSlot;
    // The messages the drop must send. An empty list also means that Drop returns false and that a
    // pad other than a coin can still be dragged.
    std::vector<std::string> sent;
};

// A failing case names itself.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

// The list follows the declaration order of DropCase, with state, turn and both gates before the
// slot asked for. The three bools side by side would compile in any order, so changes to the
// struct must be matched here.
DropCase Case(const char* name, Pad pad, unsigned target, std::vector<std::string> sent) {
    return {name, pad, target, CLIENT_STATE_TRUCK_TAKEN, true, true, true, DropTargets::NO_SLOT, sent};
}
DropCase InState(DropCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
DropCase ComputersTurn(DropCase c) {
    c.ownerTurn = false;
    return c;
}
DropCase Gates(DropCase c, bool animal, bool stall) {
    c.animalGate = animal;
    c.stallGate = stall;
    return c;
}
// Sets the slot an animal would like to have; without it the case carries NO_SLOT and the choice
// is left to the drop.
DropCase Asking(DropCase c, unsigned slot) {
    c.desiredSlot = slot;
    return c;
}

// The owner's zoo: one camel in the enclosure of four, the enclosure of five full of pandas and
// its stall places taken, the enclosure of six empty, the extra enclosure not bought.
class DropTargetsTable : public BoardPartsFixture, public testing::WithParamInterface<DropCase> {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        // A fatal failure in the base ends only that call, so it has to be asked for before the
        // zoo is touched.
        if (HasFatalFailure()) return;
        EmptyZoo(OWNER);
        // The arguments are seat, enclosure, number of animals and species: one camel in enclosure
        // 0, which leaves slot 1 as the first free one.
        Fill(OWNER, 0, 1, ANIMAL_TYPE_CAMEL);
        Fill(OWNER, 1, 5, ANIMAL_TYPE_PANDA);
        // The slots are taken by reference; filling copies would leave the stall places of
        // enclosure 1 free.
        for (EnclosureSlot& slot : Seat(OWNER).zooData.GetEnclosure(1)->marketplaceSlots)
            slot.SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    }
};

TEST_P(DropTargetsTable, ADropSendsItsPlacementOrNothing) {
    const DropCase& c = GetParam();
    TakeTruck(TRUCK, {Pad::Coin(), c.pad, Pad()});
    // Set after the truck is taken, so that the row's own state and seat are what the drop meets.
    client->SetState(c.state);
    Seat(OWNER).cpu = !c.ownerTurn;
    gates.animalPlacement = c.animalGate;
    gates.marketPlacement = c.stallGate;
    dropTargets->SetDesiredSlotIDforAnimalPlacement(c.desiredSlot);

    // The drag id carries both the truck and the slot, so Drop can tell from it which pad was let
    // go.
    const bool taken = dropTargets->Drop(c.target, TruckPadDragID(TRUCK, SLOT));

    EXPECT_EQ(c.sent, TakeSent());
    // The return value must agree with the messages: true exactly when the row expects one.
    EXPECT_EQ(!c.sent.empty(), taken);
    // A sent pad leaves the bar at once, so the same pad cannot go twice; a coin is never dragged.
    EXPECT_EQ(c.sent.empty() && !c.pad.IsCoin(), bar->IsSlotDragSource(SLOT));
    EXPECT_TRUE(bar->IsOpen()) << "the coin is still on the bar";
    EXPECT_EQ(c.state, client->GetState()) << "the truck is not emptied while the coin is on the bar";
    // Nothing of the zoo changes before the server's echo.
    EXPECT_EQ(1, Seat(OWNER).zooData.GetEnclosure(0)->GetAnimalCount());
}

// An animal asking for slot 3 of enclosure 0 gets it, as only slot 0 is in use. Asking for 0,
// which the camel holds, or for 4, which is past the four slots, falls back to the first free one
// and sends Placed(0, 1). Stalls go by either the stall field or the enclosure field and send slot
// 0 whatever they ask for, while an animal on a stall field sends nothing. As in the placing
// itself, the barn needs just one of the two gates open.
const DropCase DROP_CASES[] = {
    Case("animal into the barn", CAMEL, BARN, {Placed(-1, 0)}),
    Case("animal beside its kind", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}),
    Case("animal into an empty enclosure", CAMEL, ENCLOSURE + 2, {Placed(2, 0)}),
    Case("animal of another kind", PANDA, ENCLOSURE + 0, {}),
    Case("animal into a full enclosure", PANDA, ENCLOSURE + 1, {}),
    Case("animal into the extra enclosure not bought", CAMEL, ENCLOSURE + 3, {}),
    Case("animal onto a stall place", CAMEL, STALL + 2, {}),
    Case("onto no field", CAMEL, ENCLOSURE + 4, {}),
    Asking(Case("animal into the free slot it asks for", CAMEL, ENCLOSURE + 0, {Placed(0, 3)}), 3),
    Asking(Case("animal asking for a used slot", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}), 0),
    Asking(Case("animal asking for a slot the enclosure lacks", CAMEL, ENCLOSURE + 0, {Placed(0, 1)}), 4),
    Case("stall into the barn", STALL_PAD, BARN, {Placed(-1, 0)}),
    Case("stall onto its stall place", STALL_PAD, STALL + 0, {Placed(0, 0)}),
    Case("stall onto the enclosure", STALL_PAD, ENCLOSURE + 2, {Placed(2, 0)}),
    Case("stall onto stall places taken", STALL_PAD, STALL + 1, {}),
    Case("stall onto the extra enclosure not bought", STALL_PAD, STALL + 3, {}),
    Asking(Case("stall ignores the slot asked for", STALL_PAD, STALL + 0, {Placed(0, 0)}), 2),
    Case("coin", Pad::Coin(), BARN, {}),
    InState(Case("truck not yet taken", CAMEL, BARN, {}), CLIENT_STATE_IDLE),
    InState(Case("truck already emptied", CAMEL, ENCLOSURE + 0, {}), CLIENT_STATE_TRUCK_EMPTY),
    ComputersTurn(Case("a computer seat on turn", CAMEL, ENCLOSURE + 0, {})),
    Gates(Case("animal gate shut", CAMEL, ENCLOSURE + 0, {}), false, true),
    Gates(Case("stall gate shut", STALL_PAD, STALL + 0, {}), true, false),
    Gates(Case("animal gate shut, the stall gate opens the barn", CAMEL, BARN, {Placed(-1, 0)}), false, true),
    Gates(Case("stall gate shut, the animal gate opens the barn", STALL_PAD, BARN, {Placed(-1, 0)}), true, false),
    Gates(Case("both gates shut keep the barn", CAMEL, BARN, {}), false, false),
    Gates(Case("stall gate shut, the animal still goes", CAMEL, ENCLOSURE + 2, {Placed(2, 0)}), true, false),
};

// The row texts hold spaces and commas, so TestName makes gtest names of them.
INSTANTIATE_TEST_SUITE_P(Drops, DropTargetsTable, testing::ValuesIn(DROP_CASES),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// What else lands on a field: only the pads of the taken truck that are still on the bar.
class DropTargetsObjects : public BoardPartsFixture {};

// All the wrong objects are dropped first on the same untouched bar, then the right one. Its
// success shows that the target and the state were fine and that the objects were the reason for
// the refusals.
TEST_F(DropTargetsObjects, OnlyAPadStillOnTheTakenTrucksBarIsPlaced) {
    struct ObjectCase {
        const char* name;
        unsigned object;
    };
    // Slot 2 is a real place on the truck but holds an empty pad, while TRUCK_PAD_LAST + 1 is the
    // first id after those of truck pads.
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
        // Enclosure 2 is empty and would take a camel, so the field gives no reason to refuse.
        EXPECT_FALSE(dropTargets->Drop(ENCLOSURE + 2, c.object));
        EXPECT_EQ(std::vector<std::string>(), TakeSent());
        EXPECT_TRUE(bar->IsOpen()) << "the coin is still on the bar";
    }
    // An assertion, because the second drop below means nothing unless this one took the pad.
    ASSERT_TRUE(dropTargets->Drop(ENCLOSURE + 2, TruckPadDragID(TRUCK, SLOT)));
    EXPECT_EQ(std::vector<std::string>{Placed(2, 0)}, TakeSent());
    // Another enclosure is tried this time, also one that would take a camel, so what stops the
    // drop is the pad having left the bar.
    EXPECT_FALSE(dropTargets->Drop(ENCLOSURE + 0, TruckPadDragID(TRUCK, SLOT))) << "the same pad twice";
    EXPECT_EQ(std::vector<std::string>(), TakeSent());
}

// The bar closes with the drop of its last pad, not before: the fields go dark and the truck is
// reported emptied. A pad let go anywhere puts the fields out.
TEST_F(DropTargetsObjects, TheLastPadsDropClosesTheBarAndEveryDragEndPutsTheFieldsOut) {
    EmptyZoo(OWNER);
    // No coin this time: a coin cannot be dragged and would keep the bar open. Two camels make one
    // drop that leaves the bar open and one that closes it.
    TakeTruck(TRUCK, {CAMEL, CAMEL, Pad()});
    ASSERT_TRUE(bar->IsOpen());

    // No real drag is running, so the fields are lit by hand to see whether the drop puts them
    // out.
    dropTargets->ShowAvailableEnclosures(CAMEL);
    ASSERT_TRUE(dropTargets->Drop(ENCLOSURE + 2, TruckPadDragID(TRUCK, 0)));
    EXPECT_TRUE(bar->IsOpen()) << "a camel is still on the bar";
    EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, client->GetState());
    EXPECT_NE("nothing", LitFields()) << "the fields stay lit until the drag ends";

    // The pad in slot 1 has not been dropped, so its widget must still carry a drag object, whose
    // end can then be played without a drop.
    KEODragObject* second = bar->GetSlotWidget(1)->dragObject;
    ASSERT_NE(nullptr, second);
    // Marks slot 1 as being dragged, so that the -1 expected afterwards shows that the callback
    // cleared it.
    bar->SetDraggingSlotID(1);
    // Calls what the end of a drag would call. No drop goes with it, so the pad stays on the bar
    // and the bar stays open.
    second->endCallback(second->objectId);
    EXPECT_EQ("nothing", LitFields()) << "a pad let go puts the fields out";
    EXPECT_EQ(-1, bar->GetDraggingSlotID());
    EXPECT_TRUE(bar->IsOpen());

    EXPECT_TRUE(TruckShown(TRUCK));
    // Lit again, because the callback has just put the fields out. Otherwise their being dark
    // after the last drop would not show that the closing bar did it.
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
    // Prepares the freshly made zoo before the question is put. Rows with nullptr leave it empty.
    std::function<void(ZooData&)> zoo;
    Pad pad;
    // Bears on the barn alone, and there only for an animal; a stall is offered the barn either
    // way.
    bool barnActionRuns;
    // The lit fields in the form Lit gives them: barn first, then enclosures, then stall places,
    // or the word nothing.
    std::string lit;
};

// A failing case names itself.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

// Writes an offer as text, so that a failure shows at a glance which fields differ. Each field
// adds its name and a space, and the last space is cut off: barn with enclosures 0 and 2 becomes
// "barn E0 E2". The order is fixed, so equal offers give equal texts.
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

// Fills slots 0 to count - 1 directly, without asking the rules whether the animals may stand
// there. The count must not exceed the slots of that enclosure, as the index is not checked here;
// the rows go up to 4 in enclosure 0.
void Animals(ZooData& zoo, int enclosure, int count, ANIMAL_TYPE species) {
    for (int i = 0; i < count; ++i)
        zoo.GetEnclosure(enclosure)->animalSlots[i].SetUp(Pad::Animal(species, ANIMAL_GENDER_NONE), nullptr);
}
// Takes up each stall place of the enclosure, again by reference so that the zoo itself is
// changed.
void Stalls(ZooData& zoo, int enclosure) {
    for (EnclosureSlot& slot : zoo.GetEnclosure(enclosure)->marketplaceSlots)
        slot.SetUp(Pad::Marketplace(MARKETPLACE_TYPE_4), nullptr);
}

// Needs no board: the offer is worked out from a zoo, a pad and a flag, so a local ZooData is
// enough.
class DropOffers : public testing::TestWithParam<OfferCase> {};

TEST_P(DropOffers, APadLightsTheFieldsThatTakeIt) {
    const OfferCase& c = GetParam();
    ZooData zoo;
    // Must come before the row's function, which reaches into the enclosures by number.
    zoo.CreateEnclosures();
    // An empty std::function throws when called, so the rows without one are left out here.
    if (c.zoo) c.zoo(zoo);
    EXPECT_EQ(c.lit, Lit(DropTargets::OfferFor(zoo, c.pad, c.barnActionRuns)));
}

// An animal is offered enclosures that are empty or hold its own kind with room. Two camels in
// enclosure 1 therefore still light all three, a panda in 0 and a zebra in 2 leave just E1, and
// four camels in 0 take E0 away. The fourth enclosure joins for both kinds of pad once it is
// active. Coins and empty pads light nothing, not even the barn.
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

// TestName again makes a valid gtest name out of the row's text.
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
    // MONEY_ACTION_NONE means that no action is started at all, not that an action of that type
    // runs.
    MONEY_ACTION_TYPE running;
    std::string lit;
    // The value ShowAvailableEnclosures must return. It does not count the barn: the camel with
    // three enclosures of other kinds lights the barn and still gets false.
    bool anyField;
};

// A failing case names itself.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

// Uses the whole board, unlike the offers above, because the running action and the lit widgets
// belong to it.
class DropTargetsShown : public BoardPartsFixture, public testing::WithParamInterface<ShowCase> {};

TEST_P(DropTargetsShown, TheFieldsThatTakeTheDraggedPadAreLitAndPutOutAgain) {
    const ShowCase& c = GetParam();
    EmptyZoo(OWNER);
    if (c.zoo) c.zoo(Seat(OWNER).zooData);
    Seat(OWNER).coins = 3;
    // The action runs for the same seat whose zoo was just prepared, and it has to be running
    // before the fields are shown, since it decides whether the barn is lit.
    if (c.running != MONEY_ACTION_NONE) moneyActions->StartAction(c.running, &Seat(OWNER));
    // Makes sure that neither the zoo nor the started action has lit anything, so the fields seen
    // next come from the call below.
    ASSERT_EQ("nothing", LitFields());
    EXPECT_EQ(c.anyField, dropTargets->ShowAvailableEnclosures(c.pad));
    EXPECT_EQ(c.lit, LitFields());
    // Follows the row where nothing was lit as well, so hiding must also do for fields that are
    // already dark.
    dropTargets->HideAvailableEnclosures();
    EXPECT_EQ("nothing", LitFields());
}

// Buying and moving take the barn away from an animal, while a release leaves it lit, so a running
// action is not enough by itself. The stall keeps the barn even during a buy. With its places in
// enclosure 2 taken, a stall lights "barn S0 S1".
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

// Names each test after its row, by way of TestName because of the spaces.
INSTANTIATE_TEST_SUITE_P(Shown, DropTargetsShown, testing::ValuesIn(SHOW_CASES),
                         [](const testing::TestParamInfo<ShowCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

}  // namespace
