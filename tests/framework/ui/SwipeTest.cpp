/*
 * Checks how a touch turns into drag and swipe calls on a widget's mouse move listener. Events are
 * queued, a frame routes them to the board, and GestureRecorder turns the calls it gets into
 * strings that the tests compare. The virtual clock moves only when a test advances it, so the
 * durations in those strings are exact. The table covers the distances that separate a swipe from
 * the end of a drag, and the single tests cover the reported points, times, cancelling and
 * disabling.
 */
#include "UiTestSupport.h"

namespace {

std::string Point(const TKEOPoint<int>& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

class GestureRecorder : public KEOMouseMoveListener {
public:
    explicit GestureRecorder(CallLog* l) : log(l) {}
    // Logs the type as its number: in the cases below 0 is right, 1 left, 2 down and 3 up. The
    // time runs from the landing to the lift.
    void MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) override {
        log->push_back("swipe:" + std::to_string(type) + " " + Point(start) + "->" + Point(end) + " " +
                       std::to_string(ms));
    }
    // Logs the landing point, then the step from the previous point to the current one. The time
    // counts from the landing, not from the previous step.
    void MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> last, TKEOPoint<int> current, unsigned ms) override {
        log->push_back("drag " + Point(start) + " " + Point(last) + "->" + Point(current) + " " + std::to_string(ms));
    }
    void MouseDragEnded(TKEOPoint<int>& start, TKEOPoint<int> end, unsigned ms) override {
        log->push_back("dragEnded " + Point(start) + "->" + Point(end) + " " + std::to_string(ms));
    }
    CallLog* log;
};

class SwipeFixture : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The board covers the whole 480 by 320 area, so the touches of these tests land on it.
        // The listener is a member of the fixture and outlives the tree, which TearDown deletes.
        board = AddRecorder("board", 0, 0, 480, 320);
        board->SetMouseMoveListener(&gestures);
    }
    // A touch from (200, 150) to (200 + dx, 150 + dy), one frame per event, 100 ms apart.
    void Stroke(int dx, int dy, bool moved) {
        Began(200, 150);
        Frame();
        // The optional move goes half way and adds 100 ms, so a stroke lasts 200 ms with it and
        // 100 ms without. It is what turns a short stroke into a drag.
        if (moved) {
            KEOTimerAdvanceVirtualClock(100);
            Moved(200 + dx / 2, 150 + dy / 2);
            Frame();
        }
        KEOTimerAdvanceVirtualClock(100);
        Ended(200 + dx, 150 + dy);
        Frame();
    }

    GestureRecorder gestures{&log};
    RecordingWidget* board = nullptr;
};

struct SwipeCase {
    const char* name;
    int dx;
    // Screen distances: a negative value goes up.
    int dy;
    bool moved;
    std::string expected;  // the last call of the stroke; empty for none
};

void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

class SwipeThresholdTest : public SwipeFixture, public testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeThresholdTest, EndOfTouchIsClassifiedByItsDistances) {
    const SwipeCase& c = GetParam();
    Stroke(c.dx, c.dy, c.moved);
    std::string last;
    // A last entry that starts with "drag " means the lift itself reported nothing. "dragEnded"
    // does not match, because of the space in the prefix.
    if (!log.empty() && log.back().rfind("drag ", 0) != 0) last = log.back();
    EXPECT_EQ(c.expected, last);
    EXPECT_FALSE(manager->IsDragging());
}

