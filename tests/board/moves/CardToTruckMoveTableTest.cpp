/*
 * Runs the move of the drawn card onto a truck through a table of board situations, each with the
 * refusal it must bring or none. Arrange builds the situation, then the test asks Check and
 * expects the card to stay put, then calls Send and compares the messages, the card on the button
 * and the drag object. Check has to come first, because a Send that goes through uses up the card.
 * The defaults of a case describe a move that is allowed, and small wrappers spoil one condition
 * at a time.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/controls/BigButton.h"
#include "BoardPartsFixture.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "board/trucks/DragIDs.h"
#include "ui/KEODragObject.h"

namespace {

const Pad ZEBRA = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
// The truck the cases put the card onto.
const unsigned short TRUCK = 1;

std::string OntoTruck(unsigned short truck) { return TGMData<unsigned short>(GameMessageID::PlacePad, truck).ToText(); }

struct CardCase {
    const char* name;
    unsigned short truck;
    MoveRefusal refusal;
    // Defaults: the drawn card lies turned on the draw button on the owner's turn, the truck is in
    // the round with room, the gate open.
    CLIENT_STATE state = CLIENT_STATE_PAD_UNCOVERED;
    bool ownerTurn = true;
    bool card = true;
    bool truckInRound = true;
    unsigned short padsOnTruck = 0;
    bool gate = true;
};

// gtest finds this overload by argument lookup when it prints a parameter, so a failure shows the
// row's name instead of the bytes of the struct.
void PrintTo(const CardCase& c, std::ostream* out) { *out << c.name; }

// Name, truck and refusal have no defaults, so a row gets them here. The wrappers below take a
// case by value and return the changed copy, which lets them nest.
CardCase Case(const char* name, unsigned short truck, MoveRefusal refusal) {
    CardCase c;
    c.name = name;
    c.truck = truck;
    c.refusal = refusal;
    return c;
}
CardCase InState(CardCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
CardCase ComputersTurn(CardCase c) {
    c.ownerTurn = false;
    return c;
}
CardCase NoCard(CardCase c) {
    c.card = false;
    return c;
}
CardCase OutOfRound(CardCase c) {
    c.truckInRound = false;
    return c;
}
CardCase PadsOnTruck(CardCase c, unsigned short pads) {
    c.padsOnTruck = pads;
    return c;
}
CardCase GateShut(CardCase c) {
    c.gate = false;
    return c;
}

class CardToTruckMoveTable : public BoardPartsFixture, public testing::WithParamInterface<CardCase> {
protected:
    void Arrange(const CardCase& c) {
        // The gate is held as the number of the truck that is shut, with -1 for none. A shut gate
        // names TRUCK whatever truck the row aims at, so a drop onto truck 0 still goes through.
        gates.truckDropShut = c.gate ? -1 : TRUCK;
        client->SetState(c.state);
        Seat(OWNER).cpu = !c.ownerTurn;
        Truck* truck = Data().GetTruck(TRUCK);
        // Emptied first so that the pad count is exactly the row's: with 2 coins the card still
        // finds a slot, with 3 it does not.
        truck->RemoveAllPads();
        for (unsigned short s = 0; s < c.padsOnTruck; ++s) truck->AddPad(Pad::Coin(), s);
        truck->available = c.truckInRound;
        // The drag object below is set even in the row without a card, so that row too starts with
        // something to pick up.
        if (c.card) Layout().bigButton->SetUncovered(ZEBRA);
        // The board lets the turned card be picked up from its own widget.
        BoardWidget().SetDragObject(new KEODragObject(DragIDs::CARD, nullptr));
    }
    bool CardOnButton() { return Layout().bigButton->HasUncovered(); }
    bool CardPickable() { return BoardWidget().dragObject != nullptr; }
};

TEST_P(CardToTruckMoveTable, TheDrawnCardGoesOntoTheTruckOrIsRefusedWithItsReason) {
    const CardCase& c = GetParam();
    Arrange(c);

    EXPECT_EQ(c.refusal, moves->CardToTruck().Check(c.truck));
    EXPECT_EQ(c.card, CardOnButton()) << "the check changes nothing";
    EXPECT_TRUE(CardPickable());

    const bool sent = moves->CardToTruck().Send(c.truck);

    const bool allowed = c.refusal == MoveRefusal::NONE;
    EXPECT_EQ(allowed, sent);
    // TakeSent must also clear what it hands over, or the empty list expected after the second
    // Send would still hold this message.
    EXPECT_EQ(allowed ? std::vector<std::string>{OntoTruck(c.truck)} : std::vector<std::string>(), TakeSent());
    // The card leaves the button as its message goes, and can no longer be picked up.
    EXPECT_EQ(c.card && !sent, CardOnButton());
    EXPECT_EQ(!sent, CardPickable());
    EXPECT_EQ(c.state, client->GetState()) << "the turn goes on when the echo comes";
    if (!sent) return;
    // The client state is still the one of an uncovered pad, so it is the missing card that stops
    // a second drop, here onto another truck.
    EXPECT_EQ(MoveRefusal::NO_CARD, moves->CardToTruck().Check(0));
    EXPECT_FALSE(moves->CardToTruck().Send(0));
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "the card left with the first drop";
}

const CardCase CARD_CASES[] = {
    Case("an empty truck", TRUCK, MoveRefusal::NONE),
    PadsOnTruck(Case("a truck with one slot left", TRUCK, MoveRefusal::NONE), 2),
    PadsOnTruck(Case("a full truck", TRUCK, MoveRefusal::TRUCK_FULL), 3),
    OutOfRound(Case("a truck taken this round", TRUCK, MoveRefusal::TRUCK_OUT_OF_ROUND)),
    Case("no such truck", 7, MoveRefusal::NO_SUCH_TRUCK),
    NoCard(Case("no card on the button", TRUCK, MoveRefusal::NO_CARD)),
    InState(Case("the draw not yet answered", TRUCK, MoveRefusal::CLIENT_STATE), CLIENT_STATE_DRAW_REQUESTED),
    InState(Case("the start of the turn", TRUCK, MoveRefusal::CLIENT_STATE), CLIENT_STATE_IDLE),
    ComputersTurn(Case("a computer seat on turn", TRUCK, MoveRefusal::NOT_OWNERS_TURN)),
    GateShut(Case("the tutorial holds the truck", TRUCK, MoveRefusal::GATE_SHUT)),
    GateShut(Case("the gate of another truck", 0, MoveRefusal::NONE)),
};

// gtest takes only letters, digits and underscores in the name of a parameter's test, so the row's
// free text goes through TestName.
INSTANTIATE_TEST_SUITE_P(Cards, CardToTruckMoveTable, testing::ValuesIn(CARD_CASES),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

}  // namespace
