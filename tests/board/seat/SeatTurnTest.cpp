#include <gtest/gtest.h>

#include "BoardPartsFixture.h"
#include "board/seat/SeatTurn.h"

namespace {

// Whose turn it is: the owner plays the human seats; a computer seat plays by itself, and in the
// tutorial game so does every seat but the owner's.
TEST_F(BoardPartsFixture, WhoseTurnItIsFollowsTheSeatOnTurnAndTheTutorial) {
    struct SeatCase {
        const char* name;
        unsigned short current;
        bool humanSecondSeat;
        bool tutorialGame;
        bool ownerTurn;
        bool computerTurn;
    };
    const SeatCase cases[] = {
        {"the owner's seat", OWNER, false, false, true, false},
        {"a computer seat", 1, false, false, false, true},
        {"a second human seat", 1, true, false, true, false},
        {"the owner's seat in the tutorial", OWNER, false, true, true, false},
        {"a computer seat in the tutorial", 2, false, true, false, true},
        {"a human seat the tutorial moves", 1, true, true, false, true},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeatTurn turn;
        EXPECT_FALSE(turn.IsOwnerTurn() || turn.IsComputerTurn()) << "no match, nobody's turn";
        turn.SetGameData(&Data());
        turn.SetTutorialGame(c.tutorialGame);
        Seat(1).cpu = !c.humanSecondSeat;
        Data().currentPlayer = c.current;
        EXPECT_EQ(c.ownerTurn, turn.IsOwnerTurn());
        EXPECT_EQ(c.computerTurn, turn.IsComputerTurn());
        EXPECT_EQ(c.tutorialGame && c.current != OWNER, turn.IsScriptedSeat(c.current));
    }
}

}  // namespace
