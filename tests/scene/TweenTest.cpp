/*
 * Tests Tween, which works out a value from two end values, a start time, a duration and the time
 * it is asked for. Nothing has to be updated, so one constant tween can be asked about several
 * moments. The tests cover the limits of the time span, the raw progress, the rounding of each
 * value type, and a tween read from a game clock that pauses.
 */
#include "scene/Tween.h"

#include <gtest/gtest.h>

#include "GameClockFixture.h"
#include "core/KEOTimer.h"

namespace {

// Above zero, so that tests can ask for times before the start without an unsigned wrap.
const unsigned START = 1000;

// Every row runs from 10 to 30. A tween has started at its start time itself but is finished only
// 1 ms after its end, so the end value is still shown; with no duration it is both at once.
struct TweenCase {
    const char* name;
    Easing easing;
    unsigned duration;
    unsigned now;
    bool started;
    bool finished;
    double value;
};

TEST(TweenTest, GoesFromItsStartToItsEndValueOverItsDuration) {
    const TweenCase cases[] = {
        {"before its start it holds the start value", Easing::LINEAR, 400, START - 1, false, false, 10.0},
        {"at its start it has the start value", Easing::LINEAR, 400, START, true, false, 10.0},
        {"a quarter of the way at a quarter of the time", Easing::LINEAR, 400, START + 100, true, false, 15.0},
        {"the end value at the end, which is still shown", Easing::LINEAR, 400, START + 400, true, false, 30.0},
        {"over a moment after the end, at the end value", Easing::LINEAR, 400, START + 401, true, true, 30.0},
        {"long after the end still the end value", Easing::LINEAR, 400, START + 100000, true, true, 30.0},
        {"without a duration: the start value until its start", Easing::LINEAR, 0, START - 1, false, false, 10.0},
        {"without a duration: the end value and over at its start", Easing::LINEAR, 0, START, true, true, 30.0},
        {"a bow begins at the start value", Easing::BOW, 400, START, true, false, 10.0},
        {"a bow is out at the end value at half time", Easing::BOW, 400, START + 200, true, false, 30.0},
        {"a bow is back at the start value at the end", Easing::BOW, 400, START + 400, true, false, 10.0},
        {"a bow is over after the end", Easing::BOW, 400, START + 401, true, true, 10.0},
    };
    for (const TweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Tween<double> tween(10.0, 30.0, START, c.duration, c.easing);
        EXPECT_EQ(c.started, tween.HasStarted(c.now));
        EXPECT_EQ(c.finished, tween.IsFinished(c.now));
        EXPECT_NEAR(c.value, tween.ValueAt(c.now), 1e-5);
    }
}

// Progress is held at 0 before the start but goes past 1 after the end: 300 of 200 ms is 1.5.
// Without a duration it is 1, with no division by zero.
TEST(TweenTest, TheProgressCountsTheShareOfTheDurationGoneBy) {
    const Tween<float> tween(0.0f, 1.0f, START, 200);
    EXPECT_EQ(0.0, tween.Progress(START - 50));
    EXPECT_EQ(0.25, tween.Progress(START + 50));
    EXPECT_EQ(1.5, tween.Progress(START + 300));
    EXPECT_EQ(1.0, Tween<float>(0.0f, 1.0f, START, 0).Progress(START));
}

TEST(TweenTest, EachKindOfValueStepsInItsOwnUnits) {
    // The end value exactly, although the sum of the start and the way is off by one bit.
    const float from = 0.3f;
    const float to = 0.1f;
    // Checks the premise: if the sum happened to be exact, the next line would prove nothing.
    ASSERT_NE(to, from + (to - from) * 1.0f);
    EXPECT_EQ(to, Tween<float>(from, to, START, 300).ValueAt(START + 300));
    // Whole numbers and points step in whole units, truncated toward the start value.
    EXPECT_EQ(-349 + 194, Tween<int>(-349, 0, START, 250).ValueAt(START + 139));
    // The way is cut, not the sum: -10 * 0.69 = -6.9 becomes -6, giving 474, where cutting 473.1
    // would give 473.
    EXPECT_EQ(480 - 6, Tween<int>(480, 470, START, 100).ValueAt(START + 69));
    // Both coordinates cover 5.5, cut to 5; the fraction of the start point is kept.
    const TKEOPoint<float> path =
        Tween<TKEOPoint<float>>(TKEOPoint<float>(10.5f, 10.0f), TKEOPoint<float>(20.5f, 0.0f), START, 100)
            .ValueAt(START + 55);
    EXPECT_EQ(TKEOPoint<float>(15.5f, 5.0f), path);
    // Doubles keep every bit of the way.
    EXPECT_EQ(1.0 + (0.0 - 1.0) * (1.0 / 3.0), Tween<double>(1.0, 0.0, START, 600).ValueAt(START + 200));
}

class TweenGameClockTest : public GameClockFixture {};

// The game clock counts 100, stays there through the pause of 1000, then reaches 300 and 401. That
// gives 0.25 twice, then 0.75, and the end just after 400.
TEST_F(TweenGameClockTest, APausedGameClockHoldsTheTweenWhereItIs) {
    KEOTimer gameClock;
    gameClock.Start();
    const Tween<float> fade(0.0f, 1.0f, gameClock.GetOverallTime(), 400);
    KEOTimerAdvanceVirtualClock(100);
    EXPECT_FLOAT_EQ(0.25f, fade.ValueAt(gameClock.GetOverallTime()));
    gameClock.Pause();
    KEOTimerAdvanceVirtualClock(1000);
    EXPECT_FLOAT_EQ(0.25f, fade.ValueAt(gameClock.GetOverallTime()));
    EXPECT_FALSE(fade.IsFinished(gameClock.GetOverallTime()));
    gameClock.Resume();
    KEOTimerAdvanceVirtualClock(200);
    EXPECT_FLOAT_EQ(0.75f, fade.ValueAt(gameClock.GetOverallTime()));
    KEOTimerAdvanceVirtualClock(101);
    EXPECT_TRUE(fade.IsFinished(gameClock.GetOverallTime()));
}

}  // namespace
