#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/MenuInGame.h"
#include "board/controls/PlayerDisplay.h"
#include "menus/GameOverDetails.h"
#include "menus/MenuGameOver.h"
#include "sidemenus/MenuInstructions.h"
#include "sidemenus/MenuOptions.h"
#include "sidemenus/SideMenuKit.h"
#include "ui/KEOWidgetManager.h"

namespace {

const unsigned MATCH_SEED = 4401;

// Touches through the real game while a computer seat plays and on the owner's turn: while a
// computer seat is on turn only the pause button answers, and whatever opens from it hands the
// touches back to the right place as it closes.
class TurnFocusTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartMatch({2, MATCH_SEED}));
    }

    KEOWidgetButton* PauseButton() const { return TheBoard()->GetLayout()->pauseButton; }
    KEOWidget* Focus() const { return keoWidgetManager->GetFocus(); }
    MenuInGame* Pause() const { return dynamic_cast<MenuInGame*>(Menu("InGame")); }
    KEOWidgetButton* Card(unsigned short seat) const {
        return FindButton(TheBoard(), PlayerDisplay::CARD_ID_FIRST + seat);
    }

    // Seat 1, a computer seat, is on turn and its page stands on screen. Nothing of its turn views
    // the owner's page, so a view of seat 0 can only come from a touch.
    bool FirstComputerAtRest() const {
        Board* board = TheBoard();
        return board->GetGameData()->currentPlayer == 1 && board->GetViewedZoo() == 1 && !board->IsViewPending() &&
               !board->GetPageContainer()->IsMoving();
    }
    void PlayToTheFirstComputersTurn() {
        ASSERT_TRUE(PlayUntil([this] { return FirstComputerAtRest(); })) << "seat 1 never came on turn";
    }

    // A finger that lands in the middle of the board and goes right along the pages, frame by
    // frame, then lifts: a drag while it moves and a swipe to the zoo before as it lifts.
    void SwipeRight(int* xWhileDragging) {
        const int y = 150;
        harness->Press(100, y);
        harness->StepFrames(1);
        for (int x = 130; x <= 340; x += 30) {
            harness->Move(x, y);
            harness->StepFrames(1);
        }
        *xWhileDragging = TheBoard()->GetPageContainer()->x;
        harness->Release(340, y);
        harness->StepFrames(1);
    }
    void SwipeLeft() {
        harness->Drag(340, 150, 100, 150, 250);
        harness->StepFrames(1);
    }

    void TapPause() {
        ASSERT_NE(nullptr, PauseButton());
        TapWidget(PauseButton());
        harness->Wait(600);
        ASSERT_NE(nullptr, Pause());
        ASSERT_TRUE(Pause()->IsOpen()) << "the pause button did not open the pause menu";
        ASSERT_EQ(GAME_STATE_PAUSED, State());
    }
    void TapInPause(unsigned id) {
        ASSERT_NE(nullptr, Pause());
        KEOWidgetButton* button = Pause()->GetButton(id);
        ASSERT_NE(nullptr, button);
        TapWidget(button);
    }
};

TEST_F(TurnFocusTest, DuringAComputersTurnATouchReachesOnlyThePauseButton) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstComputersTurn());
    Board* board = TheBoard();
    EXPECT_EQ(PauseButton(), Focus());
    const int restX = board->GetPageContainer()->x;
    ASSERT_EQ(-Board::PAGE_STEP, restX);

    int xWhileDragging = 0;
    SwipeRight(&xWhileDragging);
    // A drag to the right would have carried the pages along with the finger.
    EXPECT_LE(xWhileDragging, restX) << "a drag moved the pages";
    EXPECT_NE(0, board->GetViewedZoo()) << "a swipe turned to the owner's zoo";

    ASSERT_NE(nullptr, Card(0));
    TapWidget(Card(0));
    harness->StepFrames(1);
    EXPECT_NE(0, board->GetViewedZoo()) << "a tap on the owner's card showed the owner's zoo";

    ASSERT_NO_FATAL_FAILURE(TapPause());
    EXPECT_EQ(Pause(), keoWidgetManager->GetModalWidget());
}

