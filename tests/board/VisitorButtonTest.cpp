#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/layout/BoardLayout.h"
#include "InGameFixture.h"
#include "audio/KEOSoundPlayer.h"

namespace {

// However a touch on the held visitor button ends, the scoring panels it shows end with it, so
// nothing keeps the match waiting for them.
class VisitorButtonTest : public InGameFixture {};

TEST_F(VisitorButtonTest, ThePanelsEndWithTheTouchHoweverItEnds) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    const TKEORect<int> button = board->GetLayout()->visitorButton->GetRectAbs();
    const int x = button.x + button.width / 2;
    const int y = button.y + button.height / 2;
    struct Ending {
        const char* name;
        std::function<void(KEOSDLHarness&)> end;
    };
    const Ending endings[] = {
        {"released on the button", [&](KEOSDLHarness& h) { h.Release(x, y); }},
        {"slid off the button",
         [&](KEOSDLHarness& h) {
             h.Move(x, y - 80);
             h.Release(x, y - 80);
         }},
        {"the touch cancelled", [&](KEOSDLHarness& h) { h.Cancel(x, y); }},
        {"pressed again, then released",
         [&](KEOSDLHarness& h) {
             h.Press(x, y);
             h.StepFrames(5);
             h.Release(x, y);
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        harness->Press(x, y);
        harness->StepFrames(5);
        ASSERT_TRUE(board->GetVisitorOverlay().IsShown());
        ASSERT_TRUE(Events()->GetEvent(board->GetVisitorOverlay().GetPanelID(0)));
        ending.end(*harness);
        harness->StepFrames(2);
        EXPECT_FALSE(board->GetVisitorOverlay().IsShown());
        EXPECT_TRUE(WaitFor([&] { return !Events()->IsUIEventActive(); }, 120)) << "the panels have ended";
        harness->Wait(300);
    }
    EXPECT_TRUE(board->IsOwnerTurn() && Quiet()) << "nothing else happened meanwhile";
}

}  // namespace

namespace {

// The board's own buttons click once as they are pressed; the pause button opens its menu only
// while the game runs, so a second press while paused is left to others and opens nothing.
TEST_F(VisitorButtonTest, ThePauseAndVisitorPressesClickAndThePauseMenuOpensOnce) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    Board* board = TheBoard();
    int clicks = 0;
    App()->GetSoundPlayer()->SetStartListener([&](const std::string& id) { clicks += id == "SFX_04_Button_Click"; });
    struct Press {
        const char* name;
        unsigned id;
        int clicks;
        bool taken;
        bool pauseOpen;
    };
    const Press presses[] = {
        {"the visitor button", BoardLayout::ID_VISITOR_BUTTON, 1, true, false},
        {"the pause button", BoardLayout::ID_PAUSE_BUTTON, 1, true, true},
        {"the pause button again while the game is paused", BoardLayout::ID_PAUSE_BUTTON, 0, false, true},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        clicks = 0;
        EXPECT_EQ(p.taken, board->ButtonPress(p.id));
        EXPECT_EQ(p.clicks, clicks);
        if (p.id == BoardLayout::ID_VISITOR_BUTTON) board->ButtonDepress(p.id);
        harness->StepFrames(2);
        EXPECT_EQ(p.pauseOpen, keoMenuManager->IsOpen("InGame"));
    }
    App()->GetSoundPlayer()->SetStartListener(nullptr);
}

}  // namespace
