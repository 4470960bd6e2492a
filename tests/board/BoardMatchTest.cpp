/*
 * Plays matches in the running app and compares what the board shows with the game data behind it,
 * then tests the layout rules without an app. The match tests share one fixture: StartMatch goes
 * through the main menu, and RunUntil repeats Frame, in which the owner acts and the app advances
 * one frame, until a condition holds. Because each frame also checks the turn pacing, waiting
 * through RunUntil tests as well as waits. Tests that send moves themselves call the board's moves
 * directly and use RunUntil to reach the state a move needs. The layout tests pass plain values to
 * static functions of BoardLayout and compare the results with tables.
 */
#include <gtest/gtest.h>

#include "board/moves/BoardMoves.h"
#include "board/controls/BigButton.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "ui/KEOMenuManager.h"
#include "ai/QAIClient.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "menus/MenuGameOver.h"
#include "menus/GameOverDetails.h"
#include "rules/GameServer.h"
#include "MouseOwner.h"
#include "board/trucks/SelectedTruck.h"
#include "SetupTestApp.h"
#include "board/trucks/TruckButton.h"
#include "scene/UIEventManager.h"
#include "board/zoo/WidgetZoo.h"

namespace {

// A frame budget far above a whole match of five seats.
const int MATCH_FRAME_LIMIT = 200000;

// The real game with a match of the owner and computer seats on the board; the owner plays by
// taps and drags.
class BoardMatchTest : public SetupTestApp {
protected:
    // The base class goes first because MouseOwner is built on the harness, which must exist by
    // then.
    void SetUp() override {
        SetupTestApp::SetUp();
        owner.reset(new MouseOwner(*harness));
    }
    // The reverse order of SetUp: the owner refers to the harness and so goes before the base
    // class takes it down.
    void TearDown() override {
        owner.reset();
        SetupTestApp::TearDown();
    }

    // Seat 0 is the owner; the next computers seats play for the computer.
    void StartMatch(unsigned short computers) {
        // A failed ASSERT leaves only this method, not the test that called it, which is why the
        // callers wrap StartMatch in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(LaunchToMainMenu());
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu(computers));
        // Every seat has one page, so two computer seats give three pages.
        ASSERT_EQ(computers + 1u, App()->GetBoard()->GetZooPages().size());
    }
    Board* TheBoard() const { return App()->GetBoard(); }
    UIEventManager* Events() const { return App()->GetEventManager(); }

    // One frame with the owner's policy; checks that no NextPlayer answer leaves while a counted
    // animation runs (the board polls before the animations update in a frame).
    void Frame() {
        Board* board = TheBoard();
        if (!board) {
            // Without a board there is no owner policy to run, but the menus still need their
            // frame.
            harness->StepFrames(1);
            return;
        }
        owner->Act(*board);
        // What the owner did may have ended the match or replaced the board. The old pointer is
        // only compared here, never followed, and the frame is left without a step.
        if (TheBoard() != board) return;
        // Both values are read before the step. An animation that ends within the step still
        // counts as running, since the board polled before it ended.
        const bool animating = Events()->IsUIEventActive();
        const unsigned answers = board->GetTurnPacing().GetAnswersSent();
        harness->StepFrames(1);
        if (animating && TheBoard() == board) {
            ASSERT_EQ(answers, board->GetTurnPacing().GetAnswersSent()) << "an answer 28 left while an animation ran";
        }
    }
    // Frames until the condition holds; false when the budget runs out first.
    template <typename Condition>
    bool RunUntil(Condition done, int limit = MATCH_FRAME_LIMIT) {
        // The condition is tested before each frame and once more after the last, so a condition
        // that already holds costs no frame and a limit of 600 plays at most 600.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
            // A fatal failure inside Frame only returns from Frame; without this test the loop
            // would go on playing a match that has already failed.
            if (testing::Test::HasFatalFailure()) return false;
        }
        return done();
    }

    std::unique_ptr<MouseOwner> owner;
};

// The parameter is the number of computer seats, so the seats in the match are one more.
class BoardSeatsTest : public BoardMatchTest, public testing::WithParamInterface<unsigned short> {};

