/*
 * Checks the timed slide that DoMove starts: where the widget stands at given moments and when it
 * stops moving. Time comes from a virtual clock that the tests advance by hand. The position
 * changes when Update runs, so each check first advances the clock and then calls Update, or Frame
 * for a widget in the tree. The table covers delay, bow, rounding and zero duration; the single
 * cases cover a paused clock and a slide driven by the manager.
 */
#include "UiTestSupport.h"

namespace {

struct SlideSample {
    unsigned elapsedMs;  // since DoMove was called
    int x;
    int y;
    bool moving;
};

struct SlideCase {
    const char* name;
    TKEOPoint<float> from;
    TKEOPoint<float> to;
    unsigned duration;
    unsigned delay;
    // The bow is subtracted from the straight path, in full at half time and not at all at the
    // ends: with amplitudeY 20, y goes from 100 to 80 and back to 100.
    short amplitudeX;
    short amplitudeY;
    std::vector<SlideSample> samples;
};

void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.name; }

class WidgetSlideTest : public UiTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(WidgetSlideTest, PositionFollowsTheWidgetClock) {
    const SlideCase& c = GetParam();
    KEOWidget widget(0);
    // A start away from every `from` in the table, so that a delayed slide that jumped too early
    // would be noticed.
    widget.Move(7, 9);
    widget.DoMove(c.from, c.to, c.duration, c.delay, c.amplitudeX, c.amplitudeY);
    EXPECT_TRUE(widget.IsMoving());
    unsigned elapsed = 0;
    for (const SlideSample& s : c.samples) {
        // Samples count from the start while the clock takes steps: 0, 500, 1000, 1001 become 0,
        // 500, 500, 1. They must be in ascending order, as an unsigned difference would wrap.
        KEOTimerAdvanceVirtualClock(s.elapsedMs - elapsed);
        elapsed = s.elapsedMs;
        widget.Update();
        EXPECT_EQ(s.x, widget.x) << c.name << " at " << s.elapsedMs << " ms";
        EXPECT_EQ(s.y, widget.y) << c.name << " at " << s.elapsedMs << " ms";
        // A slide with a duration still counts as moving at its exact end and stops after it: true
        // at 1000 ms, false at 1001.
        EXPECT_EQ(s.moving, widget.IsMoving()) << c.name << " at " << s.elapsedMs << " ms";
    }
}

// The distance travelled is truncated, not the position. Going backwards, a third of the way is
// 33.3 and 16.7, cut to 33 and 16, which gives 100 - 33 = 67 and 50 - 16 = 34.
INSTANTIATE_TEST_SUITE_P(
    Slides, WidgetSlideTest,
    testing::Values(SlideCase{"straight",
                              {0, 0},
                              {100, 0},
                              1000,
                              0,
                              0,
                              0,
                              {{0, 0, 0, true}, {500, 50, 0, true}, {1000, 100, 0, true}, {1001, 100, 0, false}}},
                    // The widget stays where it stood until the delay has passed; it does not jump to `from`.
                    SlideCase{"delayed",
                              {0, 0},
                              {100, 0},
                              1000,
                              300,
                              0,
                              0,
                              {{0, 7, 9, true}, {299, 7, 9, true}, {300, 0, 0, true}, {800, 50, 0, true}}},
                    // Whole-pixel steps, truncated toward zero, in both directions.
                    SlideCase{"backwards", {100, 50}, {0, 0}, 300, 0, 0, 0, {{100, 67, 34, true}, {301, 0, 0, false}}},
                    SlideCase{"bowed up",
                              {0, 100},
                              {100, 100},
                              1000,
                              0,
                              0,
                              20,
                              {{0, 0, 100, true}, {500, 50, 80, true}, {1000, 100, 100, true}}},
                    SlideCase{"bowed left", {50, 0}, {50, 100}, 1000, 0, 10, 0, {{500, 40, 50, true}}},
                    SlideCase{"zero duration", {0, 0}, {30, 40}, 0, 0, 0, 0, {{0, 30, 40, false}}},
                    SlideCase{"fractional target", {0, 0}, {10.9f, -3.7f}, 100, 0, 0, 0, {{150, 10, -3, false}}}),
    [](const testing::TestParamInfo<SlideCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // GoogleTest does not accept spaces in test names.
            if (ch == ' ') ch = '_';
        }
        return name;
    });

class WidgetClockTest : public UiTest {};

TEST_F(WidgetClockTest, SlideStandsStillWhileItsClockIsPaused) {
    KEOWidget widget(0);
    widget.DoMove({0, 0}, {100, 0}, 1000, 0, 0, 0);
    KEOTimerAdvanceVirtualClock(250);
    widget.Update();
    EXPECT_EQ(25, widget.x);

    clock->Pause();
    // These 500 ms pass while the widget's clock is paused, so they must not count towards the
    // slide.
    KEOTimerAdvanceVirtualClock(500);
    widget.Update();
    EXPECT_EQ(25, widget.x);

    clock->Resume();
    KEOTimerAdvanceVirtualClock(250);
    widget.Update();
    // 250 ms before the pause and 250 after it make half of the 1000 ms.
    EXPECT_EQ(50, widget.x);
}

TEST_F(WidgetClockTest, TreeUpdateSlidesChildrenEachFrame) {
    KEOWidget* panel = new KEOWidget(0);
    manager->AddWidget(panel);
    panel->DoMove({0, 320}, {0, 0}, 400, 0, 0, 0);
    // 30 frames of 16 ms make 480 ms. The 25th lands exactly on 400, where the slide still counts
    // as moving, so more are needed.
    for (int frame = 0; frame < 30; ++frame) {
        KEOTimerAdvanceVirtualClock(16);
        Frame();
    }
    EXPECT_EQ(0, panel->y);
    EXPECT_FALSE(panel->IsMoving());
}

}  // namespace
