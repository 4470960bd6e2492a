/*
 * Checks the placing of a pad from the taken truck into an enclosure or the barn, from the
 * question whether it may go to the message that is sent. For each row the truck is taken with the
 * pad beside a coin, Check is asked twice around a Send, and the messages, the bar and the zoo are
 * compared. The bar remembers that a pad was sent, while the zoo itself stays unchanged until the
 * server answers. A second test sends placements while a tutorial step waits for a certain target
 * and kind of pad.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "rules/GMTruckSlotPlaced.h"
#include "tutorial/TutorialConditionDropPad.h"

namespace {

const unsigned short TRUCK = 2;
// The pad under test stands in the middle slot of the taken truck, beside a coin.
const unsigned short SLOT = 1;
const short BARN = PlacePadMove::BARN;

const Pad CAMEL = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
const Pad PANDA = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE);
const Pad STALL = Pad::Marketplace(MARKETPLACE_TYPE_2);

// The slot on the truck is fixed to SLOT; the two arguments name the target. The text comes from
// the message class itself, so the comparison covers the whole message.
std::string Placed(short enclosure, unsigned short slot) { return GMTruckSlotPlaced(SLOT, enclosure, slot).ToText(); }

struct PlaceCase {
    const char* name;
    Pad pad;
    short enclosure;
    unsigned short slot;
    MoveRefusal refusal;
    // Defaults: the owner unloads the taken truck, every gate open, the pad still on the bar.
    CLIENT_STATE state;
    bool ownerTurn;
    bool truckTaken;
    bool sentBefore;
    bool animalGate;
    bool stallGate;
};

// Lets gtest print the row's name when a case fails.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

// The list follows the declaration order of PlaceCase: after the refusal come state, owner's turn,
// truck taken, sent before, animal gate and stall gate. Swapped bools would still compile, so a
// field added to the struct must be added at the same place here.
PlaceCase Goes(const char* name, Pad pad, short enclosure, unsigned short slot) {
    return {name, pad, enclosure, slot, MoveRefusal::NONE, CLIENT_STATE_TRUCK_TAKEN, true, true, false, true, true};
}
// Built on Goes, so a refusal row keeps the allowed defaults until a wrapper changes one. The
// target slot is 0 because Check does not take it and a refused Send has no message to show it in.
PlaceCase Refused(const char* name, Pad pad, short enclosure, MoveRefusal refusal) {
    PlaceCase c = Goes(name, pad, enclosure, 0);
    c.refusal = refusal;
    return c;
}
PlaceCase InState(PlaceCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
PlaceCase ComputersTurn(PlaceCase c) {
    c.ownerTurn = false;
    return c;
}
PlaceCase NoTruckTaken(PlaceCase c) {
    c.truckTaken = false;
    return c;
}
PlaceCase SentBefore(PlaceCase c) {
    c.sentBefore = true;
    return c;
}
// Sets both gates at once, animal first and stall second, because the barn rows depend on the pair
// and not on one gate alone.
PlaceCase Gates(PlaceCase c, bool animal, bool stall) {
    c.animalGate = animal;
    c.stallGate = stall;
    return c;
}

// The owner's zoo of the unloading tables.
class PlacePadMoveTable : public BoardPartsFixture, public testing::WithParamInterface<PlaceCase> {
protected:
    // The base builds the board that the zoo is arranged on, so it runs first. A fatal failure
    // inside it ends only that call, which is why it is asked for here before going on.
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        ArrangeUnloadingZoo();
    }

    void Arrange(const PlaceCase& c) {
        // Taking the truck comes first, since the lines after it take back parts of what it sets
        // up. The load is a coin in slot 0, the pad in slot 1 and nothing in slot 2.
        TakeTruck(TRUCK, {Pad::Coin(), c.pad, Pad()});
        // Puts the bar into the condition a send leaves behind, without a message going out.
        if (c.sentBefore) bar->DisableSlot(SLOT);
        // -1 stands for no selected truck. The bar was filled before this, so the row has pads on
        // show but no truck they belong to.
        if (!c.truckTaken) Data().selectedTruck = -1;
        client->SetState(c.state);
        Seat(OWNER).cpu = !c.ownerTurn;
        gates.animalPlacement = c.animalGate;
        gates.marketPlacement = c.stallGate;
    }
    PlacePadMove& Move() { return moves->PlacePad(); }
};

TEST_P(PlacePadMoveTable, APlacementIsSentOrRefusedWithItsReason) {
    const PlaceCase& c = GetParam();
    Arrange(c);
    // Read after Arrange, because in some rows the slot cannot be dragged from the start, as with
    // a pad sent before. The later checks compare with this value instead of with true.
    const bool onBar = bar->IsSlotDragSource(SLOT);

    EXPECT_EQ(c.refusal, Move().Check(SLOT, c.enclosure));
    EXPECT_EQ(onBar, bar->IsSlotDragSource(SLOT)) << "the check changes nothing";
    // Shows that Check sends nothing, and leaves the list empty so that the next comparison sees
    // the messages of Send alone.
    EXPECT_EQ(std::vector<std::string>(), TakeSent());

    const bool sent = Move().Send(SLOT, c.enclosure, c.slot);

    const std::vector<std::string> expected = c.refusal == MoveRefusal::NONE
                                                  ? std::vector<std::string>{Placed(c.enclosure, c.slot)}
                                                  : std::vector<std::string>();
    EXPECT_EQ(expected, TakeSent());
    EXPECT_EQ(c.refusal == MoveRefusal::NONE, sent);
    // A sent pad leaves the bar at once, so the same pad cannot go twice.
    EXPECT_EQ(onBar && !sent, bar->IsSlotDragSource(SLOT));
    // Even a sent pad leaves the state alone, because the coin in slot 0 is still on the bar and
    // the truck is not yet emptied.
    EXPECT_EQ(c.state, client->GetState());
    // Nothing of the zoo changes before the server's echo.
    EXPECT_EQ(1, Seat(OWNER).zooData.GetEnclosure(0)->GetAnimalCount());
    EXPECT_EQ(0, Seat(OWNER).zooData.barn.GetPadCount());
    if (!sent) return;
    // The target is the same one that was just accepted, so the new answer can come only from the
    // pad having gone.
    EXPECT_EQ(MoveRefusal::SENT_ALREADY, Move().Check(SLOT, c.enclosure));
    EXPECT_FALSE(Move().Send(SLOT, c.enclosure, c.slot));
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "the same pad twice";
}

// By the rows, enclosure 0 holds a camel, 1 is full with its stall places taken, 2 is empty, 3 is
// not bought and 4 does not exist. An enclosure asks for the gate of the pad's own kind, while the
// barn opens if either gate is open. The last row fixes an order: a panda into enclosure 0 with
// both gates shut answers TARGET_REFUSES and not GATE_SHUT.
const PlaceCase PLACE_CASES[] = {
    Goes("animal into the barn", CAMEL, BARN, 0),
    Goes("animal beside its kind", CAMEL, 0, 1),
    Goes("animal into an empty enclosure", CAMEL, 2, 0),
    // The slot is the rules' to resolve when the placement is applied.
    Goes("animal naming a used slot", CAMEL, 0, 0),
    Refused("animal of another kind", PANDA, 0, MoveRefusal::TARGET_REFUSES),
    Refused("animal into a full enclosure", PANDA, 1, MoveRefusal::TARGET_REFUSES),
    Refused("animal into the extra enclosure not bought", CAMEL, 3, MoveRefusal::TARGET_REFUSES),
    Refused("animal into no enclosure", CAMEL, 4, MoveRefusal::TARGET_REFUSES),
    Goes("stall into the barn", STALL, BARN, 0),
    Goes("stall onto an enclosure", STALL, 2, 0),
    Refused("stall onto stall places taken", STALL, 1, MoveRefusal::TARGET_REFUSES),
    Refused("stall onto the extra enclosure not bought", STALL, 3, MoveRefusal::TARGET_REFUSES),
    Refused("coin", Pad::Coin(), BARN, MoveRefusal::NOT_PLACEABLE),
    Refused("empty truck slot", Pad(), BARN, MoveRefusal::NOT_PLACEABLE),
    SentBefore(Refused("pad sent before", CAMEL, 2, MoveRefusal::SENT_ALREADY)),
    InState(Refused("truck not yet taken", CAMEL, BARN, MoveRefusal::CLIENT_STATE), CLIENT_STATE_IDLE),
    InState(Refused("truck already emptied", CAMEL, 0, MoveRefusal::CLIENT_STATE), CLIENT_STATE_TRUCK_EMPTY),
    NoTruckTaken(Refused("before the taken truck is known", CAMEL, BARN, MoveRefusal::NO_TRUCK_TAKEN)),
    ComputersTurn(Refused("a computer seat on turn", CAMEL, 0, MoveRefusal::NOT_OWNERS_TURN)),
    Gates(Refused("animal gate shut", CAMEL, 0, MoveRefusal::GATE_SHUT), false, true),
    Gates(Refused("stall gate shut", STALL, 2, MoveRefusal::GATE_SHUT), true, false),
    Gates(Goes("animal gate shut, the stall gate opens the barn", CAMEL, BARN, 0), false, true),
    Gates(Goes("stall gate shut, the animal gate opens the barn", STALL, BARN, 0), true, false),
    Gates(Refused("both gates shut keep the barn", CAMEL, BARN, MoveRefusal::GATE_SHUT), false, false),
    Gates(Goes("stall gate shut, the animal still goes", CAMEL, 2, 0), true, false),
    Gates(Refused("the rules are asked before the gate", PANDA, 0, MoveRefusal::TARGET_REFUSES), false, false),
};

// TestName turns the row's text, with its spaces and commas, into a name gtest accepts.
INSTANTIATE_TEST_SUITE_P(Placements, PlacePadMoveTable, testing::ValuesIn(PLACE_CASES),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// What the tutorial hears of a placement sent: the enclosure and the kind of pad, the barn with no
// kind; a refused placement tells it nothing.
class PlacePadMoveReports : public BoardPartsFixture {};

TEST_F(PlacePadMoveReports, TheTutorialHearsWhereThePadWent) {
    // Enclosure is where the pad is sent; heardTarget and heardKind describe the drop the tutorial
    // step waits for. They differ on purpose in the rows that must not be heard.
    struct ReportCase {
        const char* name;
        Pad pad;
        short enclosure;
        // The drop the step waits for.
        short heardTarget;
        PAD_TYPE heardKind;
        bool heard;
    };
    // The barn is awaited as target -1 with PAD_TYPE_NONE. The same camel sent there satisfies
    // that step but not one asking for -1 with PAD_TYPE_ANIMAL.
    const ReportCase cases[] = {
        {"an animal into an enclosure", CAMEL, 2, 2, PAD_TYPE_ANIMAL, true},
        {"a stall onto an enclosure", STALL, 2, 2, PAD_TYPE_MARKETPLACE, true},
        {"not as an animal when a stall went", STALL, 2, 2, PAD_TYPE_ANIMAL, false},
        {"not into the barn when it went into an enclosure", CAMEL, 2, -1, PAD_TYPE_NONE, false},
        {"an animal into the barn", CAMEL, BARN, -1, PAD_TYPE_NONE, true},
        {"a barn drop is no animal's", CAMEL, BARN, -1, PAD_TYPE_ANIMAL, false},
        {"nothing of a refused placement", PANDA, 5, 5, PAD_TYPE_NONE, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(OWNER);
        tutorial->ClearAll();
        // The step has to be waiting before the send, since it is the send that reports the drop.
        RunTutorialStep(new TutorialConditionDropPad(c.heardTarget, c.heardKind));
        // Taken anew for each row, because the send of the row before took the pad off the bar.
        TakeTruck(TRUCK, {Pad::Coin(), c.pad, Pad()});
        // The result is not looked at: a refusal, as with the panda for enclosure 5, shows itself
        // by the tutorial hearing nothing.
        moves->PlacePad().Send(SLOT, c.enclosure, 0);
        EXPECT_EQ(c.heard, Heard());
        TakeSent();
    }
}

}  // namespace