TEST_P(BoardSeatsTest, EverySeatGetsAZooPageAndATruckAtItsPlace) {
    {
        const unsigned short computers = GetParam();
        ASSERT_NO_FATAL_FAILURE(StartMatch(computers));
        Board* board = TheBoard();
        const auto& pages = board->GetZooPages();
        for (unsigned i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(static_cast<int>(i) * Board::PAGE_STEP, pages[i]->x);
            EXPECT_EQ("zoo:" + std::to_string(i), pages[i]->GetName());
            EXPECT_EQ(board->GetGameData()->GetPlayersZooData(static_cast<unsigned short>(i)), pages[i]->GetZoo());
        }
        const auto& trucks = board->GetLayout()->truckButtons;
        ASSERT_EQ(pages.size(), trucks.size());
        for (unsigned t = 0; t < trucks.size(); ++t) {
            EXPECT_EQ(BoardLayout::ID_TRUCK_FIRST + t, trucks[t]->GetID());
            // Trucks stand 42 apart from 10 downwards: 10, 52 and 94 with three seats, up to 178
            // for the fifth.
            EXPECT_EQ(10 + 42 * static_cast<int>(t), trucks[t]->y);
            EXPECT_EQ(3u, trucks[t]->slotButtons.size());
        }
        EXPECT_EQ(GAME_STATE_GAME, App()->GetGameState());
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeToFivePlayers, BoardSeatsTest, testing::Values(2, 3, 4));

TEST_F(BoardMatchTest, AComputerMoveChangesTheBoardOnlyWhenItsAnimationEnds) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    GameClient* client = board->GetGameClient();
    // A computer seat puts its card onto a truck: shown first, applied later.
    ASSERT_TRUE(RunUntil([&] { return client->IsWaiting() && client->GetPendingID() == GameMessageID::PlacePad; }));
    // A copy rather than a reference, since the board's own data changes once the move is applied
    // and the test needs the state before it.
    const GameData before = *board->GetGameData();
    int waitingFrames = 0;
    // The trucks are compared before each frame, and the loop ends as soon as the client stops
    // waiting, so the frame that applies the move is not itself reported as early. Should the wait
    // outlast 2000 frames, the check for a pending PlacePad below fails.
    while (client->IsWaiting() && waitingFrames < 2000) {
        for (unsigned t = 0; t < before.trucks.size(); ++t) {
            ASSERT_TRUE(before.trucks[t] == board->GetGameData()->trucks[t]) << "truck " << t << " changed early";
        }
        ASSERT_NO_FATAL_FAILURE(Frame());
        ++waitingFrames;
    }
    EXPECT_GT(waitingFrames, 60) << "the card flies for about a second after a delay of a second";
    EXPECT_FALSE(client->HasPendingMessage() && client->GetPendingID() == GameMessageID::PlacePad);
    unsigned padsBefore = 0;
    unsigned padsAfter = 0;
    for (unsigned t = 0; t < before.trucks.size(); ++t) {
        padsBefore += before.trucks[t].GetUsedPadCount();
        padsAfter += board->GetGameData()->trucks[t].GetUsedPadCount();
    }
    // Summed over all trucks, since the test does not know which one the computer seat chose.
    EXPECT_EQ(padsBefore + 1, padsAfter);
}

TEST_F(BoardMatchTest, AnAnimationEndingWhileTheGameIsPausedIsAppliedWhenItGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    GameClient* client = TheBoard()->GetGameClient();
    // The shown event must have an ID, because the test ends that very animation by hand.
    ASSERT_TRUE(RunUntil([&] { return client->IsWaiting() && client->GetShownEventID() > 0; }));
    const unsigned held = client->GetPendingID();
    App()->SetGameState(GAME_STATE_PAUSED);
    ASSERT_TRUE(Events()->KillEvent(client->GetShownEventID()));
    // Steps the harness directly instead of calling Frame, so the owner makes no move during the
    // pause.
    harness->StepFrames(5);
    EXPECT_TRUE(client->HasPendingMessage()) << "nothing is applied during the pause";
    EXPECT_EQ(held, client->GetPendingID());
    App()->SetGameState(GAME_STATE_GAME);
    harness->StepFrames(1);
    // One frame after the pause the held message must be gone. Another message may already have
    // taken its place, so this fails only if the same ID is still pending and still waited for.
    EXPECT_FALSE(client->HasPendingMessage() && client->GetPendingID() == held && client->IsWaiting());
    EXPECT_TRUE(RunUntil([&] { return client->GetPendingID() != held; }, 600)) << "the match goes on";
}

