/*
 * Follows one real match through a string of moments and checks at each where the board's controls
 * have come to rest and which of them take touches. Every moment is a row of flags, and Check
 * waits for the slides to end before it turns the flags into coordinates. The moments build on one
 * another: the drawn card goes onto a truck, which hands the turn on to a computer seat, so their
 * order can't be changed.
 */
#include <gtest/gtest.h>

#include "board/moves/BoardMoves.h"
#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/CoinButton.h"
#include "InGameFixture.h"
#include "board/money/MenuMoneyAction.h"
#include "board/controls/PlayerDisplay.h"

namespace {

// Where the board's controls come to rest and whether they take touches, through the turns of
// a real match.
class ControlAvailabilityTest : public InGameFixture {
protected:
    // True means the control is in view. For coin, strip and visitor it also means enabled, while
    // big and pause are checked by position alone; paging tells whether the board takes a drag.
    struct Expected {
        const char* moment;
        bool big, coin, strip, visitor, pause, paging;
    };

    BoardLayout* Layout() const { return TheBoard()->GetLayout(); }
    bool AtRest() const {
        BoardLayout* l = Layout();
        return !l->bigButton->IsMoving() && !l->coinButton->IsMoving() && !l->playerDisplay->IsMoving() &&
               !l->visitorButton->IsMoving() && !l->pauseButton->IsMoving();
    }
    // Whether the coin button is in depends on what the player on turn can pay for, so the test
    // asks the rules instead of fixing a value.
    bool Affordable() const {
        Board* board = TheBoard();
        return board->GetMoneyActions().AnyMoneyActionAvailable(board->GetGameData()->GetCurrentPlayer());
    }
    void Check(const Expected& e) {
        SCOPED_TRACE(e.moment);
        ASSERT_TRUE(WaitFor([&] { return AtRest(); }));
        BoardLayout* l = Layout();
        // The big button and the strip leave sideways, the other three downwards: with strip false
        // the card strip must rest at x -80 and be disabled.
        EXPECT_EQ(e.big ? BoardLayout::BIG_BUTTON_X : 490, l->bigButton->x);
        EXPECT_EQ(e.coin ? 249 : 330, l->coinButton->y);
        EXPECT_EQ(!e.coin, l->coinButton->GetDisabled());
        EXPECT_EQ(e.strip ? 0 : -80, l->playerDisplay->x);
        EXPECT_EQ(!e.strip, l->playerDisplay->GetDisabled());
        EXPECT_EQ(e.visitor ? 265 : 330, l->visitorButton->y);
        EXPECT_EQ(!e.visitor, l->visitorButton->GetDisabled());
        EXPECT_EQ(e.pause ? 266 : 330, l->pauseButton->y);
        EXPECT_EQ(e.paging, TheBoard()->IsMouseDragEnabled());
    }
};

TEST_F(ControlAvailabilityTest, TheControlsSlideInAndOutWithTheTurnTheMenusAndThePause) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    GameClient* client = board->GetGameClient();
    ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    const bool coins = Affordable();
    ASSERT_NO_FATAL_FAILURE(Check({"the owner's turn", true, coins, true, true, true, true}));

    // The state is set without opening the pause menu, so UpdateGameUI has to be called by hand
    // after each change.
    App()->SetGameState(GAME_STATE_PAUSED);
    board->UpdateGameUI();
    ASSERT_NO_FATAL_FAILURE(Check({"paused", false, false, false, false, false, false}));
    App()->SetGameState(GAME_STATE_GAME);
    board->UpdateGameUI();
    ASSERT_NO_FATAL_FAILURE(Check({"going on", true, coins, true, true, true, true}));

    ASSERT_TRUE(board->ButtonPress(BoardLayout::ID_COIN_BUTTON));
    ASSERT_TRUE(WaitFor([&] { return keoMenuManager->IsOpen("MoneyAction"); }));
    ASSERT_NO_FATAL_FAILURE(Check({"the money actions open", false, false, false, false, true, true}));
    ASSERT_TRUE(dynamic_cast<MenuMoneyAction*>(Menu("MoneyAction"))->ButtonPress(MenuMoneyAction::ID_BACK));
    ASSERT_TRUE(WaitFor([&] { return !keoMenuManager->IsOpen("MoneyAction") && AtRest(); }));

    ASSERT_TRUE(board->GetMoves()->Draw().Send());
    ASSERT_TRUE(WaitFor([&] { return client->GetState() == CLIENT_STATE_PAD_UNCOVERED; }));
    ASSERT_NO_FATAL_FAILURE(Check({"the card drawn", true, false, true, true, true, true}));

    ASSERT_TRUE(board->GetMoves()->CardToTruck().Send(0));
    ASSERT_TRUE(PlayUntil([&] { return !board->IsOwnerTurn(); }));
    // AtRest also holds before a slide has begun, so the new turn gets time to start its slides.
    harness->Wait(1000);
    ASSERT_NO_FATAL_FAILURE(Check({"a computer seat's turn", true, false, true, false, true, true}));

    ASSERT_TRUE(
        PlayUntil([&] { return client->GetState() == CLIENT_STATE_TRUCK_TAKEN && board->IsOwnerTurn(); }, 60000));
    ASSERT_NO_FATAL_FAILURE(Check({"a truck taken", false, false, true, true, true, true}));
}

}  // namespace
