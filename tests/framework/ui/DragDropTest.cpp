/*
 * Plays scripted touches through the widget manager and compares the calls that follow with an
 * expected list, in order. The tests share a fixture of three recording widgets, one carrying a
 * draggable object, one refusing drops and one taking them. Widgets, object callbacks and button
 * listeners write to one log, which is what makes their order relative to each other checkable.
 * Table cases follow a drag from start to release, while the single tests cover picture placement,
 * nested carriers, buttons and carriers that vanish in the middle of a drag.
 */
#include "UiTestSupport.h"

#include "ui/KEODragObject.h"

namespace {

struct Step {
    int type;
    int x;
    int y;
};

// Carrier A (0, 0, 40, 40) holds object 7 with a 20 x 21 picture; B (100, 0, 40, 40) refuses
// drops; C (200, 0, 40, 40) takes them.
class DragFixture : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        a = AddRecorder("A", 0, 0, 40, 40);
        b = AddRecorder("B", 100, 0, 40, 40);
        c = AddRecorder("C", 200, 0, 40, 40);
        c->acceptsDrop = true;
        a->SetDragObject(new KEODragObject(7, nullptr));
        // The object only points at the fixture's picture, whose size is needed as long as a drag
        // positions it.
        a->dragObject->surface = &picture;
        // The callbacks log the object's id next to the recorders' own entries, so a case can pin
        // that "dragStarted:A" comes before "start:7".
        a->dragObject->startCallback = [this](unsigned id) { log.push_back("start:" + std::to_string(id)); };
        a->dragObject->endCallback = [this](unsigned id) { log.push_back("end:" + std::to_string(id)); };
    }
    // Gives each step a frame of its own, so one touch is fully handled, hover calls included,
    // before the next is queued. It can be called repeatedly within a test to check the state
    // between steps.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            Queue(s.type, s.x, s.y);
            Frame();
        }
    }

    // The odd height shows the rounding: half of 21 is taken as 10, so a touch at y 10 puts the
    // picture at y 0.
    StubPicture picture{20, 21};
    RecordingWidget* a = nullptr;
    RecordingWidget* b = nullptr;
    RecordingWidget* c = nullptr;
};

const int BEGAN = KEO_INPUT_TOUCH_BEGAN;
const int MOVED = KEO_INPUT_TOUCH_MOVED;
const int ENDED = KEO_INPUT_TOUCH_ENDED;
const int CANCELLED = KEO_INPUT_TOUCH_CANCELLED;