TEST_F(BoardMatchTest, TheOwnersMovesAreRefusedOutOfTurnAndADropCannotBeSentTwice) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    GameClient* client = board->GetGameClient();
    ASSERT_TRUE(RunUntil([&] { return board->IsOwnerTurn() && client->GetState() == CLIENT_STATE_IDLE; }, 2000));
    EXPECT_FALSE(board->GetMoves()->CardToTruck().Send(0)) << "nothing drawn yet";
    EXPECT_FALSE(board->GetMoves()->PlacePad().Send(0, 0, 0)) << "no truck taken";
    ASSERT_TRUE(board->GetMoves()->Draw().Send());
    // No frame passes between the two sends, so the second is refused at once and not by an answer
    // that arrives later.
    EXPECT_FALSE(board->GetMoves()->Draw().Send()) << "one draw per turn";
    ASSERT_TRUE(RunUntil([&] { return client->GetState() == CLIENT_STATE_PAD_UNCOVERED; }, 600));
    EXPECT_TRUE(board->GetLayout()->bigButton->HasUncovered());
    EXPECT_FALSE(board->GetMoves()->CardToTruck().Send(99)) << "no such truck";
    // This succeeds after the refused drop on truck 99, so a refusal does not use up the card.
    ASSERT_TRUE(board->GetMoves()->CardToTruck().Send(0));
    EXPECT_FALSE(board->GetMoves()->CardToTruck().Send(1)) << "the card left with the first drop";
    ASSERT_TRUE(RunUntil([&] { return !board->IsOwnerTurn(); }, 2000));
    // Exactly 1 holds only if the truck was empty before and none of the refused drops added a
    // card.
    EXPECT_EQ(1, board->GetGameData()->trucks[0].GetUsedPadCount());
    EXPECT_FALSE(board->GetMoves()->Draw().Send()) << "a computer seat is on turn";
}

TEST_F(BoardMatchTest, AMatchOfTheOwnerAndTwoComputerSeatsEndsInTheGameOverAndTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    ASSERT_TRUE(RunUntil([&] { return keoMenuManager->IsOpen("GameOver"); }));
    // The young animals of the last truck may arrive (11) behind the game over.
    GameClient* client = board->GetGameClient();
    // The copies are compared only when no message is left to apply; otherwise one of them could
    // be a step ahead of another.
    ASSERT_TRUE(RunUntil([&] { return !client->HasPendingMessage() && client->IsFinished(); }, 600));
    EXPECT_GT(owner->GetMoves(), 10u);
    EXPECT_GT(owner->GetPadsDragged(), 3u) << "the owner unloaded trucks by drags";
    // The board's copy and the computer players' copy went through the same broadcasts; the
    // server keeps the trucks and the rounds.
    const GameData& shown = *board->GetGameData();
    const GameData& computer = board->GetAIClient()->GetGameData();
    const GameData& server = *board->GetServer()->GetGameData();
    // Fatal, because the loops below index both copies with the player count of the shown one.
    ASSERT_EQ(computer.GetPlayerCount(), shown.GetPlayerCount());
    for (unsigned t = 0; t < shown.trucks.size(); ++t) EXPECT_TRUE(server.trucks[t] == shown.trucks[t]) << t;
    for (unsigned short p = 0; p < shown.GetPlayerCount(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(computer.players[p].coins, shown.players[p].coins);
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            const Enclosure* a = shown.players[p].zooData.GetEnclosure(e);
            const Enclosure* b = computer.players[p].zooData.GetEnclosure(e);
            EXPECT_EQ(b->IsActive(), a->IsActive());
            for (short s = 0; s < a->GetAnimalSlotsCount(); ++s)
                EXPECT_TRUE(*a->GetAnimalSlot(s)->GetPad() == *b->GetAnimalSlot(s)->GetPad()) << e << "/" << s;
            EXPECT_EQ(b->GetMarketplaceCount(), a->GetMarketplaceCount());
        }
        EXPECT_EQ(computer.players[p].zooData.barn.GetPadCount(), shown.players[p].zooData.barn.GetPadCount());
    }
    // The owner's zoo on screen: a sprite for every animal and stall it holds.
    size_t held = 0;
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* a = shown.players[0].zooData.GetEnclosure(e);
        // Inactive enclosures are left out and the barn is not part of this sum. An active
        // enclosure with 3 animals and 1 stall adds 4.
        if (a->IsActive()) held += static_cast<size_t>(a->GetAnimalCount() + a->GetMarketplaceCount());
    }
    EXPECT_EQ(held, board->GetZooPages()[0]->GetShownCount());
    EXPECT_TRUE(board->GetGameClient()->IsGameOver());
    // Back to the main menu through the game-over screen's continue button.
    auto* gameOver = dynamic_cast<MenuGameOver*>(keoMenuManager->GetMenu("GameOver"));
    ASSERT_NE(nullptr, gameOver);
    // The app has no board after this, so everything read through the board pointer and the
    // references taken from it comes before.
    ASSERT_NO_FATAL_FAILURE(ContinueFromGameOver(gameOver));
    EXPECT_EQ(nullptr, App()->GetBoard());
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
}

}  // namespace

