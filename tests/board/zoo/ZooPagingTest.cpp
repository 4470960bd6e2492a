#include <gtest/gtest.h>

#include <functional>

#include "InGameFixture.h"
#include "core/KEOTimer.h"
#include "board/zoo/WidgetZoo.h"
#include "board/zoo/ZooOverviewContainer.h"

namespace {

// Swipes and drags over the zoo pages of a match of three seats, from a quiet moment of the
// owner's turn.
class ZooPagingTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartMatch(2));
        ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    }
    // Shows the page with a forced view, which still slides, and lets everything come to rest.
    void ShowPage(unsigned short page) {
        TheBoard()->ViewZoo(page, true);
        harness->Wait(Board::PAGE_SLIDE_MS + 100);
        ASSERT_EQ(page, TheBoard()->GetViewedZoo());
    }
    int PageContainerX() const { return TheBoard()->GetPageContainer()->x; }
    bool OverviewRollingDown() const {
        ZooOverviewContainer* overview = TheBoard()->GetZooOverview();
        return overview->IsMoving() || overview->y == 0;
    }
};

struct Swipe {
    const char* name;
    unsigned short from;
    MouseMoveType type;
    int dx, dy;
    unsigned ms;
    bool pagingOn;
    unsigned short viewed;
    bool overview;
};

TEST_F(ZooPagingTest, ASwipeTurnsThePageOrRollsTheOverviewDownByItsLengthAndSpeed) {
    const Swipe swipes[] = {
        {"left to the next zoo", 0, MOUSEMOVE_LEFT, -151, 0, 300, true, 1, false},
        {"right to the zoo before", 2, MOUSEMOVE_RIGHT, 151, 0, 300, true, 1, false},
        {"left on the last zoo stays", 2, MOUSEMOVE_LEFT, -200, 0, 300, true, 2, false},
        {"right on the first zoo stays", 0, MOUSEMOVE_RIGHT, 200, 0, 300, true, 0, false},
        {"a sideways swipe of 150 px only snaps", 0, MOUSEMOVE_LEFT, -150, 0, 300, true, 0, false},
        {"a swipe of 50 px only snaps", 1, MOUSEMOVE_LEFT, -50, 0, 100, true, 1, false},
        {"a swipe over a second only snaps", 0, MOUSEMOVE_LEFT, -300, 0, 1001, true, 0, false},
        {"a swipe of a second still turns", 0, MOUSEMOVE_LEFT, -300, 0, 1000, true, 1, false},
        {"paging off", 0, MOUSEMOVE_LEFT, -300, 0, 300, false, 0, false},
        {"down rolls the overview", 0, MOUSEMOVE_DOWN, 0, 160, 999, true, 0, true},
        {"a slow swipe down does not", 0, MOUSEMOVE_DOWN, 0, 160, 1000, true, 0, false},
        {"up does nothing", 1, MOUSEMOVE_UP, 0, -160, 300, true, 1, false},
    };
    Board* board = TheBoard();
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.name);
        ASSERT_NO_FATAL_FAILURE(ShowPage(swipe.from));
        board->SetMouseDragEnabled(swipe.pagingOn);
        const TKEOPoint<int> start(240, 100);
        const TKEOPoint<int> end(start.x + swipe.dx, start.y + swipe.dy);
        board->MouseMove(swipe.type, start, end, swipe.ms);
        EXPECT_EQ(swipe.viewed, board->GetViewedZoo());
        EXPECT_EQ(swipe.overview, OverviewRollingDown());
        if (OverviewRollingDown()) {
            board->GetZooOverview()->Hide();
            harness->Wait(800);
        }
        board->SetMouseDragEnabled(true);
    }
}

// The new position as a whole is cut toward zero, not the step: from page 1 (x -580) a step of
// 21 px to the right gives -580 + 31.5 = -548.5, so -548.
TEST_F(ZooPagingTest, ADragStepIsAddedBeforeThePositionIsCut) {
    ASSERT_NO_FATAL_FAILURE(ShowPage(1));
    TKEOPoint<int> start(300, 150);
    TheBoard()->MouseDrag(start, start, TKEOPoint<int>(321, 150), 200);
    EXPECT_EQ(-548, PageContainerX());
}

