/*
 * Pauses a running match and checks what stands still, what hides and what each way out of the
 * pause menu leads to. The fixture offers the tap on the board's pause button, taps inside the
 * menu and a snapshot of the values that move during play. Tests that compare something across the
 * pause read it beforehand or once the menu has slid in, let frames run and read it again. The
 * last suite closes the window in the middle of a match, where the saved profile must stay as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/layout/BoardLayout.h"
#include "rules/GameServer.h"
#include "InGameFixture.h"
#include "ui/KEOWidgetManager.h"
#include "board/controls/MenuInGame.h"
#include "sidemenus/MenuInstructions.h"
#include "scene/SceneHost.h"
#include "sidemenus/SideMenuKit.h"

namespace {

class PauseMenuTest : public InGameFixture {
protected:
    // Gives null when no pause menu exists, as after Quit, since a dynamic_cast of null stays
    // null. The tap helpers therefore check it before they use it.
    MenuInGame* Pause() const { return dynamic_cast<MenuInGame*>(Menu("InGame")); }

    // The board's pause button, as the player taps it; the menu then rests once it has slid in.
    void TapPause() {
        KEOWidgetButton* button = FindButton(TheBoard(), BoardLayout::ID_PAUSE_BUTTON);
        ASSERT_NE(nullptr, button);
        TapWidget(button);
        harness->Wait(600);
        ASSERT_NE(nullptr, Pause());
        ASSERT_TRUE(Pause()->IsOpen());
    }
    // No wait follows the tap, so a caller can look at the state while the menu is still sliding
    // away, or wait for as long as it needs.
    void TapPauseButton(unsigned id) {
        ASSERT_NE(nullptr, Pause());
        KEOWidgetButton* button = Pause()->GetButton(id);
        ASSERT_NE(nullptr, button);
        TapWidget(button);
    }

    // What moves while the match runs.
    struct MatchMarks {
        unsigned gameTime;
        unsigned answers;
        short padsLeft;
        short currentPlayer;
        // Running and waiting events are counted together, so an event that merely passes from
        // waiting to running leaves the sum unchanged.
        size_t events;
        // The page container's position, which gives away a board page that goes on scrolling.
        int pageX;
        bool operator==(const MatchMarks& o) const {
            return gameTime == o.gameTime && answers == o.answers && padsLeft == o.padsLeft &&
                   currentPlayer == o.currentPlayer && events == o.events && pageX == o.pageX;
        }
    };
    MatchMarks Marks() const {
        Board* board = TheBoard();
        return MatchMarks{SceneHost::SharedGameClock(),
                          board->GetTurnPacing().GetAnswersSent(),
                          static_cast<short>(board->GetGameData()->padsLeft),
                          static_cast<short>(board->GetGameData()->currentPlayer),
                          Events()->GetActiveCount() + Events()->GetDelayedCount(),
                          board->GetPageContainer()->x};
    }
    // Plays until a computer seat is on turn with its move being shown.
    void PlayUntilComputerMoveShows() {
        // Both conditions are needed: an active event alone could belong to the owner's own move.
        ASSERT_TRUE(PlayUntil([this] { return !TheBoard()->IsOwnerTurn() && Events()->IsUIEventActive(); }));
    }
};

// Paused while a computer seat's move is shown, or in the frame gap where the board's answer that
// lets the next seat play is due: nothing of the match moves until Continue.
class PauseFreezeTest : public PauseMenuTest, public testing::WithParamInterface<bool> {};

TEST_P(PauseFreezeTest, PausingFreezesTheComputerSeatsEventsAndTheClockAndContinueResumes) {
    const bool answerDue = GetParam();
    StartMatch(2);
    if (answerDue) {
        // A notice is pending although the pacing has settled: this is the gap in which the answer
        // is due but not yet sent.
        ASSERT_TRUE(PlayUntil([this] {
            return TheBoard()->GetTurnPacing().GetPendingNotices() > 0 && TheBoard()->GetTurnPacing().IsSettled();
        }));
        // The menu is opened through the manager in the very frame the condition came true, with
        // no tap in between, so that the pause falls into the gap.
        keoMenuManager->Open("InGame", true, 0);
        harness->Wait(600);
    } else {
        PlayUntilComputerMoveShows();
        TapPause();
    }
    EXPECT_EQ(GAME_STATE_PAUSED, State());
    EXPECT_EQ(Pause(), keoWidgetManager->GetModalWidget()) << "touches must not reach the board";
    // Taken only after the menu has slid in, so what still changes on the way into the pause
    // doesn't count against the freeze.
    const MatchMarks frozen = Marks();
    harness->Wait(5000);
    EXPECT_TRUE(frozen == Marks()) << "the match moved on while paused";

    TapPauseButton(MenuInGame::BUTTON_CONTINUE);
    EXPECT_EQ(GAME_STATE_GAME, State()) << "the game runs on while the menu slides away";
    harness->Wait(600);
    EXPECT_FALSE(Pause()->IsOpen());
    // The clock going on isn't enough, as it could run while the seats stand still. The answer
    // count below must therefore grow as well.
    EXPECT_GT(SceneHost::SharedGameClock(), frozen.gameTime);
    const unsigned answers = frozen.answers;
    EXPECT_TRUE(PlayUntil([&] { return TheBoard()->GetTurnPacing().GetAnswersSent() > answers; }))
        << "the computer seats never played on after the pause";
}

// Bool() runs the test with false, where a move is being shown, and with true, where an answer is
// due.
INSTANTIATE_TEST_SUITE_P(WhileAMoveShowsOrAnAnswerIsDue, PauseFreezeTest, testing::Bool());

TEST_F(PauseMenuTest, TheBoardsControlsHideWhilePausedAndComeBack) {
    StartMatch(2);
    KEOWidgetButton* pauseButton = FindButton(TheBoard(), BoardLayout::ID_PAUSE_BUTTON);
    ASSERT_NE(nullptr, pauseButton);
    // Read before the pause, so the way back is compared with the button's real resting place and
    // not with a fixed number.
    const int restY = pauseButton->y;
    TapPause();
    // A y of 320 or more counts as below the screen.
    EXPECT_GE(pauseButton->y, 320) << "the pause button stays on screen while paused";
    TapPauseButton(MenuInGame::BUTTON_CONTINUE);
    harness->Wait(1200);
    EXPECT_EQ(restY, pauseButton->y);
}

// A press while the menu slides away is ignored: Quit right after Continue must not end the match.
TEST_F(PauseMenuTest, PressesWhileClosingAreIgnored) {
    StartMatch(2);
    TapPause();
    Board* board = TheBoard();
    // The presses go straight to the menu with no frame between them, so the menu is still closing
    // when Quit and Help arrive.
    ASSERT_FALSE(Pause()->ButtonPress(MenuInGame::BUTTON_CONTINUE));
    EXPECT_EQ(KEO_MENU_CLOSING, Pause()->GetMenuState());
    Pause()->ButtonPress(MenuInGame::BUTTON_QUIT);
    Pause()->ButtonPress(MenuInGame::BUTTON_HELP);
    // Gives a press that was wrongly accepted the time to show its effect: a lost board, a raised
    // quit flag or an open manual.
    harness->Wait(1000);
    EXPECT_EQ(board, TheBoard());
    EXPECT_EQ(GAME_STATE_GAME, State());
    EXPECT_FALSE(App()->IsQuitGameFlagRaised());
    EXPECT_FALSE(Menu("Instructions")->IsOpen());
}

TEST_F(PauseMenuTest, QuitLeavesTheMatchForAFreshMainMenuWithoutAnything) {
    StartMatch(2);
    PlayUntilComputerMoveShows();
    // Read while the match still runs, so that the comparison after Quit covers the pause and the
    // leaving.
    const std::string profileBefore = ProfileFile();
    TapPause();
    TapPauseButton(MenuInGame::BUTTON_QUIT);
    // The dialog may not exist at all, so its pointer is tested before it is asked whether it is
    // open.
    EXPECT_FALSE(Menu("DialogConfirm") && Menu("DialogConfirm")->IsOpen()) << "Quit asks nothing";
    harness->Wait(1500);
    EXPECT_EQ(nullptr, TheBoard());
    EXPECT_EQ(GAME_STATE_MENU, State());
    ASSERT_NE(nullptr, Menu("Main"));
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(nullptr, Menu("InGame")) << "the match's menus leave with the board";
    EXPECT_EQ(nullptr, Menu("GameOver"));
    EXPECT_EQ(0u, Events()->GetActiveCount() + Events()->GetDelayedCount());
    EXPECT_EQ(profileBefore, ProfileFile()) << "leaving a match scores nothing";
    // The fresh main menu starts the next match as the first one did.
    App()->RaiseStartGameFlag();
    // Raising the flag only asks for a match; the new board, and the pause menu that comes with
    // it, exist after this wait.
    ASSERT_NO_FATAL_FAILURE(WaitForBoard());
    EXPECT_NE(nullptr, Pause());
}

TEST_F(PauseMenuTest, HelpOpensTheManualOverThePausedMatchAndComesBackWithoutFade) {
    StartMatch(2);
    TapPause();
    TapPauseButton(MenuInGame::BUTTON_HELP);
    harness->Wait(700);
    KEOMenuBase* manual = Menu("Instructions");
    ASSERT_NE(nullptr, manual);
    EXPECT_TRUE(manual->IsOpen());
    EXPECT_FALSE(Pause()->IsOpen());
    EXPECT_EQ(GAME_STATE_PAUSED, State());

    KEOWidgetButton* back = FindButton(manual, MenuInstructions::BUTTON_BACK);
    ASSERT_NE(nullptr, back);
    TapWidget(back);
    // The state is checked shortly after the tap and again once the menus have settled, so a match
    // that ran on during the changeover would be noticed.
    harness->Wait(100);
    EXPECT_EQ(GAME_STATE_PAUSED, State());
    harness->Wait(900);
    EXPECT_TRUE(Pause()->IsOpen());
    EXPECT_FALSE(Pause()->IsFadingIn()) << "the layer shows at once on the way back";
    EXPECT_DOUBLE_EQ(1.0, Pause()->GetOpacity());
    EXPECT_FALSE(manual->IsOpen());
    EXPECT_EQ(GAME_STATE_PAUSED, State());
    EXPECT_NE(nullptr, Pause()->GetButton(MenuInGame::BUTTON_CONTINUE)) << "the buttons slide in again";

    // The way back showed the layer at once only that one time: the next pause fades in again.
    TapPauseButton(MenuInGame::BUTTON_CONTINUE);
    harness->Wait(700);
    keoMenuManager->Open("InGame", true, 0);
    // One frame only: the fade has to be caught while it is still running.
    harness->StepFrames(1);
    EXPECT_TRUE(Pause()->IsFadingIn());
}

TEST_F(PauseMenuTest, OptionsOpenOverThePausedMatchAndComeBackWithoutFade) {
    StartMatch(2);
    TapPause();
    TapPauseButton(MenuInGame::BUTTON_OPTIONS);
    harness->Wait(700);
    KEOMenuBase* options = Menu("Options");
    ASSERT_NE(nullptr, options);
    EXPECT_TRUE(options->IsOpen());
    EXPECT_FALSE(Pause()->IsOpen());
    EXPECT_EQ(GAME_STATE_PAUSED, State());

    KEOWidgetButton* back = FindButton(options, SideMenuKit::BUTTON_BACK);
    ASSERT_NE(nullptr, back);
    TapWidget(back);
    // Two frames are enough here: the pause menu must be open again at once, without waiting for
    // the options to slide off.
    harness->StepFrames(2);
    EXPECT_TRUE(Pause()->IsOpen());
    EXPECT_FALSE(Pause()->IsFadingIn()) << "the layer shows at once on the way back";
    EXPECT_DOUBLE_EQ(1.0, Pause()->GetOpacity());
    EXPECT_EQ(GAME_STATE_PAUSED, State());
    // The pause menu's buttons get time to arrive before Continue is tapped.
    harness->Wait(700);
    TapPauseButton(MenuInGame::BUTTON_CONTINUE);
    harness->Wait(700);
    EXPECT_EQ(GAME_STATE_GAME, State());
    EXPECT_FALSE(Pause()->IsOpen());
}

// The window's close button in the middle of a match, paused or not, ends the game cleanly and
// leaves the profile that was saved before the match.
class WindowClosedMidMatchTest : public InGameFixture, public testing::WithParamInterface<bool> {};

TEST_P(WindowClosedMidMatchTest, EndsCleanlyWithTheProfileIntact) {
    StartMatch(2);
    ASSERT_TRUE(PlayUntil([this] { return !TheBoard()->IsOwnerTurn() && Events()->IsUIEventActive(); }));
    const std::string profileBefore = ProfileFile();
    // With an empty profile the comparison at the end would prove nothing.
    ASSERT_FALSE(profileBefore.empty());
    if (GetParam()) keoMenuManager->Open("InGame", true, 0);
    // Three frames are far fewer than the menu's slide is given elsewhere, so in the paused case
    // the window closes while the menu is still coming in.
    harness->StepFrames(3);
    harness->Quit();
    EXPECT_TRUE(harness->IsTerminated());
    EXPECT_EQ(0, harness->GetExitStatus());
    EXPECT_EQ(profileBefore, ProfileFile());
}

// False closes the window over the running match, true over the pause menu.
INSTANTIATE_TEST_SUITE_P(PausedOrNot, WindowClosedMidMatchTest, testing::Bool());

}  // namespace
