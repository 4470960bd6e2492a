/*
 * Calls the manual's ButtonPress and MouseDrag directly, with no application running, and reads
 * back which chapter is shown, where the chapters stand and which picture their tabs carry. Each
 * test first calls OpenManual, which builds a new manual and puts it in the open state; a test of
 * another state overwrites menuState after that. The tables hold one row per case, and the
 * expected positions rest on the line counts and font sizes that ManualFixture sets up.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/KEOWidgetButton.h"
#include "ManualFixture.h"
#include "sidemenus/MenuInstructions.h"

namespace {

// Indexed by chapter number, so entry 0 is a filler. A height reaches down to the top of the
// chapter's last text: chapter 2 has texts of 3, 1 and 2 lines, so (3 + 1) * 12 = 48. Changing the
// fixture's texts or fonts changes these numbers.
const int HEIGHT[4] = {0, 773, 48, 108};

// A run of tab presses, each after scrolling the shown chapter by `scroll`, and what must stand
// at the end.
struct TabCase {
    const char* what;
    std::vector<unsigned> presses;
    // Added to the shown chapter's y, so a negative value scrolls up.
    int scrollBeforeEach;
    int shown;
    // Where each chapter's widget stands at the end (hidden ones keep their scroll).
    int chapterY[3];
};

// GoogleTest finds this overload by argument type and names the failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

class ManualTabTest : public ManualFixture, public testing::WithParamInterface<TabCase> {};

TEST_P(ManualTabTest, ShowsThePressedChapterFromItsTopAndHighlightsOnlyItsTab) {
    const TabCase& c = GetParam();
    MenuInstructions* manual = OpenManual();
    for (unsigned press : c.presses) {
        // Fetched anew for each press, because the press before may have shown another chapter.
        KEOWidget* shown = manual->GetShownChapterWidget();
        shown->Move(shown->x, shown->y + c.scrollBeforeEach);
        EXPECT_TRUE(manual->ButtonPress(press));
    }
    EXPECT_EQ(manual->GetChapterWidget(c.shown), manual->GetShownChapterWidget());
    EXPECT_EQ(HEIGHT[c.shown], manual->GetShownChapterHeight());
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        KEOWidget* widget = manual->GetChapterWidget(chapter);
        EXPECT_EQ(chapter == c.shown, widget->IsVisible());
        EXPECT_EQ(35, widget->x);
        EXPECT_EQ(c.chapterY[chapter - 1], widget->y);
        KEOWidgetButton* tab = manual->GetChapterTab(chapter);
        EXPECT_EQ(Picture(chapter == c.shown ? "dialog_button2_hi" : "dialog_button2_norm"), tab->imageNormal);
        // The pressed picture is the same for all three tabs, so the normal picture alone marks
        // the shown chapter.
        EXPECT_EQ(Picture("dialog_button2_hi"), tab->imagePressed);
    }
}

// In the last case chapter 1 goes from 60 to 30 before tab 69 hides it, chapter 3 goes to 30
// before tab 67 does, and chapter 1 goes from 60 to 30 again. The final 69 puts chapter 3 back at
// 60, which leaves {30, 60, 60}.
INSTANTIATE_TEST_SUITE_P(
    Presses, ManualTabTest,
    testing::Values(TabCase{"chapter 2", {68}, 0, 2, {60, 60, 60}}, TabCase{"chapter 3", {69}, 0, 3, {60, 60, 60}},
                    TabCase{"chapter 2 then 1", {68, 67}, 0, 1, {60, 60, 60}},
                    // Chapter 1 scrolled by -40 is left there; chapter 2 scrolled by -40 is left
                    // there too, and chapter 1 comes back at its top.
                    TabCase{"scrolled chapters keep their place while hidden", {68, 67}, -40, 1, {60, 20, 60}},
                    TabCase{"the shown chapter's own tab puts it back to its top", {67}, -100, 1, {60, 60, 60}},
                    TabCase{"back to a scrolled chapter starts at its top", {69, 67, 69}, -30, 3, {30, 60, 60}}));

struct IgnoredPressCase {
    const char* what;
    int menuState;
    unsigned id;
};

void PrintTo(const IgnoredPressCase& c, std::ostream* os) { *os << c.what; }

class ManualIgnoredPressTest : public ManualFixture, public testing::WithParamInterface<IgnoredPressCase> {};

TEST_P(ManualIgnoredPressTest, IsNotConsumedAndChangesNothing) {
    const IgnoredPressCase& c = GetParam();
    MenuInstructions* manual = OpenManual();
    manual->menuState = c.menuState;
    EXPECT_FALSE(manual->ButtonPress(c.id));
    EXPECT_EQ(c.menuState, manual->GetMenuState());
    EXPECT_EQ(manual->GetChapterWidget(1), manual->GetShownChapterWidget());
    EXPECT_TRUE(manual->GetChapterWidget(1)->IsVisible());
    EXPECT_FALSE(manual->GetChapterWidget(3)->IsVisible());
    EXPECT_EQ(Picture("dialog_button2_hi"), manual->GetChapterTab(1)->imageNormal);
    // Still the slide-in: no slide-out was started.
    EXPECT_EQ(0.0f, manual->moveTo.x);
}

// Ids 69 and 58 are refused because of the menu's state; the last two rows keep the menu open, so
// there the id itself is the reason.
INSTANTIATE_TEST_SUITE_P(Presses, ManualIgnoredPressTest,
                         testing::Values(IgnoredPressCase{"tab while sliding in", KEO_MENU_OPENING, 69},
                                         IgnoredPressCase{"back while sliding in", KEO_MENU_OPENING, 58},
                                         IgnoredPressCase{"tab while closing", KEO_MENU_CLOSING, 69},
                                         IgnoredPressCase{"back while closing", KEO_MENU_CLOSING, 58},
                                         IgnoredPressCase{"an icon's id", KEO_MENU_OPEN, 9993},
                                         IgnoredPressCase{"no button of the manual", KEO_MENU_OPEN, 0}));

// A finger step from `from` (the shown chapter's y) by (dx, dy); where the chapter must stand
// after it. The shown chapter is chapter 1, whose end is 773.
struct DragCase {
    const char* what;
    int from;
    int dx;
    int dy;
    int expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class ManualDragTest : public ManualFixture, public testing::WithParamInterface<DragCase> {};

TEST_P(ManualDragTest, FollowsTheFingerVerticallyWithinTheChaptersBounds) {
    const DragCase& c = GetParam();
    MenuInstructions* manual = OpenManual();
    KEOWidget* chapter = manual->GetShownChapterWidget();
    chapter->Move(35, c.from);
    TKEOPoint<int> start(100, 200);
    // The step is the difference between the second and third points.
    manual->MouseDrag(start, TKEOPoint<int>(100, 200), TKEOPoint<int>(100 + c.dx, 200 + c.dy), 40);
    EXPECT_EQ(c.expected, chapter->y);
    EXPECT_EQ(35, chapter->x);
}

// A step that would pass a bound is dropped whole, not shortened to fit: 50 + 11 = 61 is past 60,
// so the chapter stays at 50, and -768 - 6 = -774 is past -773, so it stays at -768.
INSTANTIATE_TEST_SUITE_P(Steps, ManualDragTest,
                         testing::Values(DragCase{"down onto the resting place", 50, 0, 10, 60},
                                         DragCase{"down past the resting place is dropped", 50, 0, 11, 50},
                                         DragCase{"down from the resting place is dropped", 60, 0, 1, 60},
                                         DragCase{"up from the resting place", 60, 0, -25, 35},
                                         DragCase{"up onto the end", -773 + 5, 0, -5, -773},
                                         DragCase{"up past the end is dropped", -773 + 5, 0, -6, -768},
                                         DragCase{"a sideways finger moves nothing sideways", 0, 40, -3, -3},
                                         DragCase{"a purely sideways finger moves nothing", 0, -40, 0, 0}));

// Run without a parameter, so GetParam must not be called here.
TEST_F(ManualDragTest, BoundsFollowTheShownChapterAndDragsWorkWhileSliding) {
    MenuInstructions* manual = OpenManual();
    // The tab has to be pressed before the state is set to closing, since a closing manual ignores
    // presses.
    ASSERT_TRUE(manual->ButtonPress(MenuInstructions::BUTTON_CHAPTER2));
    KEOWidget* chapter2 = manual->GetChapterWidget(2);
    manual->menuState = KEO_MENU_CLOSING;
    TKEOPoint<int> start(100, 200);
    // Chapter 2 ends at 48: a step to -48 is taken, one further is dropped.
    manual->MouseDrag(start, TKEOPoint<int>(100, 200), TKEOPoint<int>(100, 200 - 108), 10);
    // 60 - 108 = -48, exactly the end of chapter 2.
    EXPECT_EQ(-48, chapter2->y);
    manual->MouseDrag(start, TKEOPoint<int>(100, 92), TKEOPoint<int>(100, 91), 20);
    EXPECT_EQ(-48, chapter2->y);
    EXPECT_EQ(60, manual->GetChapterWidget(1)->y);
}

}  // namespace