TEST_F(TurnFocusTest, OnTheOwnersTurnTheBoardTakesTouchesAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstComputersTurn());
    ASSERT_TRUE(PlayUntil([this] { return OwnerIdle(); }));
    Board* board = TheBoard();
    ASSERT_TRUE(WaitFor([board] { return !board->GetTurnPacing().IsSwitchPending(); }));
    EXPECT_EQ(board, Focus());
    ASSERT_EQ(0, board->GetViewedZoo());

    SwipeLeft();
    EXPECT_EQ(1, board->GetViewedZoo()) << "a swipe turns to the next zoo";
    harness->Wait(Board::PAGE_SLIDE_MS + 100);
    int xWhileDragging = 0;
    SwipeRight(&xWhileDragging);
    EXPECT_GT(xWhileDragging, -Board::PAGE_STEP) << "the pages follow a drag";
    EXPECT_EQ(0, board->GetViewedZoo()) << "a swipe turns to the zoo before";
    harness->Wait(Board::PAGE_SLIDE_MS + 100);

    ASSERT_NE(nullptr, Card(2));
    TapWidget(Card(2));
    EXPECT_EQ(2, board->GetViewedZoo()) << "a tap on a card shows that player's zoo";
}

// The pause menu taken during a computer's turn, with its two side menus, each taking touches,
// then Continue; and a second pause left with Quit.
TEST_F(TurnFocusTest, ThePauseMenuOpenedDuringAComputersTurnWorksToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstComputersTurn());
    ASSERT_NO_FATAL_FAILURE(TapPause());

    ASSERT_NO_FATAL_FAILURE(TapInPause(MenuInGame::BUTTON_OPTIONS));
    harness->Wait(700);
    auto* options = dynamic_cast<MenuOptions*>(Menu("Options"));
    ASSERT_NE(nullptr, options);
    ASSERT_TRUE(options->IsOpen());
    EXPECT_EQ(options, Focus());
    const int music = Setup()->GetMusicVolume() == 0 ? 1 : 0;
    TapWidget(options->GetMusicButton(music));
    EXPECT_EQ(music, Setup()->GetMusicVolume()) << "the options took no touch";
    TapWidget(FindButton(options, SideMenuKit::BUTTON_BACK));
    harness->StepFrames(2);
    ASSERT_TRUE(Pause()->IsOpen()) << "the options did not hand back to the pause menu";
    harness->Wait(700);

    ASSERT_NO_FATAL_FAILURE(TapInPause(MenuInGame::BUTTON_HELP));
    harness->Wait(700);
    auto* manual = dynamic_cast<MenuInstructions*>(Menu("Instructions"));
    ASSERT_NE(nullptr, manual);
    ASSERT_TRUE(manual->IsOpen());
    TapWidget(manual->GetChapterTab(2));
    EXPECT_EQ(manual->GetChapterWidget(2), manual->GetShownChapterWidget()) << "the manual took no touch";
    TapWidget(FindButton(manual, MenuInstructions::BUTTON_BACK));
    harness->Wait(1000);
    ASSERT_TRUE(Pause()->IsOpen()) << "the manual did not hand back to the pause menu";
    EXPECT_EQ(GAME_STATE_PAUSED, State());

    ASSERT_NO_FATAL_FAILURE(TapInPause(MenuInGame::BUTTON_CONTINUE));
    harness->Wait(1200);
    Board* board = TheBoard();
    EXPECT_EQ(GAME_STATE_GAME, State());
    EXPECT_FALSE(Pause()->IsOpen());
    EXPECT_FALSE(options->IsOpen()) << "the options never finished closing";
    EXPECT_EQ(board->GetTurnFocus(), Focus()) << "the touches did not come back to the turn's widget";

    ASSERT_NO_FATAL_FAILURE(TapPause());
    ASSERT_NO_FATAL_FAILURE(TapInPause(MenuInGame::BUTTON_QUIT));
    harness->Wait(1500);
    EXPECT_EQ(nullptr, TheBoard());
    ASSERT_NE(nullptr, Menu("Main"));
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(Menu("Main"), Focus()) << "the focus must not stay on a widget of the board";
}

// The game-over screen is modal: opened while the pause button holds the focus, it takes the
// touches, and its continue button leads to the main menu.
TEST_F(TurnFocusTest, TheGameOverOpenedDuringAComputersTurnTakesTheTouches) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstComputersTurn());
    ASSERT_EQ(PauseButton(), Focus());
    TheBoard()->GameOver();
    auto* gameOver = dynamic_cast<MenuGameOver*>(Menu("GameOver"));
    ASSERT_NE(nullptr, gameOver);
    EXPECT_EQ(gameOver, keoWidgetManager->GetModalWidget());
    ASSERT_NO_FATAL_FAILURE(ContinueFromGameOver(gameOver));
    EXPECT_EQ(nullptr, TheBoard());
    ASSERT_NE(nullptr, Menu("Main"));
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(Menu("Main"), Focus());
}

}  // namespace