struct DragCase {
    const char* name;
    // Applies to B and C only; the carrier A stays visible and enabled, so the drag can start.
    bool hideAndDisableTargets;
    std::vector<Step> steps;
    CallLog expected;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class DragOrderTest : public DragFixture, public testing::WithParamInterface<DragCase> {};

// Every case ends with a touch that ends, so whatever happened before, the manager must hold no
// dragged widget afterwards.
TEST_P(DragOrderTest, CallsArriveInProtocolOrder) {
    const DragCase& dc = GetParam();
    if (dc.hideAndDisableTargets) {
        for (RecordingWidget* w : {b, c}) {
            w->SetVisible(false);
            w->SetDisabled(true);
        }
    }
    Play(dc.steps);
    EXPECT_EQ(dc.expected, log);
    EXPECT_EQ(nullptr, manager->draggedWidget);
}

// Move entries carry positions local to the target: a touch at (110, 10) over B, which starts at x
// 100, is logged as 10,10. On release the object's end callback comes first, then the drop, then
// leave and cancelled for the widget underneath, whether or not it took the drop. Over empty space
// only "end:7" follows. A release on the carrier without any move has no enter, and so no leave
// either.
INSTANTIATE_TEST_SUITE_P(
    Protocol, DragOrderTest,
    testing::Values(DragCase{"drop_on_target",
                             false,
                             {{BEGAN, 10, 10}, {MOVED, 110, 10}, {MOVED, 120, 10}, {MOVED, 210, 10}, {ENDED, 210, 10}},
                             {"dragStarted:A", "start:7", "enter:B:7", "move:B:7@10,10", "move:B:7@20,10", "leave:B:7",
                              "enter:C:7", "move:C:7@10,10", "end:7", "dropped:C:7", "leave:C:7", "cancelled:C:7"}},
                    DragCase{"drop_on_nothing",
                             false,
                             {{BEGAN, 10, 10}, {MOVED, 210, 10}, {MOVED, 300, 300}, {ENDED, 300, 300}},
                             {"dragStarted:A", "start:7", "enter:C:7", "move:C:7@10,10", "leave:C:7", "end:7"}},
                    DragCase{"refused_drop_still_cancels",
                             false,
                             {{BEGAN, 10, 10}, {MOVED, 110, 10}, {ENDED, 110, 10}},
                             {"dragStarted:A", "start:7", "enter:B:7", "move:B:7@10,10", "end:7", "dropped:B:7",
                              "leave:B:7", "cancelled:B:7"}},
                    // A cancelled touch leaves the drag running until a touch ends.
                    DragCase{"touch_cancel_is_ignored",
                             false,
                             {{BEGAN, 10, 10},
                              {MOVED, 110, 10},
                              {CANCELLED, 110, 10},
                              {BEGAN, 50, 50},
                              {MOVED, 210, 10},
                              {ENDED, 210, 10}},
                             {"dragStarted:A", "start:7", "enter:B:7", "move:B:7@10,10", "leave:B:7", "enter:C:7",
                              "move:C:7@10,10", "end:7", "dropped:C:7", "leave:C:7", "cancelled:C:7"}},
                    DragCase{"release_on_carrier",
                             false,
                             {{BEGAN, 10, 10}, {ENDED, 10, 10}},
                             {"dragStarted:A", "start:7", "end:7", "dropped:A:7", "cancelled:A:7"}},
                    DragCase{"hidden_disabled_targets_take_part",
                             true,
                             {{BEGAN, 10, 10}, {MOVED, 110, 10}, {MOVED, 210, 10}, {ENDED, 210, 10}},
                             {"dragStarted:A", "start:7", "enter:B:7", "move:B:7@10,10", "leave:B:7", "enter:C:7",
                              "move:C:7@10,10", "end:7", "dropped:C:7", "leave:C:7", "cancelled:C:7"}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

class DragDropTest : public DragFixture {};

// The position is the touch minus half the 20 x 21 picture: (110, 60) gives 110 - 10 = 100 and 60
// - 10 = 50.
TEST_F(DragDropTest, PictureIsCentredUnderTheFinger) {
    Play({{BEGAN, 10, 10}});
    EXPECT_EQ(0, a->dragObject->position.x);
    EXPECT_EQ(0, a->dragObject->position.y);
    Play({{MOVED, 110, 60}});
    EXPECT_EQ(100, a->dragObject->position.x);
    EXPECT_EQ(50, a->dragObject->position.y);
}

TEST_F(DragDropTest, PickRectangleReplacesTheWidgetRectangle) {
    a->dragObject->pickRect = new TKEORect<int>(300, 300, 10, 10);
    Play({{BEGAN, 10, 10}});
    EXPECT_EQ(nullptr, manager->draggedWidget);
    // The first touch lay inside A but outside the pick rectangle and started nothing. It has to
    // end before the second begins at (305, 305), which is outside A but inside the rectangle.
    Play({{ENDED, 10, 10}, {BEGAN, 305, 305}});
    EXPECT_EQ(a, manager->draggedWidget);
}

// The release at (105, 5) lies in B and in its child. The child is asked first and refuses, then B
// refuses, and only then is B's callback asked. Both still get their cancelled call, in the same
// order, but no leave, as no move had entered them.
TEST_F(DragDropTest, DeepestFirstAddedWidgetIsAskedFirstAndCallbackBacksUpRefusal) {
    RecordingWidget* inner = AddRecorder("inner", 0, 0, 20, 20, b);
    b->dropCallback = [this](unsigned widgetId, unsigned objectId) {
        log.push_back("callback:" + std::to_string(widgetId) + ":" + std::to_string(objectId));
        return true;
    };
    // This is the 42 in "callback:42:7": the callback is told the widget's id and the object's id.
    b->id = 42;
    Play({{BEGAN, 10, 10}, {ENDED, 105, 5}});
    EXPECT_EQ((CallLog{"dragStarted:A", "start:7", "end:7", "dropped:inner:7", "dropped:B:7", "callback:42:7",
                       "cancelled:inner:7", "cancelled:B:7"}),
              log);
    (void)inner;
}

// The touch at (10, 10) hits both carriers, and both starts are logged, the inner one first. The
// manager ends up holding A, the later of the two.
TEST_F(DragDropTest, OuterOfNestedCarriersBecomesTheDraggedWidget) {
    RecordingWidget* inner = AddRecorder("inner", 5, 5, 20, 20, a);
    inner->SetDragObject(new KEODragObject(8, nullptr));
    inner->dragObject->startCallback = [this](unsigned id) { log.push_back("start:" + std::to_string(id)); };
    Play({{BEGAN, 10, 10}});
    EXPECT_EQ((CallLog{"dragStarted:inner", "start:8", "dragStarted:A", "start:7"}), log);
    EXPECT_EQ(a, manager->draggedWidget);
}

TEST_F(DragDropTest, TouchThatStartsADragOnAButtonDoesNotPressIt) {
    RecordingButtonListener listener(&log);
    KEOWidgetButton* button = AddButton(3, 300, 0, 40, 40, &listener);
    button->SetDragObject(new KEODragObject(9, nullptr));
    Play({{BEGAN, 310, 10}});
    // Object 9 has no callbacks, so the button's listener is the one that could have logged here;
    // an empty log means neither hover nor press reached it.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button, manager->draggedWidget);
}

// The button spans x 300 to 340, so 310 enters it and 400 leaves it. No press is logged, because
// the touch began on A.
TEST_F(DragDropTest, ButtonsLightUpUnderTheDraggedObject) {
    RecordingButtonListener listener(&log);
    AddButton(3, 300, 0, 40, 40, &listener);
    Play({{BEGAN, 10, 10}, {MOVED, 310, 10}, {MOVED, 400, 10}});
    EXPECT_EQ((CallLog{"dragStarted:A", "start:7", "mouseEnter:3", "mouseLeave:3"}), log);
}

// Without a picture there is no size to halve, so the position is the touch itself, (10, 12).
TEST_F(DragDropTest, ObjectWithoutPictureDragsAsAPoint) {
    a->dragObject->surface = nullptr;
    Play({{BEGAN, 10, 12}});
    EXPECT_EQ(a, manager->draggedWidget);
    EXPECT_EQ(10, a->dragObject->position.x);
    EXPECT_EQ(12, a->dragObject->position.y);
}

TEST_F(DragDropTest, DragEndsAtOnceWhenTheCarrierGivesUpItsObjectAsItStarts) {
    class Dropper : public RecordingWidget {
    public:
        using RecordingWidget::RecordingWidget;
        // Runs while the drag is being started, before the object's start callback would be
        // called; that callback must then be skipped, as its object has been given up.
        void ObjectDragStarted() override { SetDragObject(nullptr); }
    };
    Dropper* dropper = new Dropper("dropper", &log);
    dropper->Resize(300, 0, 40, 40);
    manager->AddWidget(dropper);
    bool started = false;
    dropper->SetDragObject(new KEODragObject(9, nullptr));
    dropper->dragObject->startCallback = [&started](unsigned) { started = true; };

    RecordingButtonListener listener(&log);
    AddButton(4, 300, 100, 40, 40, &listener);
    Play({{BEGAN, 310, 10}, {ENDED, 310, 10}, {BEGAN, 310, 110}});
    EXPECT_FALSE(started);
    EXPECT_EQ(nullptr, manager->draggedWidget);
    // The last touch has to reach the button through the tree, which it could not do if the
    // manager still held a drag.
    EXPECT_EQ("press:4", log.back());
}

struct DeletionCase {
    const char* name;
    bool deleteNow;  // RemoveWidget with deletion, else a removal request carried out by the frame
};

void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }

class DraggedWidgetDeletionTest : public DragFixture, public testing::WithParamInterface<DeletionCase> {};

TEST_P(DraggedWidgetDeletionTest, DeletingTheCarrierEndsTheDragAndTellsTheWidgetsUnderIt) {
    // The move puts the object over B first, so that there is an entered target to notify when the
    // carrier goes.
    Play({{BEGAN, 10, 10}, {MOVED, 110, 10}});
    log.clear();
    if (GetParam().deleteNow) {
        manager->RemoveWidget(a, true);
    } else {
        // The request by itself deletes nothing yet; the frame after it carries it out.
        a->SetRemoveRequest(true, false);
        Frame();
    }
    EXPECT_EQ(nullptr, manager->draggedWidget);
    // B hears leave and cancelled after the carrier is gone, and the object's end callback is not
    // called. From here on the fixture's pointer a is dangling in both cases and must not be used.
    EXPECT_EQ((CallLog{"deleted:A", "leave:B:7", "cancelled:B:7"}), log);

    // Later touches go to the tree again.
    log.clear();
    RecordingButtonListener listener(&log);
    AddButton(5, 100, 100, 40, 40, &listener);
    // The move and release over C must log nothing, since no drag is left to enter it or drop on
    // it. The new touch at (110, 110) then hovers and presses the button like any other.
    Play({{MOVED, 210, 10}, {ENDED, 210, 10}, {BEGAN, 110, 110}});
    EXPECT_EQ((CallLog{"mouseEnter:5", "press:5"}), log);
}

INSTANTIATE_TEST_SUITE_P(Ways, DraggedWidgetDeletionTest,
                         testing::Values(DeletionCase{"remove_widget", true}, DeletionCase{"remove_request", false}),
                         [](const testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.name); });

TEST_F(DragDropTest, TargetMayDeleteTheCarrierWhenItTakesTheDrop) {
    class Taker : public RecordingWidget {
    public:
        using RecordingWidget::RecordingWidget;
        // Logs through the base class first, then deletes the carrier while the manager is still
        // in the middle of the drop, and accepts the object.
        bool ObjectDropped(unsigned short objectId) override {
            RecordingWidget::ObjectDropped(objectId);
            manager->RemoveWidget(carrier, true);
            return true;
        }
        // Not owned, and dangling once the drop has been taken.
        KEOWidget* carrier = nullptr;
    };
    Taker* taker = new Taker("taker", &log);
    taker->Resize(300, 0, 40, 40);
    taker->carrier = a;
    manager->AddWidget(taker);
    Play({{BEGAN, 10, 10}, {MOVED, 310, 10}, {ENDED, 310, 10}});
    EXPECT_EQ(nullptr, manager->draggedWidget);
    // "end:7" precedes the drop, so the object's end callback has run before its carrier is
    // deleted. The taker still gets leave and cancelled afterwards.
    EXPECT_EQ((CallLog{"dragStarted:A", "start:7", "enter:taker:7", "move:taker:7@10,10", "end:7", "dropped:taker:7",
                       "deleted:A", "leave:taker:7", "cancelled:taker:7"}),
              log);
}

}  // namespace
