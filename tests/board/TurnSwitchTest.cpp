#include <gtest/gtest.h>

#include <algorithm>

#include "InGameFixture.h"
#include "core/KEOMemory.h"
#include "scene/SceneHost.h"
#include "board/events/UIEventEndOfTurn.h"
#include "board/zoo/WidgetZoo.h"

namespace {

// Frames of 16 or 17 ms: 200 ms are 12 frames, a page slide of 500 ms 30.
const int ANNOUNCED_VIEW_FRAMES = 12;
const int SLIDE_FRAMES = 30;
// A view held back by an animation is tried again every 200 ms.
const int RETRY_FRAMES = 12;

// One turn switch of a match of the owner and two computer seats, followed frame by frame from
// the announcement of the next player (NextPlayerAnnounce) to the answer that lets the turn begin
// (NextPlayer).
class TurnSwitchTest : public InGameFixture {
protected:
    struct Timeline {
        int slideStart = -1;
        int firstQuiet = -1;
        int answer = -1;
        bool viewedAtOnce = false;
        int containerXAtAnswer = 1;
        bool movingAtAnswer = true;
    };

    GameClient* Client() const { return TheBoard()->GetGameClient(); }
    bool Announced(short seat) const {
        return Client()->HasAnnouncementPending() && Client()->GetDuties().GetAnnouncedSeat() == seat;
    }

    // Plays until the announcement of the seat has been applied after at least one answer has
    // gone out, then follows the frames until its answer leaves.
    Timeline FollowSwitchTo(short seat) {
        Timeline line;
        Board* board = TheBoard();
        const bool reached =
            PlayUntil([&] { return board->GetTurnPacing().GetAnswersSent() > 0 && Announced(seat); }, 40000);
        EXPECT_TRUE(reached) << "no announcement of seat " << seat;
        if (!reached) return line;
        line.viewedAtOnce = board->GetViewedZoo() == seat;
        KEOWidget* pages = board->GetPageContainer();
        const unsigned answers = board->GetTurnPacing().GetAnswersSent();
        for (int frame = 0; frame < 600; ++frame) {
            if (line.firstQuiet < 0 && !Events()->IsUIEventActive()) line.firstQuiet = frame;
            harness->StepFrames(1);
            if (line.slideStart < 0 && pages->IsMoving() && board->GetViewedZoo() == seat) line.slideStart = frame;
            if (board->GetTurnPacing().GetAnswersSent() != answers) {
                line.answer = frame;
                line.containerXAtAnswer = pages->x;
                line.movingAtAnswer = pages->IsMoving();
                break;
            }
        }
        return line;
    }
};

TEST_F(TurnSwitchTest, TheNewPlayersPageSlidesInBeforeTheTurnBegins) {
    struct Case {
        const char* name;
        short seat;
    };
    const Case cases[] = {
        {"the owner hands over to a computer seat", 1},
        {"the last computer seat hands back to the owner", 0},
    };
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Timeline line = FollowSwitchTo(c.seat);
        ASSERT_GE(line.answer, 0) << "the answer 28 never left";
        EXPECT_TRUE(line.viewedAtOnce) << "the announcement marks the new player's page viewed at once";
        ASSERT_GE(line.slideStart, 0) << "the new player's page never slid in";
        ASSERT_GE(line.firstQuiet, 0);
        // The slide waits 200 ms from the announcement, or for the last animation of the turn
        // before it and one retry.
        EXPECT_GE(line.slideStart, ANNOUNCED_VIEW_FRAMES - 1);
        EXPECT_LE(line.slideStart, std::max(ANNOUNCED_VIEW_FRAMES, line.firstQuiet + RETRY_FRAMES) + 1);
        // The answer waits for the page to stand still on screen.
        EXPECT_GE(line.answer, line.slideStart + SLIDE_FRAMES - 1);
        EXPECT_LE(line.answer, line.slideStart + SLIDE_FRAMES + 2);
        EXPECT_FALSE(line.movingAtAnswer);
        EXPECT_EQ(-c.seat * Board::PAGE_STEP, line.containerXAtAnswer);
        // The NextPlayer answer comes back and switches the turn on the page already shown.
        ASSERT_TRUE(WaitFor([&] { return TheBoard()->GetGameData()->currentPlayer == c.seat; }, 60));
        EXPECT_EQ(-c.seat * Board::PAGE_STEP, TheBoard()->GetPageContainer()->x)
            << "the page of the player on turn stays on screen";
    }
}

TEST_F(TurnSwitchTest, AViewWaitsForTheAnimationsAndAForcedViewStillSlides) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    Board* board = TheBoard();
    KEOWidget* pages = board->GetPageContainer();
    // A counted animation holds a view back and it is tried again 200 ms later.
    Events()->AddEvent(KEONEW UIEventEndOfTurn(300));
    board->ViewZoo(1, false);
    EXPECT_EQ(1, board->GetViewedZoo()) << "the page is marked viewed at once";
    EXPECT_TRUE(board->IsViewPending());
    int slideStart = -1;
    for (int frame = 0; frame < 120 && slideStart < 0; ++frame) {
        harness->StepFrames(1);
        if (pages->IsMoving()) slideStart = frame;
    }
    // The hold ends at 300 ms; the retries come at 200 and 400 ms.
    EXPECT_GE(slideStart, 2 * RETRY_FRAMES - 1);
    EXPECT_LE(slideStart, 2 * RETRY_FRAMES + 2);
    ASSERT_TRUE(WaitFor([&] { return !pages->IsMoving(); }, 60));
    EXPECT_EQ(-Board::PAGE_STEP, pages->x);
    // A forced view goes past the animation but slides all the same.
    Events()->AddEvent(KEONEW UIEventEndOfTurn(2000));
    board->ViewZoo(0, true);
    EXPECT_FALSE(board->IsViewPending());
    EXPECT_TRUE(pages->IsMoving());
    for (WidgetZoo* page : board->GetZooPages()) EXPECT_TRUE(page->IsVisible()) << "every page shows during the slide";
    harness->StepFrames(SLIDE_FRAMES / 2);
    EXPECT_LT(pages->x, 0);
    EXPECT_GT(pages->x, -Board::PAGE_STEP);
    harness->StepFrames(SLIDE_FRAMES / 2 + 2);
    EXPECT_EQ(0, pages->x);
}

}  // namespace
