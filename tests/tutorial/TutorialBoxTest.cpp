/*
 * Exercises the tutorial's text box through its manager: when it shows, when it holds the touches,
 * and when a tap on Continue reaches the active step. The fixture starts one step with two
 * conditions, and the number still pending tells whether Continue was reported. A table runs
 * through the box's states with the clock running or paused; the single tests cover reuse of the
 * box, replaced texts, the end of the tutorial and either the box or its manager going first.
 */
#include "TutorialFixture.h"

#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialConditionButtonPress.h"

namespace {

class TutorialBoxTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // The step under the box: it waits for Continue, then for the draw button.
        manager->AddTutorial(Step("pages", [] {
            return std::vector<TutorialCondition*>{new TutorialConditionButtonPress(64),
                                                   new TutorialConditionButtonPress(1)};
        }));
        // The step's condition list is built only when the step starts, so it has nothing pending
        // before this call.
        manager->ActivateNextTutorial();
    }

    TutorialBoxWidget* Box() const { return manager->GetTutorialBox(); }
    // The step starts with two pending conditions and Continue meets the first, which leaves one.
    // A finished tutorial gives false, because the active check comes before the step is read.
    bool ContinueWasReported() const {
        return manager->IsTutorialActive() && manager->GetActiveTutorial()->GetPendingConditionCount() == 1;
    }
};

struct BoxCase {
    const char* label;
    // Takes the base fixture because TutorialBoxStateTest is declared later and itself needs this
    // struct as its parameter type.
    std::function<void(TutorialBoxTest&, TutorialManager&)> arrange;
    bool shown;             // on screen: visible and not waiting
    bool waiting;           // waiting for its show time
    bool holdsInput;        // the widget manager routes every touch to the box
    bool continueTakesTap;  // a tap on the Continue button reaches the step
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.label; }

// Makes the clock, the frame and the host public, since the lambdas in BOX_CASES stand outside the
// class and cannot reach the protected members of the fixture.
class TutorialBoxStateTest : public TutorialBoxTest, public testing::WithParamInterface<BoxCase> {
public:
    void Wait(unsigned ms) {
        Advance(ms);
        Frame();
    }
    unsigned Now() const { return GameClock(); }
    TutorialHostApp& Host() { return *host; }
};

const BoxCase BOX_CASES[] = {
    {"shown_with_continue", [](TutorialBoxTest&, TutorialManager& m) { m.DisplayTutorialText("page", true); }, true,
     false, true, true},
    {"shown_without_continue", [](TutorialBoxTest&, TutorialManager& m) { m.DisplayTutorialText("hint", false); }, true,
     false, false, false},
    {"waiting_for_its_show_time",
     [](TutorialBoxTest& t, TutorialManager& m) {
         // The cast down is valid because the only caller of arrange is the TEST_P below, whose
         // object is a TutorialBoxStateTest.
         auto& s = static_cast<TutorialBoxStateTest&>(t);
         m.DisplayTutorialText("later", true);
         // The show time is set after the text, because a new text drops a pending one. After 2000
         // of the 2500 ms the box is still hidden, but it already holds the input and so swallows
         // the tap.
         m.SetTutorialTextShowTime(s.Now() + 2500);
         s.Wait(2000);
     },
     false, true, true, false},
    {"show_time_passed",
     [](TutorialBoxTest& t, TutorialManager& m) {
         auto& s = static_cast<TutorialBoxStateTest&>(t);
         m.DisplayTutorialText("later", true);
         m.SetTutorialTextShowTime(s.Now() + 2500);
         s.Wait(2501);
     },
     true, false, true, true},
    {"hidden",
     [](TutorialBoxTest&, TutorialManager& m) {
         m.DisplayTutorialText("page", true);
         m.HideTutorialText();
     },
     false, false, false, false},
    // The game clock stands still in the pause menu, so the wait does not run down there.
    {"paused_during_the_wait",
     [](TutorialBoxTest& t, TutorialManager& m) {
         auto& s = static_cast<TutorialBoxStateTest&>(t);
         m.DisplayTutorialText("later", true);
         m.SetTutorialTextShowTime(s.Now() + 1000);
         s.Host().SetGameState(GAME_STATE_PAUSED);
         // These 5000 ms do not count: the show time is 1000 ms ahead, and the 500 ms after the
         // pause leave 500 still to wait.
         s.Wait(5000);
         s.Host().SetGameState(GAME_STATE_GAME);
         s.Wait(500);
     },
     false, true, true, false},
    {"paused_then_wait_completed",
     [](TutorialBoxTest& t, TutorialManager& m) {
         auto& s = static_cast<TutorialBoxStateTest&>(t);
         m.DisplayTutorialText("later", true);
         m.SetTutorialTextShowTime(s.Now() + 1000);
         s.Host().SetGameState(GAME_STATE_PAUSED);
         s.Wait(5000);
         s.Host().SetGameState(GAME_STATE_GAME);
         // With the pause left out, 1001 ms have run against a wait of 1000, so the box is shown.
         s.Wait(1001);
     },
     true, false, true, true},
};

TEST_P(TutorialBoxStateTest, WhatTheBoxShowsAndWhichTouchesItTakes) {
    const BoxCase& c = GetParam();
    c.arrange(*this, *manager);
    ASSERT_NE(nullptr, Box());
    EXPECT_EQ(c.shown, Box()->IsShown());
    EXPECT_EQ(c.waiting, Box()->IsWaitingForShowTime());
    EXPECT_EQ(c.holdsInput, widgets->GetTutorialWidget() == Box());
    // The tap comes last, since it runs a frame and may change the step, while the checks above
    // describe the state that arrange left.
    TapContinue();
    EXPECT_EQ(c.continueTakesTap, ContinueWasReported());
}