TEST_F(ZooPagingTest, ADragMovesThePagesFromInsideItsAreaAndTheyStopAtTheNearestPage) {
    Board* board = TheBoard();
    struct Case {
        const char* name;
        TKEOPoint<int> start;
        int toX;
        int movedX;
        unsigned short snapsTo;
    };
    // Each step of the finger moves the pages one and a half times as far.
    const Case cases[] = {
        {"far enough to the left", {300, 150}, 100, -300, 1}, {"not quite half a page", {300, 150}, 120, -270, 0},
        {"no further than 19 px", {300, 150}, 281, 0, 0},     {"from outside the area", {30, 150}, 230, 0, 0},
        {"from below the area", {300, 280}, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ShowPage(0));
        TKEOPoint<int> start = c.start;
        TKEOPoint<int> last = start;
        // The finger goes there in steps of 20 px, the last one shorter.
        const int step = c.toX < start.x ? -20 : 20;
        while (last.x != c.toX) {
            TKEOPoint<int> next(std::abs(c.toX - last.x) < 20 ? c.toX : last.x + step, start.y);
            board->MouseDrag(start, last, next, 200);
            last = next;
        }
        EXPECT_EQ(c.movedX, PageContainerX());
        board->MouseDragEnded(start, last, 200);
        EXPECT_EQ(c.snapsTo, board->GetViewedZoo());
        harness->Wait(700);
        EXPECT_EQ(-c.snapsTo * Board::PAGE_STEP, PageContainerX());
    }
}

TEST_F(ZooPagingTest, TheFingerDragsThePagesToTheNextZooAndBack) {
    ASSERT_NO_FATAL_FAILURE(ShowPage(0));
    harness->Drag(400, 150, 150, 150, 300);
    harness->Wait(700);
    EXPECT_EQ(1, TheBoard()->GetViewedZoo());
    EXPECT_EQ(-Board::PAGE_STEP, PageContainerX());
    harness->Drag(150, 150, 400, 150, 300);
    harness->Wait(700);
    EXPECT_EQ(0, TheBoard()->GetViewedZoo());
    EXPECT_EQ(0, PageContainerX());
}

// A finger on the board while the match goes on by itself: the computer seats' turns turn the
// pages, and a slow drag must not be taken for the quick downward swipe that opens the overview.
// A computer player may think for a long frame, so the touch-down can wait in the queue before it
// is handled; the drag still lasts from the moment the finger landed.
TEST_F(ZooPagingTest, ASlowDragDownNeverRollsTheOverviewDown) {
    Board* board = TheBoard();
    struct Case {
        const char* name;
        std::function<bool()> moment;
        unsigned ms;
        unsigned heldBackMs;
        bool overview;
    };
    const Case cases[] = {
        {"on the owner's quiet turn", [&] { return OwnerIdle(); }, 1050, 0, false},
        {"during a computer's turn", [&] { return !board->IsOwnerTurn(); }, 1050, 0, false},
        {"while the pages slide", [&] { return board->GetPageContainer()->IsMoving(); }, 1050, 0, false},
        {"its touch-down held back by a long frame", [&] { return !board->IsOwnerTurn(); }, 1050, 150, false},
        {"a quick swipe held back by a long frame", [&] { return OwnerIdle(); }, 600, 300, true},
        {"a quick swipe on the owner's turn", [&] { return OwnerIdle(); }, 300, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlayUntil(c.moment));
        harness->Press(240, 70);
        KEOTimerAdvanceVirtualClock(c.heldBackMs);
        harness->StepFrames(1);
        // The finger moves down once per frame for the rest of the drag and lifts.
        const int frames = static_cast<int>((c.ms - c.heldBackMs) * 60 / 1000);
        for (int i = 1; i <= frames; ++i) {
            harness->Move(240, 70 + 160 * i / frames);
            harness->StepFrames(1);
        }
        harness->Release(240, 230);
        harness->StepFrames(1);
        EXPECT_EQ(c.overview, OverviewRollingDown());
        if (OverviewRollingDown()) {
            board->GetZooOverview()->Hide();
            harness->Wait(800);
        }
    }
}

}  // namespace
