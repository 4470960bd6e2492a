/*
 * Checks what the manager and the tree do when widgets leave. A widget goes by a request that the
 * frame carries out after routing the touches, by a direct RemoveWidget, or by a plain delete.
 * Destructors of recording widgets write into the log, which shows what was deleted and in which
 * order. Tests that are about input then send a touch and read from the log which button got it. A
 * widget that is removed but kept belongs to the test, which has to delete it.
 */
#include "UiTestSupport.h"

namespace {

class RemovalTest : public UiTest {};

// A listener that does something to the tree from inside a press.
class ActingListener : public KEOButtonListener {
public:
    explicit ActingListener(std::function<void()> a) : action(std::move(a)) {}
    // Counts the press before it runs the action, since the action may delete the button that is
    // calling. The listener itself lives on the test's stack and survives that.
    bool ButtonPress(unsigned) override {
        ++presses;
        action();
        return false;
    }
    std::function<void()> action;
    int presses = 0;
};

TEST_F(RemovalTest, RequestMadeInAHandlerIsCarriedOutAtTheEndOfTheFrameChildrenFirst) {
    RecordingWidget* panel = AddRecorder("panel", 0, 0, 100, 100);
    AddRecorder("label", 0, 0, 10, 10, panel);
    ActingListener listener([panel] { panel->SetRemoveRequest(true, false); });
    AddButton(1, 0, 0, 50, 50, &listener, panel);

    Began(10, 10);
    Began(10, 10);
    Frame();
    // The request defers the removal: the second touch of the frame still reaches the button.
    EXPECT_EQ(2, listener.presses);
    EXPECT_TRUE(manager->children.empty());
    // Children go before their parent. The plain button in the same panel writes no entry, as it
    // is not a recording widget.
    EXPECT_EQ((CallLog{"deleted:label", "deleted:panel"}), log);
}

TEST_F(RemovalTest, HandlerMayDeleteItsOwnButtonAndItsSiblingsAtOnce) {
    KEOWidget* panel = new KEOWidget(0);
    manager->AddWidget(panel);
    // Declared before the listener and captured by reference, because the button needs the
    // listener to exist first. The pointers are filled in before any touch is handled.
    KEOWidgetButton* button = nullptr;
    RecordingWidget* sibling = nullptr;
    ActingListener listener([&] {
        panel->RemoveWidget(sibling, true);
        panel->RemoveWidget(button, true);
    });
    button = AddButton(1, 0, 0, 50, 50, &listener, panel);
    sibling = AddRecorder("sibling", 0, 0, 50, 50, panel);

    // All three events are handled in one frame. The press deletes the button, so the move and the
    // lift that follow must find no trace of it.
    Began(10, 10);
    Moved(20, 20);
    Ended(20, 20);
    Frame();
    EXPECT_EQ(1, listener.presses);
    EXPECT_TRUE(panel->children.empty());
    EXPECT_EQ((CallLog{"deleted:sibling"}), log);
}

TEST_F(RemovalTest, RemovedButKeptWidgetLeavesTheTreeWhileItsChildrenAreDeleted) {
    RecordingWidget* menu = AddRecorder("menu", 0, 0, 100, 100);
    AddRecorder("item", 0, 0, 10, 10, menu);
    // With both arguments true the children are deleted while the widget itself is only taken out
    // of the tree.
    menu->SetRemoveRequest(true, true);
    Frame();
    EXPECT_EQ((CallLog{"deleted:item"}), log);
    EXPECT_FALSE(menu->inTree);
    EXPECT_TRUE(manager->children.empty());
    // The widget has left the tree and nobody else owns it, so the test deletes it.
    delete menu;
}

TEST_F(RemovalTest, ClearingTheRequestBeforeTheFrameCancelsIt) {
    RecordingWidget* w = AddRecorder("w", 0, 0, 10, 10);
    w->SetRemoveRequest(true, false);
    // The flag is the request itself: the frame looks at it only when it carries out removals, so
    // clearing it earlier is enough to cancel.
    w->removeRequest = false;
    Frame();
    EXPECT_TRUE(w->inTree);
    EXPECT_TRUE(log.empty());
}

struct FocusRemovalCase {
    const char* name;
    std::function<void(KEOWidgetManager*, KEOWidget*)> remove;
    // True when the way of removal deletes the widget, in which case the test must not delete it
    // again.
    bool deletes;
    // Whether the manager still holds the widget as its focus after the frame.
    bool focusKept;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const FocusRemovalCase& c, std::ostream* out) { *out << c.name; }

class FocusRemovalTest : public UiTest, public testing::WithParamInterface<FocusRemovalCase> {};

// The focus widget is a button (id 1) over the tree's button (id 2): which one a touch presses
// shows where the manager routed it.
TEST_P(FocusRemovalTest, FocusSurvivesOnlyARemovalWithoutDeletion) {
    const FocusRemovalCase& c = GetParam();
    RecordingButtonListener listener(&log);
    AddButton(2, 0, 0, 50, 50, &listener);
    KEOWidgetButton* focus = AddButton(1, 0, 0, 50, 50, &listener);
    manager->SetFocus(focus);

    // The two request cases take effect only in the frame that follows; the other three have
    // already done their work here.
    c.remove(manager, focus);
    Frame();
    EXPECT_EQ(c.focusKept, manager->focusWidget == focus);

    log.clear();
    Began(10, 10);
    Frame();
    EXPECT_EQ((CallLog{c.focusKept ? "mouseEnter:1" : "mouseEnter:2", c.focusKept ? "press:1" : "press:2"}), log);
    // The widget is the test's to delete. In the first case the manager still has it as focus, so
    // the focus is cleared first.
    if (!c.deletes) {
        manager->ClearFocus();
        delete focus;
    }
}

// Only the direct removal without deletion keeps the focus. A request drops it even though the
// widget lives on. The case names become part of the test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Removals, FocusRemovalTest,
    testing::Values(FocusRemovalCase{"remove_widget_keeps_focus",
                                     [](KEOWidgetManager* m, KEOWidget* w) { m->RemoveWidget(w, false); }, false, true},
                    FocusRemovalCase{"remove_widget_with_deletion",
                                     [](KEOWidgetManager* m, KEOWidget* w) { m->RemoveWidget(w, true); }, true, false},
                    FocusRemovalCase{"remove_request_without_deletion",
                                     [](KEOWidgetManager*, KEOWidget* w) { w->SetRemoveRequest(false, false); }, false,
                                     false},
                    FocusRemovalCase{"remove_request_with_deletion",
                                     [](KEOWidgetManager*, KEOWidget* w) { w->SetRemoveRequest(true, false); }, true,
                                     false},
                    FocusRemovalCase{"plain_delete", [](KEOWidgetManager*, KEOWidget* w) { delete w; }, true, false}),
    [](const testing::TestParamInfo<FocusRemovalCase>& info) { return std::string(info.param.name); });

