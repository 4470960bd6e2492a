/*
 * Runs the manual inside the launched application, driving it with taps, drags and waits, and
 * checks menu states, the widget tree, focus and screen pixels. Each test starts from the main
 * menu and opens the manual either by its help button or by the steps the pause menu takes; many
 * then tap back and look at which menu takes over. The global menu and widget managers hold the
 * state that is compared. The last two tests run once per language and measure the real texts
 * against the space they have.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/KEOFont.h"
#include "ui/KEOMenuManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "ui/KEOWidgetTextBox.h"
#include "scene/MenuFadeInSwitch.h"
#include "sidemenus/MenuInstructions.h"
#include "scene/SceneAssets.h"
#include "app/QuillabeeApplication.h"
#include "LanguageOverride.h"
#include "SetupTestApp.h"

namespace {

// Where the main menu's help button and the manual's back button rest.
const int HELP_X = 382;
const int HELP_Y = 167;
const int BACK_X = 39;
const int BACK_Y = 273;
// The part of the screen between the masks, where a text can be read.
const int READING_TOP = 60;
// The two edges leave 296 - 60 = 236 pixels, the greatest height a single text may have.
const int READING_BOTTOM = 296;

// A stand-in for the pause menu: registered as "InGame", it notes how it was reopened.
class PauseMenuStandIn : public KEOMenuBase, public MenuFadeInSwitch {
public:
    // Has to be called before Open, which copies the flag; raised later, it would not show in
    // openedWithoutFadeIn.
    void RaiseIgnoreFadeInFlag() override { ignoreFadeIn = true; }
    void Open(unsigned mode) override {
        KEOMenuBase::Open(mode);
        ++openings;
        openedWithoutFadeIn = ignoreFadeIn;
        // Stands open at once, with no slide to wait for.
        menuState = KEO_MENU_OPEN;
    }
    void Close() override {
        KEOMenuBase::Close();
        // Lowered again on closing, so a later opening without a fade-in needs the flag raised
        // anew.
        ignoreFadeIn = false;
        SetRemoveRequest(false, false);
    }

    bool ignoreFadeIn = false;
    bool openedWithoutFadeIn = false;
    int openings = 0;
};

// A widget that notes its own deletion, to see a subtree go without comparing freed addresses.
class DeletionProbe : public KEOWidget {
public:
    // The flag belongs to the test and must outlive the probe, whose destructor writes to it.
    explicit DeletionProbe(bool* deletedFlag) : KEOWidget(0), deleted(deletedFlag) {}
    ~DeletionProbe() override { *deleted = true; }

private:
    bool* deleted;
};

// Counts occurrences instead of looking for one, so a menu put into the tree twice gives 2 and
// does not pass for a single one.
int TopLevelCount(KEOWidget* w) {
    int count = 0;
    for (KEOWidget* child : keoWidgetManager->children) count += child == w ? 1 : 0;
    return count;
}

// The last child is the front one. The check for an empty list comes first because back() on an
// empty list is undefined.
bool InFront(KEOWidget* w) { return !keoWidgetManager->children.empty() && keoWidgetManager->children.back() == w; }

int Brightness(const KEOSDLHarness::Pixel& p) { return p.red + p.green + p.blue; }

class ManualFlowTest : public SetupTestApp {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests can use
    // Manual() without a null check.
    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
        ASSERT_NE(nullptr, Manual());
    }

    // Null when no menu is registered under that name or when it is of another type.
    MenuInstructions* Manual() const { return dynamic_cast<MenuInstructions*>(Menu("Instructions")); }

    // Taps a fixed place, so the main menu must be open and at rest. The failed ASSERT ends this
    // helper alone; the calling test goes on.
    void OpenFromMainMenu() {
        harness->Tap(HELP_X, HELP_Y);
        harness->Wait(600);
        ASSERT_EQ(KEO_MENU_OPEN, Manual()->GetMenuState());
    }

    // As the pause menu opens the manual: flag, open, focus, front.
    void OpenAsThePauseMenuDoes() {
        // The main menu is closed and given two frames to go, so it does not stand under the
        // manual.
        keoMenuManager->Close("Main");
        harness->StepFrames(2);
        Manual()->RaiseFlagCalledFromInGame();
        keoMenuManager->Open("Instructions", true, 0);
        keoWidgetManager->SetFocus(Manual());
        keoWidgetManager->PutInFront(Manual());
        harness->Wait(600);
        ASSERT_EQ(KEO_MENU_OPEN, Manual()->GetMenuState());
    }
};

TEST_F(ManualFlowTest, OpensFromTheHelpButtonAndHandsTheScreenBackToTheMainMenu) {
    harness->Tap(HELP_X, HELP_Y);
    // Long enough for the slide to have begun and too short for it to end; the second wait brings
    // the total to 600.
    harness->Wait(250);
    MenuInstructions* manual = Manual();
    EXPECT_EQ(KEO_MENU_OPENING, manual->GetMenuState());
    EXPECT_LT(manual->x, 0);
    EXPECT_GT(manual->x, -480);
    harness->Wait(350);
    EXPECT_EQ(KEO_MENU_OPEN, manual->GetMenuState());
    EXPECT_EQ(0, manual->x);
    EXPECT_EQ(manual, keoWidgetManager->GetFocus());
    EXPECT_EQ(1, TopLevelCount(manual));
    EXPECT_FALSE(Menu("Main")->IsOpen());
    EXPECT_FALSE(manual->IsCalledFromInGame());

    bool chapterContentDeleted = false;
    // Placed inside a chapter, not directly in the manual, so its deletion shows that the nested
    // widgets go too.
    manual->GetChapterWidget(1)->AddWidget(new DeletionProbe(&chapterContentDeleted));
    harness->Tap(BACK_X, BACK_Y);
    harness->Wait(250);
    EXPECT_EQ(KEO_MENU_CLOSING, manual->GetMenuState());
    EXPECT_LT(manual->x, 0);
    // The main menu waits for the end of the slide-out; the pause menu, in the next test, does
    // not.
    EXPECT_FALSE(Menu("Main")->IsOpen());
    harness->Wait(350);
    EXPECT_EQ(KEO_MENU_CLOSED, manual->GetMenuState());
    EXPECT_FALSE(manual->IsOpen());
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(Menu("Main"), keoWidgetManager->GetFocus());
    EXPECT_TRUE(InFront(Menu("Main")));
    // Still registered, out of the tree, and its widgets are gone.
    EXPECT_EQ(manual, Manual());
    EXPECT_EQ(0, TopLevelCount(manual));
    EXPECT_TRUE(manual->children.empty());
    EXPECT_TRUE(chapterContentDeleted);
}

TEST_F(ManualFlowTest, OpenedFromThePauseMenuItReturnsThereAtOnceWithoutItsFadeIn) {
    PauseMenuStandIn* pause = new PauseMenuStandIn();
    ASSERT_TRUE(keoMenuManager->AddMenu("InGame", pause));
    // The pause menu has stopped the game clock: the manual's slides and wait must not need it.
    App()->SetGameState(GAME_STATE_PAUSED);
    OpenAsThePauseMenuDoes();
    harness->Tap(BACK_X, BACK_Y);
    // One frame is enough for the pause menu to be open while the manual is still sliding out.
    harness->StepFrames(1);
    EXPECT_EQ(1, pause->openings);
    EXPECT_TRUE(pause->openedWithoutFadeIn);
    EXPECT_EQ(KEO_MENU_CLOSING, Manual()->GetMenuState());
    harness->Wait(600);
    EXPECT_EQ(KEO_MENU_CLOSED, Manual()->GetMenuState());
    EXPECT_FALSE(Manual()->IsCalledFromInGame());
    EXPECT_EQ(0, TopLevelCount(Manual()));
    EXPECT_FALSE(Menu("Main")->IsOpen());
    // Still one: the end of the slide-out must not open the pause menu a second time.
    EXPECT_EQ(1, pause->openings);
    App()->SetGameState(GAME_STATE_MENU);
}

// No "InGame" menu is added here, so the flag raised by the helper finds no menu to return to and
// the main menu opens instead. The flag must be lowered on this way out as well.
TEST_F(ManualFlowTest, OpenedFromAPauseMenuThatIsGoneItReturnsToTheMainMenu) {
    OpenAsThePauseMenuDoes();
    harness->Tap(BACK_X, BACK_Y);
    harness->Wait(600);
    EXPECT_EQ(KEO_MENU_CLOSED, Manual()->GetMenuState());
    EXPECT_FALSE(Manual()->IsCalledFromInGame());
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(Menu("Main"), keoWidgetManager->GetFocus());
}

TEST_F(ManualFlowTest, OverThePauseMenuTheBoardBehindIsDarkened) {
    // Left of the background picture the screen behind shows; only from in game is it darkened.
    OpenFromMainMenu();
    int fromMainMenu = Brightness(harness->ReadPixel(3, 160));
    harness->Tap(BACK_X, BACK_Y);
    // Covers the manual's slide-out and the main menu's slide-in, so the main menu is at rest
    // before the helper closes it.
    harness->Wait(1000);
    OpenAsThePauseMenuDoes();
    int fromPauseMenu = Brightness(harness->ReadPixel(3, 160));
    // Asks for a drop of more than a quarter, so a slight difference in colour does not count:
    // from 400 the sum must fall below 300.
    EXPECT_LT(fromPauseMenu, fromMainMenu * 3 / 4);
}

TEST_F(ManualFlowTest, ReopenedInTheFrameOfItsClosingItStandsOnceWithOneSetOfWidgets) {
    OpenFromMainMenu();
    MenuInstructions* manual = Manual();
    bool oldContentDeleted = false;
    manual->GetChapterWidget(1)->AddWidget(new DeletionProbe(&oldContentDeleted));
    // The closing has run; the removal pass has not: a press now opens the manual again.
    keoMenuManager->Close("Instructions");
    // No frame may run between closing and opening, or the removal pass would come first and the
    // case would not arise.
    keoMenuManager->Open("Instructions", false, 0);
    harness->StepFrames(2);
    // 0 would mean that the late removal took the reopened manual away, 2 that it was added twice.
    EXPECT_EQ(1, TopLevelCount(manual));
    EXPECT_EQ(7u, manual->children.size());
    EXPECT_TRUE(oldContentDeleted);
    // A leftover probe would make this 30, a second set of widgets 58.
    EXPECT_EQ(29u, manual->GetChapterWidget(1)->children.size());
    harness->Wait(600);
    EXPECT_EQ(KEO_MENU_OPEN, manual->GetMenuState());
}

TEST_F(ManualFlowTest, ReopeningShowsChapterOneAtItsTopWithTheSameLayout) {
    OpenFromMainMenu();
    MenuInstructions* manual = Manual();
    // Kept from the first opening, to be compared with the heights after the second.
    const int heights[3] = {manual->GetChapterHeight(1), manual->GetChapterHeight(2), manual->GetChapterHeight(3)};
    TapWidget(manual->GetChapterTab(3));
    // Leaves chapter 3 shown and scrolled, so the reopening has both a chapter and a position to
    // reset.
    harness->Drag(240, 250, 240, 150, 500);
    ASSERT_EQ(manual->GetChapterWidget(3), manual->GetShownChapterWidget());
    ASSERT_LT(manual->GetChapterWidget(3)->y, 60);
    harness->Tap(BACK_X, BACK_Y);
    // The manual's closing, then the main menu's own slide-in.
    harness->Wait(1000);
    OpenFromMainMenu();

    EXPECT_EQ(7u, manual->children.size());
    EXPECT_EQ(manual->GetChapterWidget(1), manual->GetShownChapterWidget());
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        EXPECT_EQ(heights[chapter - 1], manual->GetChapterHeight(chapter));
        EXPECT_EQ(60, manual->GetChapterWidget(chapter)->y);
        EXPECT_EQ(chapter == 1, manual->GetChapterWidget(chapter)->IsVisible());
        const char* image = chapter == 1 ? "dialog_button2_hi" : "dialog_button2_norm";
        EXPECT_EQ(SceneAssets::Image(image), manual->GetChapterTab(chapter)->imageNormal);
    }
}

TEST_F(ManualFlowTest, ADragThatStartsOnAPictureStillScrolls) {
    OpenFromMainMenu();
    MenuInstructions* manual = Manual();
    // The big button's picture, 10 pixels below the text above it.
    KEOWidget* picture = manual->GetChapterWidget(1)->children.size() > 4
                             ? *std::next(manual->GetChapterWidget(1)->children.begin(), 4)
                             : nullptr;
    ASSERT_NE(nullptr, picture);
    // Brings the picture up into the reading area first. Its rectangle is read after this drag, as
    // the scroll moves it.
    harness->Drag(240, 250, 240, 130, 600);
    TKEORect<int> r = picture->GetRectAbs();
    // The finger goes down 20 pixels inside the picture, and that point must lie below the top
    // mask.
    ASSERT_GT(r.y + 20, READING_TOP);
    int before = manual->GetChapterWidget(1)->y;
    harness->Drag(r.x + 20, r.y + 20, r.x + 20, r.y - 30, 500);
    EXPECT_LT(manual->GetChapterWidget(1)->y, before);
    EXPECT_EQ(KEO_MENU_OPEN, manual->GetMenuState());
}

// Both languages: every text can be read whole between the masks at some scroll position, no
// word runs past the text column, no picture reaches into the text below it, and every tab
// caption fits its tab.
class ManualTextsFitTest : public ManualFlowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set before the application launches, so it starts in this language; TearDown restores it
        // after the application is gone.
        language.Set(GetParam());
        ManualFlowTest::SetUp();
    }
    void TearDown() override {
        ManualFlowTest::TearDown();
        language.Restore();
    }

    LanguageOverride language;
};

// Splits at spaces and line breaks alike; runs of them give no empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

TEST_P(ManualTextsFitTest, EveryTextFitsItsColumnAndTheReadingArea) {
    OpenFromMainMenu();
    MenuInstructions* manual = Manual();
    // Proves that the language took effect; otherwise both runs could measure the same texts.
    EXPECT_EQ(GetParam() == std::string("de") ? "Spielablauf" : "Gameplay", manual->GetChapterTab(1)->GetText());
    for (int chapter = 1; chapter <= 3; ++chapter) {
        std::vector<KEOWidget*> column(manual->GetChapterWidget(chapter)->children.begin(),
                                       manual->GetChapterWidget(chapter)->children.end());
        for (size_t i = 0; i < column.size(); ++i) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " element " + std::to_string(i + 1));
            if (KEOWidgetTextBox* box = dynamic_cast<KEOWidgetTextBox*>(column[i])) {
                ASSERT_NE(nullptr, box->font);
                EXPECT_GT(box->GetTextHeight(), 0);
                EXPECT_LE(box->GetTextHeight(), READING_BOTTOM - READING_TOP);
                // Wrapping breaks between words, so a single word wider than the wrap width would
                // stick out of the column.
                for (const std::string& word : Words(box->GetText())) {
                    EXPECT_LE(box->font->GetStringWidth(word), box->GetWrapWidth()) << word;
                }
                continue;
            }
            KEOWidgetButton* icon = dynamic_cast<KEOWidgetButton*>(column[i]);
            ASSERT_NE(nullptr, icon);
            ASSERT_NE(nullptr, icon->imageNormal);
            // The room below a picture is measured to the element after it, so a picture must not
            // come last.
            ASSERT_LT(i + 1, column.size());
            int room = column[i + 1]->y - icon->y;
            EXPECT_LE(static_cast<int>(icon->imageNormal->GetHeight()), room);
            EXPECT_LE(static_cast<int>(icon->imageNormal->GetWidth()) + icon->x, 420);
        }
    }
    KEOFont* captionFont = QuillabeeApplication::SharedQuillabeeApplication()->GetGameFont();
    ASSERT_NE(nullptr, captionFont);
    for (int chapter = 1; chapter <= 3; ++chapter) {
        KEOWidgetButton* tab = manual->GetChapterTab(chapter);
        // Asks for 16 pixels of the tab's width beyond the caption.
        EXPECT_LE(captionFont->GetStringWidth(tab->GetText()) + 16, tab->GetWidth()) << tab->GetText();
    }
}

// Dragged up as far as it goes, a chapter stops with the top of its last text at the top edge of
// the screen, under the top mask, so nothing of it is left down at the back button.
TEST_P(ManualTextsFitTest, AtTheEndOfItsScrollNoChapterLiesUnderTheBackButton) {
    OpenFromMainMenu();
    MenuInstructions* manual = Manual();
    const TKEORect<int> back = FindChild(manual, MenuInstructions::BUTTON_BACK)->GetRectAbs();
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        // Relies on the three tab ids following one another in chapter order.
        ASSERT_TRUE(manual->ButtonPress(MenuInstructions::BUTTON_CHAPTER1 + chapter - 1));
        KEOWidget* shown = manual->GetShownChapterWidget();
        TKEOPoint<int> start(240, 200);
        // Steps of one pixel, because a step past the end is dropped whole and a larger one could
        // stop short of it. From 60 down to minus the height takes height + 60 steps, so 3000 are
        // enough for heights up to 2940.
        for (int step = 0; step < 3000; ++step) {
            manual->MouseDrag(start, TKEOPoint<int>(240, 200), TKEOPoint<int>(240, 199), 16);
        }
        EXPECT_EQ(-manual->GetShownChapterHeight(), shown->y);
        const KEOWidget* last = shown->children.back();
        // The height is the last text's offset within its chapter, so at y = -height that text's
        // top lies at 0.
        EXPECT_EQ(0, last->GetRectAbs().y) << "the last text's top";
        int element = 0;
        for (KEOWidget* child : shown->children) {
            const TKEORect<int> box = child->GetRectAbs();
            EXPECT_LE(box.y + box.height, back.y) << "element " << ++element;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualTextsFitTest, testing::Values("en", "de"));

}  // namespace
