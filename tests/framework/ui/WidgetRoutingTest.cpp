/*
 * Sends touches and keys through the widget manager and checks who receives them and in what
 * order. Events are queued first and routed when Frame runs, so several calls before one Frame
 * stand for input within a single frame. The parameterised cases cover the precedence of routing
 * targets, presses that open a dialog or page, and the effect of a listener's answer. The single
 * cases cover hidden and disabled widgets, click boxes, keyboard listeners, focus, child order and
 * input changed by a handler while routing is under way. Listeners share the fixture's log, so its
 * order also shows the order among widgets.
 */
#include "UiTestSupport.h"

#include <algorithm>

#include "ui/KEODragObject.h"
#include "ui/KEOWidgetCheckBox.h"

namespace {

// Drops enter, leave and other entries, so that the expected lists name just the buttons that were
// pressed or released.
CallLog Presses(const CallLog& log) {
    CallLog presses;
    std::copy_if(log.begin(), log.end(), std::back_inserter(presses), [](const std::string& entry) {
        // Searching backwards from position 0 can match only at the start, so "depress:5" does not
        // pass as a "press:" entry and needs its own test.
        return entry.rfind("press:", 0) == 0 || entry.rfind("depress:", 0) == 0;
    });
    return presses;
}

struct RoutingCase {
    // Also becomes the test's name, so it may hold only letters, digits and underscores and must
    // be unique within the suite.
    const char* name;
    bool modal;
    bool dragging;
    bool tutorial;
    bool focus;
    CallLog expected;
};

void PrintTo(const RoutingCase& c, std::ostream* out) { *out << c.name; }

class RoutingPrecedenceTest : public UiTest, public testing::WithParamInterface<RoutingCase> {};

// Every routing target holds a button over the same point; the one pressed shows who got the
// touch. The tree's own button (id 1) lies under all of them.
TEST_P(RoutingPrecedenceTest, TouchGoesToTheFirstTargetThatIsSet) {
    const RoutingCase& c = GetParam();
    RecordingButtonListener listener(&log);
    AddButton(1, 0, 0, 50, 50, &listener);

    StubPicture picture(10, 10);
    RecordingWidget* carrier = AddRecorder("carrier", 200, 200, 20, 20);
    carrier->SetDragObject(new KEODragObject(77, nullptr));
    carrier->dragObject->surface = &picture;
    // The drag starts before any other target is set, so the touch that begins it reaches the
    // carrier through the plain tree. The carrier lies at 200,200, well away from the buttons.
    if (c.dragging) {
        Began(205, 205);
        Frame();
        // Without a running drag the cases that expect it to take the touch would prove nothing,
        // so the test stops here.
        ASSERT_EQ(carrier, manager->draggedWidget);
    }

    KEOWidget* focus = new KEOWidget(0);
    manager->AddWidget(focus);
    AddButton(2, 0, 0, 50, 50, &listener, focus);
    // The focus and tutorial widgets are in the tree in each case; the flag decides only whether
    // the manager also knows them as a target. Left unset, their buttons come after button 1,
    // which answers first.
    if (c.focus) manager->SetFocus(focus);

    KEOWidget* tutorial = new KEOWidget(0);
    manager->AddWidget(tutorial);
    AddButton(3, 0, 0, 50, 50, &listener, tutorial);
    if (c.tutorial) manager->SetTutorialWidget(tutorial);

    if (c.modal) {
        KEOWidget* dialog = new KEOWidget(0);
        dialog->modal = true;
        manager->AddWidget(dialog);
        AddButton(4, 0, 0, 50, 50, &listener, dialog);
    }

    // Starting the drag may have left entries; the comparison is about the next touch alone.
    log.clear();
    Began(10, 10);
    Frame();
    EXPECT_EQ(c.expected, Presses(log));
}

INSTANTIATE_TEST_SUITE_P(Precedence, RoutingPrecedenceTest,
                         testing::Values(RoutingCase{"modal_over_all", true, true, true, true, {"press:4"}},
                                         RoutingCase{"modal_over_drag", true, true, false, false, {"press:4"}},
                                         RoutingCase{"drag_swallows_touch", false, true, true, true, {}},
                                         RoutingCase{"tutorial_over_focus", false, false, true, true, {"press:3"}},
                                         RoutingCase{"focus_over_tree", false, false, false, true, {"press:2"}},
                                         // Children are offered the touch in insertion order.
                                         RoutingCase{"tree", false, false, false, false, {"press:1"}}),
                         [](const testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

class WidgetRoutingTest : public UiTest {};

TEST_F(WidgetRoutingTest, TapWithinOneFrameReachesTheButtonTwice) {
    RecordingButtonListener listener(&log);
    AddButton(5, 10, 10, 40, 20, &listener);
    Began(20, 20);
    Ended(20, 20);
    Frame();
    // The leave comes before the depress, so the button is already let go when the listener hears
    // of the release.
    EXPECT_EQ((CallLog{"mouseEnter:5", "press:5", "mouseLeave:5", "depress:5"}), log);
}

TEST_F(WidgetRoutingTest, FingerLeavingTheButtonReleasesOutsideWithoutDepress) {
    RecordingButtonListener listener(&log);
    AddButton(5, 10, 10, 40, 20, &listener);
    Began(20, 20);
    // The button spans x from 10 to 50, so 100 lies outside: the move brings the leave, and the
    // end then finds no button to release.
    Moved(100, 20);
    Ended(100, 20);
    Frame();
    EXPECT_EQ((CallLog{"mouseEnter:5", "press:5", "mouseLeave:5"}), log);
}

// A listener whose press opens a modal dialog, as a reset question or a purchase dialog does, or
// a page that takes every touch as the tutorial widget, as the tutorial's pages with Continue do.
class DialogOpeningListener : public RecordingButtonListener {
public:
    DialogOpeningListener(CallLog* callLog, KEOWidgetManager* widgetManager, bool asTutorialWidget)
        : RecordingButtonListener(callLog), manager(widgetManager), tutorialPage(asTutorialWidget) {}
    bool ButtonPress(unsigned id) override {
        RecordingButtonListener::ButtonPress(id);
        dialog = new KEOWidget(0);
        // A tutorial page is not modal, so it takes touches solely because the manager is told
        // about it below. This keeps the two ways of taking touches apart.
        dialog->modal = !tutorialPage;
        // Large enough to lie over the button under test, whose rectangle starts at 10,10.
        dialog->Resize(0, 0, 480, 320);
        manager->AddWidget(dialog);
        if (tutorialPage) manager->SetTutorialWidget(dialog);
        return true;
    }
    // Needs an earlier press, since dialog is null until then. The tutorial widget is reset first,
    // so that the manager does not keep pointing at a widget about to go. Removal is only
    // requested here; the test runs another Frame before it checks the result.
    void Close() {
        if (tutorialPage) manager->SetTutorialWidget(nullptr);
        dialog->SetRemoveRequest(true, false);
    }
    KEOWidgetManager* manager;
    bool tutorialPage;
    KEOWidget* dialog = nullptr;
};

struct ModalPressCase {
    const char* name;
    // The button lies in a menu that holds the focus, as in the side menus.
    bool inFocusedMenu;
    // A quick tap: the finger is lifted in the frame of the press, not in a later one.
    bool touchEndsInPressFrame;
    // The press shows a tutorial page instead of a modal dialog.
    bool opensTutorialPage;
    // A check box, which would toggle on a touch that ends on it.
    bool checkBox;
};

void PrintTo(const ModalPressCase& c, std::ostream* out) { *out << c.name; }

class ModalPressTest : public UiTest, public testing::WithParamInterface<ModalPressCase> {};

TEST_P(ModalPressTest, AButtonWhosePressOpensAModalIsLetGoOnceAndNotPressedAfterItCloses) {
    const ModalPressCase& c = GetParam();
    DialogOpeningListener listener(&log, manager, c.opensTutorialPage);
    // Stays null when the button is to lie directly under the manager.
    KEOWidget* menu = nullptr;
    if (c.inFocusedMenu) {
        menu = new KEOWidget(0);
        menu->Resize(0, 0, 480, 320);
        manager->AddWidget(menu);
        manager->SetFocus(menu);
    }
    KEOWidgetButton* button = nullptr;
    if (c.checkBox) {
        // Built by hand with the same id, rectangle and listener as the plain button, so that one
        // expected log serves both kinds.
        button = new KEOWidgetCheckBox(5, &listener);
        button->Resize(10, 10, 40, 20);
        (menu ? static_cast<KEOWidgetContainer*>(menu) : manager)->AddWidget(button);
    } else {
        button = AddButton(5, 10, 10, 40, 20, &listener, menu);
    }
    Began(20, 20);
    // The end is queued behind the beginning, so the dialog is already open when the end is
    // routed.
    if (c.touchEndsInPressFrame) Ended(20, 20);
    Frame();
    // Close uses this pointer, so the test must stop if the press did not open anything.
    ASSERT_NE(nullptr, listener.dialog);
    EXPECT_FALSE(button->IsPressed()) << "the dialog took the touch from the button";
    if (!c.touchEndsInPressFrame) {
        // Still inside the button's rectangle: if the button received this touch, it would report
        // a release, and a check box would toggle.
        Moved(22, 22);
        Ended(22, 22);
        Frame();
    }
    EXPECT_FALSE(button->IsPressed());
    listener.Close();
    // Carries out the removal asked for by Close; the manager's modal pointer is expected to be
    // null afterwards.
    Frame();
    EXPECT_EQ(nullptr, manager->modalWidget);
    EXPECT_EQ(nullptr, manager->GetTutorialWidget());
    EXPECT_FALSE(button->IsPressed()) << "the button shows its normal look again";
    if (c.checkBox) {
        EXPECT_FALSE(static_cast<KEOWidgetCheckBox*>(button)->IsChecked()) << "the dialog took the touch's end";
    }
    // Let go as a finger leaves: no release reaches the listener.
    EXPECT_EQ((CallLog{"mouseEnter:5", "press:5", "mouseLeave:5"}), log);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ModalPressTest,
    testing::Values(ModalPressCase{"tree_button_finger_lifted_later", false, false, false, false},
                    ModalPressCase{"tree_button_tap_in_one_frame", false, true, false, false},
                    ModalPressCase{"focused_menu_button_finger_lifted_later", true, false, false, false},
                    ModalPressCase{"focused_menu_button_tap_in_one_frame", true, true, false, false},
                    ModalPressCase{"tree_button_tutorial_page_tap_in_one_frame", false, true, true, false},
                    ModalPressCase{"focused_menu_button_tutorial_page_finger_lifted_later", true, false, true, false},
                    ModalPressCase{"check_box_tap_in_one_frame", false, true, false, true},
                    ModalPressCase{"check_box_in_focused_menu_tutorial_page_finger_lifted_later", true, false, true,
                                   true}),
    [](const testing::TestParamInfo<ModalPressCase>& info) { return std::string(info.param.name); });

struct HandledCase {
    bool firstAnswer;
    CallLog expected;
};

void PrintTo(const HandledCase& c, std::ostream* out) { *out << (c.firstAnswer ? "first_true" : "first_false"); }

class HandledFlagTest : public UiTest, public testing::WithParamInterface<HandledCase> {};

// Two buttons over one point: a true answer of the first keeps the touch from the second.
TEST_P(HandledFlagTest, TrueAnswerEndsTheSearch) {
    // Two listeners with one log: the answers can differ while the order of the presses stays
    // visible.
    RecordingButtonListener first(&log), second(&log);
    first.pressResult = GetParam().firstAnswer;
    AddButton(1, 0, 0, 50, 50, &first);
    AddButton(2, 0, 0, 50, 50, &second);
    Began(10, 10);
    Frame();
    EXPECT_EQ(GetParam().expected, Presses(log));
}

INSTANTIATE_TEST_SUITE_P(Answers, HandledFlagTest,
                         testing::Values(HandledCase{true, {"press:1"}}, HandledCase{false, {"press:1", "press:2"}}),
                         [](const testing::TestParamInfo<HandledCase>& info) {
                             // Spells the answer out because the case has no name field;
                             // GoogleTest needs a distinct name for each value.
                             return std::string(info.param.firstAnswer ? "first_true" : "first_false");
                         });

TEST_F(WidgetRoutingTest, InvisibleWidgetsTakeTouchesDisabledOnesAndTheirChildrenDoNot) {
    RecordingButtonListener listener(&log);
    KEOWidgetButton* hidden = AddButton(1, 0, 0, 50, 50, &listener);
    hidden->SetVisible(false);
    KEOWidgetButton* disabled = AddButton(2, 100, 0, 50, 50, &listener);
    disabled->SetDisabled(true);
    KEOWidget* disabledPanel = new KEOWidget(0);
    disabledPanel->Resize(200, 0, 100, 100);
    manager->AddWidget(disabledPanel);
    AddButton(3, 0, 0, 50, 50, &listener, disabledPanel);
    // Only the panel is disabled, not the button in it, so a missing press:3 shows that the state
    // of the parent counts for its children.
    disabledPanel->SetDisabled(true);

    // One touch for each of the three places, all in one frame; the hidden button is the one that
    // answers.
    Began(10, 10);
    Began(110, 10);
    Began(210, 10);
    Frame();
    EXPECT_EQ((CallLog{"press:1"}), Presses(log));
}

TEST_F(WidgetRoutingTest, ClickBoxReplacesTheButtonsRectangle) {
    RecordingButtonListener listener(&log);
    KEOWidgetButton* button = AddButton(1, 0, 0, 20, 20, &listener);
    button->SetClickBox(TKEORect<int>(300, 300, 10, 10));
    // Lies on the button's rectangle but outside the click box at 300,300, so it must have no
    // effect.
    Began(5, 5);
    Began(305, 305);
    Frame();
    EXPECT_EQ((CallLog{"press:1"}), Presses(log));
    // Counts the enters as well, since the first touch could have entered the button without
    // pressing it.
    EXPECT_EQ(1u, std::count(log.begin(), log.end(), "mouseEnter:1"));
}

TEST_F(WidgetRoutingTest, MouseVisibleSwitchesTouchReactionOfPlainButtonsById) {
    RecordingButtonListener listener(&log);
    // A false answer lets the touch travel on, so each button that still reacts leaves an entry.
    listener.pressResult = false;
    KEOWidget* panel = new KEOWidget(0);
    manager->AddWidget(panel);
    AddButton(8, 0, 0, 20, 20, &listener);
    AddButton(8, 0, 0, 20, 20, &listener, panel);
    AddButton(9, 0, 0, 20, 20, &listener);
    // Shares the id 8 with the two plain buttons to show that the switch passes over check boxes.
    KEOWidgetCheckBox* box = new KEOWidgetCheckBox(8, &listener);
    box->Resize(0, 0, 20, 20);
    manager->AddWidget(box);

    // The result counts the changed widgets: the button under the manager and the one inside the
    // panel.
    EXPECT_EQ(2, manager->SetWidgetsMouseVisible(8, false));
    Began(5, 5);
    Frame();
    // Button 9 was added before the check box, so it is pressed first; press:8 can come only from
    // the check box.
    EXPECT_EQ((CallLog{"press:9", "press:8"}), Presses(log));
}

TEST_F(WidgetRoutingTest, KeyboardEventsReachEveryListenerOfTheSubtree) {
    class Keys : public KEOKeyboardListener {
    public:
        explicit Keys(CallLog* l) : log(l) {}
        bool KeyPressed(std::string& text) override {
            // Returning true does not end the search as it does for a touch: the inner widget's
            // listener still gets the text.
            log->push_back("key:" + text);
            return true;
        }
        void KeyInputEnded() override { log->push_back("return"); }
        CallLog* log;
    };
    Keys keys(&log);
    RecordingWidget* outer = AddRecorder("outer", 0, 0, 10, 10);
    RecordingWidget* inner = AddRecorder("inner", 0, 0, 10, 10, outer);
    // One listener serves both widgets, so each event has to show up twice in the log.
    outer->keyboardListener = &keys;
    inner->keyboardListener = &keys;

    Key(KEO_INPUT_KEY_TEXT, "Q");
    Key(KEO_INPUT_KEY_RETURN, "");
    Frame();
    // The text reaches both widgets before the return key is looked at, hence pairs and not
    // alternating entries.
    EXPECT_EQ((CallLog{"key:Q", "key:Q", "return", "return"}), log);
}

TEST_F(WidgetRoutingTest, SetFocusTellsThePreviousFocusItLostIt) {
    RecordingWidget* a = AddRecorder("a", 0, 0, 10, 10);
    RecordingWidget* b = AddRecorder("b", 0, 0, 10, 10);
    manager->SetFocus(a);
    EXPECT_TRUE(a->hasFocus);
    manager->SetFocus(b);
    // Clearing the focus resets the manager's pointer but does not tell b, so the log holds no
    // entry for it.
    manager->ClearFocus();
    EXPECT_EQ(nullptr, manager->focusWidget);
    EXPECT_EQ((CallLog{"focusLost:a"}), log);
}

TEST_F(WidgetRoutingTest, PutInFrontMovesOnlyDirectChildren) {
    RecordingWidget* a = AddRecorder("a", 0, 0, 10, 10);
    RecordingWidget* b = AddRecorder("b", 0, 0, 10, 10);
    RecordingWidget* nested = AddRecorder("nested", 0, 0, 10, 10, a);
    manager->PutInFront(a);
    manager->PutInFront(nested);
    // The front is the end of the list: a moves behind b. The call for the nested widget changes
    // neither this list nor its parent.
    EXPECT_EQ((std::list<KEOWidget*>{b, a}), manager->children);
    EXPECT_EQ(a, nested->parent);
}

TEST_F(WidgetRoutingTest, EventsQueuedWhileRoutingWaitForTheNextFrame) {
    class Requeue : public KEOButtonListener {
    public:
        bool ButtonPress(unsigned) override {
            ++presses;
            KEOInputEvent* e = new KEOInputEvent();
            e->type = KEO_INPUT_TOUCH_BEGAN;
            e->x = e->y = 5;
            // Each press queues another touch on the same button, so routing it within the same
            // frame would never come to an end.
            keoInput->AddInputEvent(e);
            return true;
        }
        int presses = 0;
    };
    Requeue listener;
    AddButton(1, 0, 0, 20, 20, &listener);
    Began(5, 5);
    Frame();
    EXPECT_EQ(1, listener.presses);
    // The touch queued by the handler is still waiting; the next Frame routes it and brings the
    // second press.
    EXPECT_EQ(1u, keoInput->queue.size());
    Frame();
    EXPECT_EQ(2, listener.presses);
}

TEST_F(WidgetRoutingTest, DisablingInputInAHandlerDropsTheRestOfTheFrame) {
    class Disabler : public KEOButtonListener {
    public:
        bool ButtonPress(unsigned) override {
            ++presses;
            // Called while the second touch, queued in the same frame, is still waiting its turn.
            keoInput->SetInputDisabled(true);
            return true;
        }
        int presses = 0;
    };
    Disabler listener;
    AddButton(1, 0, 0, 20, 20, &listener);
    Began(5, 5);
    Began(5, 5);
    Frame();
    EXPECT_EQ(1, listener.presses);
    // The remaining touch is thrown away, not kept until input is enabled again.
    EXPECT_TRUE(keoInput->queue.empty());
}

}  // namespace
