#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/zoo/WidgetZoo.h"
#include "scene/SpriteZooObject.h"

namespace {

const int STEP = ZooPager::PAGE_STEP;
// Long enough for any slide of the pages to end.
const unsigned SLIDE_OVER_MS = ZooPager::PAGE_SLIDE_MS + 100;

// The three pages of the match, shown from a page at rest; the host may hold the views.
class PagerFixture : public BoardPartsFixture {
protected:
    void ShowAtRest(unsigned short page) {
        pager->ViewZoo(page, true);
        LetPagesRun(SLIDE_OVER_MS);
        ASSERT_EQ(-page * STEP, PagesX());
        pagerHost.turns = 0;
    }
};

struct ViewCase {
    const char* name;
    unsigned short from;
    // How long the board holds a view back; 0 for not at all.
    unsigned holdMs;
    std::function<void(ZooPager&, boardparts::RecordingPagerHost&)> act;
    unsigned short viewed;
    bool pending;
    int x;
    int turns;
};

// A failing case names itself.
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class ZooPagerViews : public PagerFixture, public testing::WithParamInterface<ViewCase> {};

TEST_P(ZooPagerViews, AViewSlidesToItsPageOrWaitsWhileTheBoardHoldsIt) {
    const ViewCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowAtRest(c.from));
    pagerHost.retryDelayMs = c.holdMs;
    c.act(*pager, pagerHost);
    // Time for a held view to come due, then for its slide.
    LetPagesRun(SLIDE_OVER_MS);
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_EQ(c.viewed, pager->GetViewedZoo());
    for (unsigned short page = 0; page < SEATS; ++page)
        EXPECT_EQ(page == c.viewed, pager->IsViewed(page)) << "one page alone is marked viewed: " << page;
    EXPECT_EQ(c.pending, pager->IsViewPending());
    EXPECT_EQ(c.x, PagesX());
    EXPECT_EQ(c.turns, pagerHost.turns);
}

typedef boardparts::RecordingPagerHost Host;