TEST_F(RemovalTest, DeletedTutorialAndModalWidgetsStopReceivingInput) {
    RecordingButtonListener listener(&log);
    AddButton(1, 0, 0, 50, 50, &listener);
    KEOWidget* tutorial = new KEOWidget(0);
    manager->AddWidget(tutorial);
    manager->SetTutorialWidget(tutorial);
    KEOWidget* dialog = new KEOWidget(0);
    // Set before the widget is added, since adding it is what makes it the manager's modal widget.
    dialog->modal = true;
    manager->AddWidget(dialog);
    ASSERT_EQ(dialog, manager->modalWidget);

    // Plain deletes with no removal before them: the manager has to forget both pointers by
    // itself, or the touch below would be routed to a deleted widget.
    delete dialog;
    delete tutorial;
    EXPECT_EQ(nullptr, manager->modalWidget);
    EXPECT_EQ(nullptr, manager->tutorialWidget);
    Began(10, 10);
    Frame();
    EXPECT_EQ((CallLog{"mouseEnter:1", "press:1"}), log);
}

TEST_F(RemovalTest, ManagerDeletesTheWholeTreeWithIt) {
    RecordingWidget* a = AddRecorder("a", 0, 0, 10, 10);
    AddRecorder("a1", 0, 0, 10, 10, a);
    AddRecorder("b", 0, 0, 10, 10);
    manager->SetFocus(a);
    delete manager;
    // TearDown deletes the manager too. With the pointer null that delete does nothing.
    manager = nullptr;
    keoWidgetManager = nullptr;
    // Siblings go from first to last, and a widget's children go before the widget.
    EXPECT_EQ((CallLog{"deleted:a1", "deleted:a", "deleted:b"}), log);
}

}  // namespace