TEST(BoardLayoutTest, ControlsFollowTheTurnTheMenusAndThePause) {
    using S = BoardLayout::Situation;
    struct Case {
        const char* name;
        S situation;
        bool big, coin, strip, visitor, pause, paging;
    };
    // Sets the state alone and leaves the other fields at their defaults, so each named situation
    // below differs from a plain state in a single flag.
    auto with = [](CLIENT_STATE state) {
        S s;
        s.state = state;
        return s;
    };
    S computer = with(CLIENT_STATE_IDLE);
    computer.computerTurn = true;
    S paused = with(CLIENT_STATE_IDLE);
    paused.paused = true;
    S broke = with(CLIENT_STATE_IDLE);
    broke.moneyActionAffordable = false;
    S panel = with(CLIENT_STATE_IDLE);
    panel.panelOpen = true;
    S manual = with(CLIENT_STATE_IDLE);
    manual.instructionsOpen = true;
    S tutorial = with(CLIENT_STATE_IDLE);
    tutorial.tutorialRunning = true;
    // The flags follow the order of the Case fields: big, coin, strip, visitor, pause, paging.
    // With no coins, for example, only the coin control goes off, while a pause turns off all six.
    const Case cases[] = {
        {"owner's turn", with(CLIENT_STATE_IDLE), true, true, true, true, true, true},
        {"card drawn", with(CLIENT_STATE_PAD_UNCOVERED), true, false, true, true, true, true},
        {"truck taken", with(CLIENT_STATE_TRUCK_TAKEN), false, false, true, true, true, true},
        {"computer's turn", computer, true, false, true, false, true, true},
        {"buy being chosen", with(CLIENT_STATE_BUY_CHOSEN), false, false, false, false, true, false},
        {"swap applied", with(CLIENT_STATE_SWAP_APPLIED), false, false, true, true, true, false},
        {"paused", paused, false, false, false, false, false, false},
        {"no coins", broke, true, false, true, true, true, true},
        {"a panel open", panel, false, false, false, false, true, true},
        {"the manual open", manual, false, false, false, false, false, true},
        {"a tutorial step", tutorial, true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardLayout::Availability a = BoardLayout::Decide(c.situation);
        EXPECT_EQ(c.big, a.big);
        EXPECT_EQ(c.coin, a.coin);
        EXPECT_EQ(c.strip, a.strip);
        EXPECT_EQ(c.visitor, a.visitor);
        EXPECT_EQ(c.pause, a.pause);
        EXPECT_EQ(c.paging, a.paging);
    }
}

TEST(BoardLayoutTest, TrucksSlideFurtherOutTheFullerTheyAre) {
    // The same second argument gives 351 when the flag is true, so a false flag overrides it.
    EXPECT_EQ(480, BoardLayout::TruckTargetX(false, 2));
    EXPECT_EQ(445, BoardLayout::TruckTargetX(true, -1));
    // From 0 on, each step moves the truck 29 further left (409, 380, 351), while the step from -1
    // to 0 is 36, so the positions do not follow one formula across the whole range.
    EXPECT_EQ(409, BoardLayout::TruckTargetX(true, 0));
    EXPECT_EQ(380, BoardLayout::TruckTargetX(true, 1));
    EXPECT_EQ(351, BoardLayout::TruckTargetX(true, 2));
}