const ViewCase VIEW_CASES[] = {
    {"a view slides to its page", 0, 0, [](ZooPager& p, Host&) { p.ViewZoo(2, false); }, 2, false, -2 * STEP, 1},
    {"a view of the page shown stays", 1, 0, [](ZooPager& p, Host&) { p.ViewZoo(1, false); }, 1, false, -STEP, 1},
    {"no such page", 1, 0, [](ZooPager& p, Host&) { p.ViewZoo(3, false); }, 1, false, -STEP, 0},
    {"a held view is marked at once and waits", 0, 300, [](ZooPager& p, Host&) { p.ViewZoo(2, false); }, 2, true, 0, 0},
    {"a forced view does not wait", 0, 300, [](ZooPager& p, Host&) { p.ViewZoo(2, true); }, 2, false, -2 * STEP, 1},
    {"a held view goes once the hold has lifted", 0, 300,
     [](ZooPager& p, Host& h) {
         p.ViewZoo(2, false);
         h.retryDelayMs = 0;
     },
     2, false, -2 * STEP, 1},
    {"a later view replaces the held one", 0, 300,
     [](ZooPager& p, Host& h) {
         p.ViewZoo(2, false);
         p.ViewZoo(1, false);
         h.retryDelayMs = 0;
     },
     1, false, -STEP, 1},
    {"a delayed view waits its delay", 0, 0, [](ZooPager& p, Host&) { p.ViewZooDelayed(1, 2000); }, 1, true, 0, 0},
    {"a delayed view is due after its delay", 0, 0, [](ZooPager& p, Host&) { p.ViewZooDelayed(1, 100); }, 1, false,
     -STEP, 1},
    {"a turn to the next page", 0, 0, [](ZooPager& p, Host&) { p.TurnPage(true); }, 1, false, -STEP, 1},
    {"a turn to the page before", 2, 0, [](ZooPager& p, Host&) { p.TurnPage(false); }, 1, false, -STEP, 1},
    {"a turn past the last page stays", 2, 0, [](ZooPager& p, Host&) { p.TurnPage(true); }, 2, false, -2 * STEP, 1},
    {"a turn before the first page stays", 0, 0, [](ZooPager& p, Host&) { p.TurnPage(false); }, 0, false, 0, 1},
    {"a held turn waits", 0, 300, [](ZooPager& p, Host&) { p.TurnPage(true); }, 1, true, 0, 0},
    {"a touch that moved nothing leaves a held view alone", 0, 300,
     [](ZooPager& p, Host&) {
         p.ViewZoo(2, false);
         p.SnapToNearest();
     },
     2, true, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Views, ZooPagerViews, testing::ValuesIn(VIEW_CASES),
                         [](const testing::TestParamInfo<ViewCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

struct DragCase {
    const char* name;
    unsigned short from;
    // The finger's steps to the right (negative: to the left).
    std::vector<int> steps;
    int draggedX;
    unsigned short snapsTo;
};

// A failing case names itself.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class ZooPagerDrags : public PagerFixture, public testing::WithParamInterface<DragCase> {};

// Each step moves the pages one and a half times as far, the new position cut toward zero; the
// pages stop a little past the first and the last page, and the lift lets them snap to the page
// nearest.
TEST_P(ZooPagerDrags, ADragMovesThePagesAndTheLiftSnapsToTheNearestPage) {
    const DragCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowAtRest(c.from));
    TKEOPoint<int> finger(240, 150);
    for (int dx : c.steps) {
        const TKEOPoint<int> next(finger.x + dx, finger.y);
        pager->Drag(finger, next);
        finger = next;
    }
    EXPECT_EQ(c.draggedX, PagesX());
    pager->SnapToNearest();
    EXPECT_EQ(c.snapsTo, pager->GetViewedZoo());
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_EQ(-c.snapsTo * STEP, PagesX());
    EXPECT_EQ(1, pagerHost.turns);
}

std::vector<int> Steps(int count, int dx) { return std::vector<int>(static_cast<size_t>(count), dx); }

const DragCase DRAG_CASES[] = {
    {"far enough to the left", 0, Steps(10, -20), -300, 1},
    {"not quite half a page", 0, Steps(9, -20), -270, 0},
    {"well past half a page", 0, Steps(13, -20), -390, 1},
    {"back to the page before", 2, Steps(10, 20), -2 * STEP + 300, 1},
    {"a step to the left is cut toward zero", 0, {-21}, -31, 0},
    {"a step to the right is cut toward zero", 1, {21}, -548, 1},
    {"each step's position is cut", 1, {21, 21}, -STEP + 64, 1},
    {"past the first page it stops", 0, Steps(4, 40), 120, 0},
    {"past the last page it stops", 2, Steps(4, -40), -2 * STEP - 120, 2},
    {"across two pages", 0, Steps(26, -30), -1170, 2},
};

INSTANTIATE_TEST_SUITE_P(Drags, ZooPagerDrags, testing::ValuesIn(DRAG_CASES),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// A drag while the board holds the views: the pages follow the finger, and the page they snap to
// waits where the finger left them until the hold has lifted.
TEST_F(PagerFixture, ADragUnderAHoldWaitsWhereTheFingerLeftThePages) {
    ASSERT_NO_FATAL_FAILURE(ShowAtRest(0));
    pagerHost.retryDelayMs = 300;
    TKEOPoint<int> finger(240, 150);
    for (int i = 0; i < 10; ++i) {
        const TKEOPoint<int> next(finger.x - 20, finger.y);
        pager->Drag(finger, next);
        finger = next;
    }
    pager->SnapToNearest();
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_TRUE(pager->IsViewPending());
    EXPECT_EQ(1, pager->GetViewedZoo());
    EXPECT_EQ(-300, PagesX());
    pagerHost.retryDelayMs = 0;
    LetPagesRun(SLIDE_OVER_MS);
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_FALSE(pager->IsViewPending());
    EXPECT_EQ(-STEP, PagesX());
}

typedef ZooPager::SwipeResult Swipe;

struct SwipeCase {
    const char* name;
    unsigned short from;
    MouseMoveType type;
    // From the finger's start to its lift, and how long it took.
    int dx;
    int dy;
    unsigned ms;
    Swipe result;
    unsigned short viewed;
};

// A failing case names itself.
void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

class ZooPagerSwipes : public PagerFixture, public testing::WithParamInterface<SwipeCase> {};

// The length is the straight line from start to lift; a long, quick sideways swipe turns the page
// itself, a quick downward one is the overview's, and a short or slow one ends like a drag.
TEST_P(ZooPagerSwipes, ASwipeTurnsThePageOrSaysWhatItComesTo) {
    const SwipeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowAtRest(c.from));
    const TKEOPoint<int> start(240, 150);
    const TKEOPoint<int> lift(start.x + c.dx, start.y + c.dy);
    EXPECT_EQ(c.result, pager->Swipe(c.type, start, lift, c.ms));
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_EQ(c.viewed, pager->GetViewedZoo());
    EXPECT_EQ(-c.viewed * STEP, PagesX());
}

const SwipeCase SWIPE_CASES[] = {
    {"a long swipe to the left turns to the next page", 1, MOUSEMOVE_LEFT, -200, 0, 300, Swipe::TURNED, 2},
    {"a long swipe to the right turns to the page before", 1, MOUSEMOVE_RIGHT, 200, 0, 300, Swipe::TURNED, 0},
    {"past the last page it stays", 2, MOUSEMOVE_LEFT, -200, 0, 300, Swipe::TURNED, 2},
    {"just long enough to turn", 0, MOUSEMOVE_LEFT, -151, 0, 300, Swipe::TURNED, 1},
    {"sideways but not far enough", 0, MOUSEMOVE_LEFT, -150, 0, 300, Swipe::ENDS_LIKE_A_DRAG, 0},
    {"a slanted swipe counts its whole length", 0, MOUSEMOVE_LEFT, -120, 100, 300, Swipe::TURNED, 1},
    {"too short for a swipe", 0, MOUSEMOVE_LEFT, -50, 0, 100, Swipe::ENDS_LIKE_A_DRAG, 0},
    {"too slow for a swipe", 0, MOUSEMOVE_LEFT, -300, 0, 1001, Swipe::ENDS_LIKE_A_DRAG, 0},
    {"a quick swipe down rolls the overview down", 1, MOUSEMOVE_DOWN, 0, 120, 999, Swipe::ROLLS_OVERVIEW_DOWN, 1},
    {"a swipe down of a second rolls nothing", 1, MOUSEMOVE_DOWN, 0, 120, 1000, Swipe::NOTHING, 1},
    {"a short swipe down ends like a drag", 1, MOUSEMOVE_DOWN, 0, 50, 200, Swipe::ENDS_LIKE_A_DRAG, 1},
    {"a swipe up is the overview's own", 1, MOUSEMOVE_UP, 0, -120, 200, Swipe::NOTHING, 1},
};

INSTANTIATE_TEST_SUITE_P(Swipes, ZooPagerSwipes, testing::ValuesIn(SWIPE_CASES),
                         [](const testing::TestParamInfo<SwipeCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// A drag moves the pages only from a start inside the drag area, and only once the finger has
// gone far enough sideways from that start.
TEST_F(PagerFixture, ADragMovesThePagesOnlyFromInsideTheAreaAndOnceFarEnoughSideways) {
    struct DragFromCase {
        const char* name;
        TKEOPoint<int> start;
        int dx;
        bool moves;
    };
    const int far = ZooPager::DRAG_START_DISTANCE + 1;
    const DragFromCase cases[] = {
        {"from the middle, far enough", {240, 150}, -far, true},
        {"from the middle, not yet far enough", {240, 150}, -ZooPager::DRAG_START_DISTANCE, false},
        {"to the right, far enough", {240, 150}, far, true},
        {"from left of the area", {49, 150}, -far, false},
        {"from above the area", {240, 49}, -far, false},
        {"from below the area", {240, 270}, -far, false},
        {"from the area's corner", {50, 50}, -far, true},
    };
    for (const DragFromCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ShowAtRest(1));
        const TKEOPoint<int> last(c.start.x + c.dx / 2, c.start.y);
        const TKEOPoint<int> current(c.start.x + c.dx, c.start.y);
        pager->DragFrom(c.start, last, current);
        EXPECT_EQ(c.moves, PagesX() != -STEP);
        pager->SnapToNearest();
        LetPagesRun(SLIDE_OVER_MS);
    }
}

// The pages hand their host to the animals they make: an animal newly placed on the page in view
// sounds its calls through it; one on a page out of view stays silent.
TEST_F(PagerFixture, ANewAnimalOnThePageInViewCallsThroughTheBoardsHost) {
    ASSERT_NO_FATAL_FAILURE(ShowAtRest(OWNER));
    for (unsigned short seat : {OWNER, static_cast<unsigned short>(OWNER + 1)}) {
        EmptyZoo(seat);
        pager->SyncPage(seat);
        Fill(seat, 2, 1, ANIMAL_TYPE_CAMEL);
        pager->SyncPage(seat);
    }
    auto* inView = dynamic_cast<SpriteZooObject*>(pager->GetPages()[OWNER]->GetShownSprite(2, 0, false));
    auto* outOfView = dynamic_cast<SpriteZooObject*>(pager->GetPages()[OWNER + 1]->GetShownSprite(2, 0, false));
    ASSERT_NE(nullptr, inView);
    ASSERT_NE(nullptr, outOfView);
    Sounds().clear();
    // Past the longest wait before an animal's next animation.
    At(Elapsed() + 9000);
    outOfView->Update();
    EXPECT_EQ(std::vector<std::string>(), Sounds());
    inView->Update();
    EXPECT_EQ((std::vector<std::string>{"SFX_13_Camel1", "SFX_14_Camel2"}), Sounds()) << "both of the newcomer's calls";
}

}  // namespace
