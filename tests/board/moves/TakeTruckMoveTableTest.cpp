/*
 * Checks the taking of a truck: whether it is allowed, the message it sends, the new client state,
 * and the switch of the screen to the owner's zoo. Each row first brings another player's zoo to
 * the screen, so that the switch can be seen, and lets the pages run before looking at the pager.
 * Check is asked before Send, because a take that goes through changes the state and blocks
 * further ones. A second test listens, through a waiting tutorial step, for which truck was taken.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "tutorial/TutorialConditionSelectTruck.h"

namespace {

const Pad ZEBRA = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
// The truck the cases take.
const unsigned short TRUCK = 1;
// The zoo on screen before the take.
const unsigned short VIEWED = 2;

// Built with the message class, so the expected text covers both the id and the truck number.
std::string Taken(unsigned short truck) { return TGMData<unsigned short>(GameMessageID::GetTruck, truck).ToText(); }

struct TakeCase {
    const char* name;
    unsigned short truck;
    MoveRefusal refusal;
    // Defaults: the start of the owner's turn, a truck of the round holding a pad, the gate open.
    CLIENT_STATE state = CLIENT_STATE_IDLE;
    bool ownerTurn = true;
    bool truckInRound = true;
    unsigned short padsOnTruck = 1;
    bool gate = true;
};

// Lets gtest print the row's name when a case fails.
void PrintTo(const TakeCase& c, std::ostream* out) { *out << c.name; }

// Fills the three members without defaults. The rest describe a take that goes through, so an
// unwrapped row with a valid truck is an allowed one.
TakeCase Case(const char* name, unsigned short truck, MoveRefusal refusal) {
    TakeCase c;
    c.name = name;
    c.truck = truck;
    c.refusal = refusal;
    return c;
}
TakeCase InState(TakeCase c, CLIENT_STATE state) {
    c.state = state;
    return c;
}
TakeCase ComputersTurn(TakeCase c) {
    c.ownerTurn = false;
    return c;
}
TakeCase OutOfRound(TakeCase c) {
    c.truckInRound = false;
    return c;
}
TakeCase PadsOnTruck(TakeCase c, unsigned short pads) {
    c.padsOnTruck = pads;
    return c;
}
TakeCase GateShut(TakeCase c) {
    c.gate = false;
    return c;
}

class TakeTruckMoveTable : public BoardPartsFixture, public testing::WithParamInterface<TakeCase> {
protected:
    void Arrange(const TakeCase& c) {
        // Holds the number of the one truck that is shut, or -1 when none is.
        gates.truckSelectShut = c.gate ? -1 : TRUCK;
        client->SetState(c.state);
        Seat(OWNER).cpu = !c.ownerTurn;
        Truck* truck = Data().GetTruck(TRUCK);
        // Cleared first, so the loop leaves exactly the row's number of pads; 0 gives the empty
        // truck that may not be taken.
        truck->RemoveAllPads();
        for (unsigned short s = 0; s < c.padsOnTruck; ++s) truck->AddPad(ZEBRA, s);
        truck->available = c.truckInRound;
        // The check of the viewed zoo tells something only while VIEWED differs from OWNER. The
        // pages then get time to reach that zoo.
        pager->ViewZoo(VIEWED, true);
        LetPagesRun(2000);
    }
};

TEST_P(TakeTruckMoveTable, ATruckIsTakenOrRefusedWithItsReason) {
    const TakeCase& c = GetParam();
    Arrange(c);
    // Ends the case if the pages did not arrive, since the later comparison of the viewed zoo
    // would then prove nothing.
    ASSERT_EQ(VIEWED, pager->GetViewedZoo());

    EXPECT_EQ(c.refusal, moves->TakeTruck().Check(c.truck));
    EXPECT_EQ(c.state, client->GetState()) << "the check changes nothing";

    const bool sent = moves->TakeTruck().Send(c.truck);
    // Lets a switch begun by Send finish before the pager is read. It runs after a refusal too, so
    // a switch that should not happen would also show.
    LetPagesRun(2000);

    const bool allowed = c.refusal == MoveRefusal::NONE;
    EXPECT_EQ(allowed, sent);
    EXPECT_EQ(allowed ? std::vector<std::string>{Taken(c.truck)} : std::vector<std::string>(), TakeSent());
    // A take moves the client on at once, with no answer awaited.
    EXPECT_EQ(allowed ? CLIENT_STATE_TRUCK_TAKEN : c.state, client->GetState());
    // The owner unloads into the own zoo, which comes to the screen with the take.
    EXPECT_EQ(allowed ? OWNER : VIEWED, pager->GetViewedZoo());
    if (!sent) return;
    // Truck 0 is not the one just taken, so the refusal rests on the state of the turn and not on
    // that truck being gone.
    EXPECT_EQ(MoveRefusal::CLIENT_STATE, moves->TakeTruck().Check(0));
    EXPECT_FALSE(moves->TakeTruck().Send(0));
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "one truck per turn";
}

// The last row spoils two conditions, the gate and the load, and so fixes their order: an empty
// truck behind a shut gate answers TRUCK_EMPTY.
const TakeCase TAKE_CASES[] = {
    Case("a truck holding a pad", TRUCK, MoveRefusal::NONE),
    PadsOnTruck(Case("a full truck", TRUCK, MoveRefusal::NONE), 3),
    PadsOnTruck(Case("an empty truck", TRUCK, MoveRefusal::TRUCK_EMPTY), 0),
    OutOfRound(Case("a truck taken this round", TRUCK, MoveRefusal::TRUCK_OUT_OF_ROUND)),
    Case("no such truck", 7, MoveRefusal::NO_SUCH_TRUCK),
    InState(Case("a drawn card waits for its truck", TRUCK, MoveRefusal::CLIENT_STATE), CLIENT_STATE_PAD_UNCOVERED),
    InState(Case("a truck taken already", TRUCK, MoveRefusal::CLIENT_STATE), CLIENT_STATE_TRUCK_TAKEN),
    ComputersTurn(Case("a computer seat on turn", TRUCK, MoveRefusal::NOT_OWNERS_TURN)),
    GateShut(Case("the tutorial holds the truck", TRUCK, MoveRefusal::GATE_SHUT)),
    GateShut(PadsOnTruck(Case("an empty truck is empty before it is held", TRUCK, MoveRefusal::TRUCK_EMPTY), 0)),
};

// The row's text contains spaces and needs TestName to become a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Takes, TakeTruckMoveTable, testing::ValuesIn(TAKE_CASES),
                         [](const testing::TestParamInfo<TakeCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// The tutorial hears of the truck taken, and of no truck that is not.
class TakeTruckMoveReports : public BoardPartsFixture {};

TEST_F(TakeTruckMoveReports, TheTutorialHearsWhichTruckWasTaken) {
    // The step waits for TRUCK in each row, so the rows vary what is done: the truck taken and the
    // pads loaded on it.
    struct ReportCase {
        const char* name;
        unsigned short taken;
        unsigned short pads;
        bool heard;
    };
    const ReportCase cases[] = {
        {"the truck taken", TRUCK, 1, true},
        {"not another truck", 0, 1, false},
        {"not a truck refused", TRUCK, 0, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The second and third rows leave their step unfulfilled, so each row starts with a
        // cleared tutorial.
        tutorial->ClearAll();
        RunTutorialStep(new TutorialConditionSelectTruck(TRUCK));
        // A take that went through leaves the client in TRUCK_TAKEN, which would refuse the next
        // row.
        client->SetState(CLIENT_STATE_IDLE);
        // All trucks get the same load, so truck 0 in the second row can really be taken and the
        // silence is due to its number, not to a refusal.
        for (unsigned short t = 0; t < Data().GetPlayerCount(); ++t) {
            Data().GetTruck(t)->RemoveAllPads();
            for (unsigned short s = 0; s < c.pads; ++s) Data().GetTruck(t)->AddPad(ZEBRA, s);
        }
        // In these rows the load alone decides: 1 pad lets the take through, 0 makes it fail as
        // empty.
        EXPECT_EQ(c.pads > 0, moves->TakeTruck().Send(c.taken));
        EXPECT_EQ(c.heard, Heard());
        TakeSent();
    }
}

}  // namespace
