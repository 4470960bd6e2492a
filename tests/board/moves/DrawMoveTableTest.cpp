/*
 * Checks when the owner may ask for a pad from the pile, and what the tutorial hears of the press.
 * The table arranges turn, gate, trucks and pile, asks Check, then calls Send and compares the
 * message and the client state. A sent draw changes that state at once, which is what blocks a
 * second one. The separate report test works on one board for several presses and therefore resets
 * tutorial, state and seat before each.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "rules/GameMessage.h"
#include "rules/GameMessageID.h"
#include "tutorial/TutorialConditionButtonPress.h"

namespace {

std::string DrawRequest() { return GameMessage(GameMessageID::DrawPadRequest).ToText(); }

struct DrawCase {
    const char* name;
    MoveRefusal refusal;
    // Defaults: the start of the owner's turn, the gate open, room on a truck, pads on the pile.
    CLIENT_STATE state = CLIENT_STATE_IDLE;
    bool ownerTurn = true;
    bool gate = true;
    bool trucksFull = false;
    short padsLeft = 20;
};

// Lets gtest print the row's name when a case fails.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// The refusal is the one expected of the finished case, so a row wrapped in a spoiling helper must
// name the reason which that helper brings about.
DrawCase Case(const char* name, MoveRefusal refusal) {
    DrawCase c;
    c.name = name;
    c.refusal = refusal;
    return c;
}
DrawCase InState(DrawCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
DrawCase ComputersTurn(DrawCase c) {
    c.ownerTurn = false;
    return c;
}
DrawCase GateShut(DrawCase c) {
    c.gate = false;
    return c;
}
DrawCase TrucksFull(DrawCase c) {
    c.trucksFull = true;
    return c;
}
// Takes the pile to its edge: 1 still allows a draw, 0 brings PILE_EMPTY.
DrawCase PadsLeft(DrawCase c, short pads) {
    c.padsLeft = pads;
    return c;
}

class DrawMoveTable : public BoardPartsFixture, public testing::WithParamInterface<DrawCase> {
protected:
    void Arrange(const DrawCase& c) {
        client->SetState(c.state);
        Seat(OWNER).cpu = !c.ownerTurn;
        gates.bigButton = c.gate;
        Data().padsLeft = c.padsLeft;
        // The player count serves as the number of trucks. Each of them is emptied or filled,
        // since a single truck with room would undo the case of full trucks.
        for (unsigned short t = 0; t < Data().GetPlayerCount(); ++t) {
            Truck* truck = Data().GetTruck(t);
            truck->RemoveAllPads();
            if (c.trucksFull) {
                // Coins go into each slot from 0 to SLOT_COUNT - 1, which leaves no place for a
                // drawn pad of whatever kind.
                for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) truck->AddPad(Pad::Coin(), s);
            }
        }
    }
};

TEST_P(DrawMoveTable, ADrawIsRequestedOrRefusedWithItsReason) {
    const DrawCase& c = GetParam();
    Arrange(c);

    EXPECT_EQ(c.refusal, moves->Draw().Check());
    EXPECT_EQ(c.state, client->GetState()) << "the check changes nothing";

    const bool sent = moves->Draw().Send();

    const bool allowed = c.refusal == MoveRefusal::NONE;
    EXPECT_EQ(allowed, sent);
    EXPECT_EQ(allowed ? std::vector<std::string>{DrawRequest()} : std::vector<std::string>(), TakeSent());
    // The state moves with the request itself and does not wait for an answer: IDLE becomes
    // DRAW_REQUESTED on a sent draw and stays as arranged on a refusal.
    EXPECT_EQ(allowed ? CLIENT_STATE_DRAW_REQUESTED : c.state, client->GetState());
    if (!sent) return;
    EXPECT_EQ(MoveRefusal::CLIENT_STATE, moves->Draw().Check()) << "the turn waits for the pad";
    EXPECT_FALSE(moves->Draw().Send());
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "one draw per turn";
}

// Most rows spoil one condition. The row with both the gate shut and a computer on turn spoils two
// and so fixes the order of the questions: GATE_SHUT is answered before NOT_OWNERS_TURN.
const DrawCase DRAW_CASES[] = {
    Case("at the start of the owners turn", MoveRefusal::NONE),
    PadsLeft(Case("the last pad of the pile", MoveRefusal::NONE), 1),
    InState(Case("a drawn card waits for its truck", MoveRefusal::CLIENT_STATE), CLIENT_STATE_PAD_UNCOVERED),
    InState(Case("a draw already asked for", MoveRefusal::CLIENT_STATE), CLIENT_STATE_DRAW_REQUESTED),
    InState(Case("a truck taken", MoveRefusal::CLIENT_STATE), CLIENT_STATE_TRUCK_TAKEN),
    ComputersTurn(Case("a computer seat on turn", MoveRefusal::NOT_OWNERS_TURN)),
    GateShut(Case("the tutorial holds the draw button", MoveRefusal::GATE_SHUT)),
    GateShut(ComputersTurn(Case("the gate is asked first", MoveRefusal::GATE_SHUT))),
    TrucksFull(Case("every truck full", MoveRefusal::TRUCKS_FULL)),
    PadsLeft(Case("the pile empty", MoveRefusal::PILE_EMPTY), 0),
};

// The row names hold spaces, which gtest does not allow in test names, hence the call to TestName.
INSTANTIATE_TEST_SUITE_P(Draws, DrawMoveTable, testing::ValuesIn(DRAW_CASES),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// The tutorial hears of every press of the draw button that its gate lets through, whether a draw
// follows or not; a press its gate holds back it does not hear.
class DrawMoveReports : public BoardPartsFixture {};

TEST_F(DrawMoveReports, TheTutorialHearsThePressesItsGateLetsThrough) {
    // Sent and heard are kept apart because they differ in the second row: the gate lets the press
    // through, so the tutorial hears it, although the turn refuses the draw.
    struct ReportCase {
        const char* name;
        bool gate;
        bool ownerTurn;
        bool sent;
        bool heard;
    };
    const ReportCase cases[] = {
        {"a draw", true, true, true, true},
        {"a press on a computer's turn", true, false, false, true},
        {"a press the gate holds back", false, true, false, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that is not heard leaves its step waiting, so the tutorial is cleared before the
        // next step is run.
        tutorial->ClearAll();
        RunTutorialStep(new TutorialConditionButtonPress(BoardLayout::ID_BIG_BUTTON));
        // Here the gate is set on the tutorial itself, not on the gates member as in the table,
        // and it comes after ClearAll so that the clearing cannot undo it.
        tutorial->SetAllowedBigButton(c.gate);
        // The first row's draw leaves the client in DRAW_REQUESTED; without this reset the later
        // presses would be refused for their state.
        client->SetState(CLIENT_STATE_IDLE);
        Seat(OWNER).cpu = !c.ownerTurn;
        EXPECT_EQ(c.sent, moves->Draw().Send());
        EXPECT_EQ(c.heard, Heard());
        // Counts the messages and also empties the list, so a draw of one row is not counted in
        // the next.
        EXPECT_EQ(c.sent ? 1u : 0u, TakeSent().size());
    }
}

}  // namespace