INSTANTIATE_TEST_SUITE_P(States, TutorialBoxStateTest, testing::ValuesIn(BOX_CASES),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.label); });

// The pointer from the first text must still be the box after the second: a new text changes the
// existing widget and adds no other to the tree.
TEST_F(TutorialBoxTest, OneBoxPerMatchInTheTreeUnderItsName) {
    manager->DisplayTutorialText("first", true);
    TutorialBoxWidget* box = Box();
    manager->DisplayTutorialText("second", false);
    EXPECT_EQ(box, Box());
    EXPECT_EQ("second", box->GetBoxText());
    EXPECT_TRUE(widgets->HasChild(box));
    EXPECT_EQ(TutorialManager::TEXT_BOX_NAME, box->GetName());
    EXPECT_EQ(box, widgets->children.back()) << "the box is in front";
}

// The pending count goes from two to one at the first tap. The second press of 64 does not match
// the remaining condition for 1, so the count stays there.
TEST_F(TutorialBoxTest, ContinueIsReportedOncePerTap) {
    manager->DisplayTutorialText("page", true);
    TapContinue();
    EXPECT_TRUE(ContinueWasReported());
    TapContinue();  // the step now waits for the draw button
    EXPECT_TRUE(ContinueWasReported());
}

TEST_F(TutorialBoxTest, HidingDropsAPendingShowTime) {
    manager->DisplayTutorialText("stale", true);
    manager->SetTutorialTextShowTime(GameClock() + 1000);
    manager->HideTutorialText();
    // Goes well past the dropped show time of 1000 ms; a time still pending would bring the box
    // back in this frame.
    Advance(5000);
    Frame();
    EXPECT_FALSE(Box()->IsVisible()) << "a hidden box never comes back by itself";
    TapContinue();
    EXPECT_FALSE(ContinueWasReported());
}

TEST_F(TutorialBoxTest, ANewTextDropsAPendingShowTime) {
    manager->DisplayTutorialText("old", true);
    manager->SetTutorialTextShowTime(GameClock() + 3000);
    manager->DisplayTutorialText("new", true);
    // The clock has not moved since the show time was set 3000 ms ahead, so the box can be on
    // screen only if the new text cleared that time.
    EXPECT_TRUE(Box()->IsShown());
    TapContinue();
    EXPECT_TRUE(ContinueWasReported());
}

TEST_F(TutorialBoxTest, ANewTextDropsTheImageOfTheLastOne) {
    // The picture lives on the test's stack and dies before TearDown deletes the box, so the box
    // must not still point to it then. The second text clears that pointer.
    StubPicture picture("visitor_button_norm", 20, 20);
    manager->DisplayTutorialTextAndImage("with picture", &picture, true);
    EXPECT_EQ(&picture, Box()->GetImage());
    manager->DisplayTutorialText("plain", true);
    EXPECT_EQ(nullptr, Box()->GetImage());
}

// The box is made by the first text, so both calls must cope with having none and must not create
// one.
TEST_F(TutorialBoxTest, AShowTimeBeforeAnyTextDoesNothing) {
    manager->SetTutorialTextShowTime(GameClock() + 100);
    manager->HideTutorialText();
    EXPECT_EQ(nullptr, Box());
    EXPECT_EQ(0u, widgets->children.size());
}

TEST_F(TutorialBoxTest, TheEndOfTheTutorialHidesTheBoxAndReleasesTheInput) {
    manager->DisplayTutorialText("page", true);
    TapContinue();
    // Reported straight to the manager, as this tree has no draw button to tap. It meets the last
    // pending condition, and with no further step added the tutorial ends.
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_FALSE(Box()->IsVisible());
    EXPECT_EQ(nullptr, widgets->GetTutorialWidget());
}

// Both managers keep a plain pointer to the box, so each must drop it when the tree goes.
// Otherwise the next text would be set on a deleted widget instead of a new box.
TEST_F(TutorialBoxTest, ABoxGoneWithTheTreeIsForgottenByBothManagers) {
    manager->DisplayTutorialText("page", true);
    widgets->RemoveAllWidgets(true, true);
    EXPECT_EQ(nullptr, manager->GetTutorialBox());
    EXPECT_EQ(nullptr, widgets->GetTutorialWidget());
    manager->DisplayTutorialText("a new box", true);
    ASSERT_NE(nullptr, Box());
    TapContinue();
    EXPECT_TRUE(ContinueWasReported());
}

// At shut-down the manager goes before the tree: the box stays in the tree, holds no input and
// reports its presses to no one.
TEST_F(TutorialBoxTest, AManagerGoneBeforeItsBoxLeavesNoInputOnTheBox) {
    manager->DisplayTutorialText("page", true);
    TutorialBoxWidget* box = Box();
    // Reverses the order of the fixture's TearDown, whose own reset then finds an empty pointer
    // and does nothing.
    manager.reset();
    // The host holds a plain pointer to the manager just deleted, so it is cleared by hand.
    host->gates = nullptr;
    EXPECT_EQ(nullptr, widgets->GetTutorialWidget());
    EXPECT_TRUE(widgets->HasChild(box));
    // The box still answers for its own button with no manager to report to, and turns down an id
    // that is not its own.
    EXPECT_TRUE(box->ButtonPress(TutorialBoxWidget::CONTINUE_ID));
    EXPECT_FALSE(box->ButtonPress(0));
}

}  // namespace