// Horizontal is tested first; 51 pixels make a swipe, more than 149 across spoil it.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, SwipeThresholdTest,
    testing::Values(SwipeCase{"left_60_down_100", -60, 100, false, "swipe:1 200,150->140,250 100"},
                    SwipeCase{"left_60_down_150_is_down", -60, 150, false, "swipe:2 200,150->140,300 100"},
                    SwipeCase{"right_51", 51, 0, false, "swipe:0 200,150->251,150 100"},
                    SwipeCase{"right_51_across_149", 51, 149, false, "swipe:0 200,150->251,299 100"},
                    SwipeCase{"up_51", 0, -51, false, "swipe:3 200,150->200,99 100"},
                    SwipeCase{"left_50_moved_ends_drag", -50, 0, true, "dragEnded 200,150->150,150 200"},
                    SwipeCase{"left_50_unmoved_is_nothing", -50, 0, false, ""},
                    SwipeCase{"both_150_moved_ends_drag", 150, 150, true, "dragEnded 200,150->350,300 200"},
                    SwipeCase{"swipe_after_moves", -120, 0, true, "swipe:1 200,150->80,150 200"}),
    [](const testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

class SwipeTest : public SwipeFixture {};

TEST_F(SwipeTest, DragReportsStartPreviousAndCurrentPoints) {
    Began(10, 10);
    Frame();
    KEOTimerAdvanceVirtualClock(16);
    Moved(12, 11);
    Frame();
    KEOTimerAdvanceVirtualClock(16);
    // The move and the lift share a frame and a point, yet give two calls, both at 32 ms after the
    // landing.
    Moved(15, 13);
    Ended(15, 13);
    Frame();
    EXPECT_EQ((CallLog{"drag 10,10 10,10->12,11 16", "drag 10,10 12,11->15,13 32", "dragEnded 10,10->15,13 32"}), log);
}

TEST_F(SwipeTest, CancelledTouchEndsDragAtLastPointAndLeavesDraggingSet) {
    Began(10, 10);
    Moved(20, 10);
    Cancelled(20, 10);
    Frame();
    EXPECT_EQ("dragEnded 10,10->20,10 0", log.back());
    EXPECT_TRUE(manager->IsDragging());

    // The next tap never moves, yet the flag left by the cancel makes it end a drag.
    log.clear();
    Began(30, 30);
    Ended(30, 30);
    Frame();
    EXPECT_EQ((CallLog{"dragEnded 30,30->30,30 0"}), log);
}

// A touch that waited in the queue through a long frame still counts from the moment it happened:
// the platform stamps every touch, and the swipe lasts from the landing to the lift.
TEST_F(SwipeTest, ATimeStampedTouchCountsFromItsOwnMomentNotFromItsFrame) {
    // Queues a touch that carries its own time. The timestamp is in seconds while the timer gives
    // milliseconds, hence the division.
    auto stamped = [&](int type, double px, double py) {
        KEOInputEvent* e = new KEOInputEvent();
        e->type = type;
        e->timestamp = KEOTimerGetMillis() / 1000.0;
        e->x = px;
        e->y = py;
        keoInput->AddInputEvent(e);
    };
    KEOTimerAdvanceVirtualClock(5000);
    stamped(KEO_INPUT_TOUCH_BEGAN, 200, 100);
    // The frame that handles the landing comes 150 ms late.
    KEOTimerAdvanceVirtualClock(150);
    Frame();
    KEOTimerAdvanceVirtualClock(450);
    stamped(KEO_INPUT_TOUCH_MOVED, 200, 150);
    Frame();
    KEOTimerAdvanceVirtualClock(450);
    stamped(KEO_INPUT_TOUCH_ENDED, 200, 260);
    Frame();
    // The touch lands at 0, is handled at 150, moves at 600 and lifts at 1050. Counting from the
    // frame that handled the landing would give 450 and 900 instead.
    EXPECT_EQ((CallLog{"drag 200,100 200,100->200,150 600", "swipe:2 200,100->200,260 1050"}), log);
}

TEST_F(SwipeTest, DisabledWidgetGetsNoGestures) {
    board->SetDisabled(true);
    // The same stroke gives a swipe to the left in the table above; here not even the drag in the
    // middle may be reported.
    Stroke(-120, 0, true);
    EXPECT_TRUE(log.empty());
}

}  // namespace
