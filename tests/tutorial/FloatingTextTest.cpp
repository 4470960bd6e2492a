/*
 * Checks when a floating hint leaves the event manager as the game clock advances, stands still in
 * a pause or runs without limit. The fixture shows a hint, moves the virtual clock and updates the
 * events by hand; the table covers the timed ends, and a separate test kills a hint that has no
 * end.
 */
#include "TutorialFixture.h"

#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"
#include "scene/AbsentHost.h"

namespace {

// The floating hints of the tutorial run on game time, like the text box's show times.
class FloatingTextTest : public TutorialFixture {
protected:
    int Show(int durationMs) {
        return events.AddEvent(new UIEventDisplayText("hint", TKEOPoint<int>(70, 240), durationMs));
    }
    // The clock jumps the whole interval at once and a single update follows, so no update sees
    // the times between.
    void Run(unsigned ms) {
        Advance(ms);
        events.UpdateUIEvents();
    }
    bool IsShowing(int id) { return events.GetEvent(id) != nullptr; }

    // Declared before the event manager, which is built with a reference to it and is destroyed
    // first.
    AbsentHost noHost;
    UIEventManager events{noHost};
};

struct FloatingCase {
    const char* label;
    int durationMs;
    bool pausedMeanwhile;  // the game is paused for the first 10 s of the run
    unsigned runMs;        // game running time after the pause
    bool showing;
    bool holdsMessages;  // counts as a running animation
};

void PrintTo(const FloatingCase& c, std::ostream* os) { *os << c.label; }

// In the third row 12000 ms pass on the virtual clock, but 10000 of them are paused; the hint has
// used 2000 of its 3000 ms and still shows. The kept hint shows after ten minutes, yet does not
// count as a running animation.
const FloatingCase FLOATING_CASES[] = {
    {"before_its_end", 3000, false, 2999, true, true},
    {"at_its_end", 3000, false, 3000, false, false},
    {"a_pause_does_not_count", 3000, true, 2000, true, true},
    {"ends_after_the_pause", 3000, true, 3000, false, false},
    {"kept_until_killed", UIEventDisplayText::KEEP_UNTIL_KILLED, false, 600000, true, false},
};

class FloatingTextCaseTest : public FloatingTextTest, public testing::WithParamInterface<FloatingCase> {};

TEST_P(FloatingTextCaseTest, EndsOnGameTime) {
    const FloatingCase& c = GetParam();
    int id = Show(c.durationMs);
    events.UpdateUIEvents();
    if (c.pausedMeanwhile) {
        host->SetGameState(GAME_STATE_PAUSED);
        Run(10000);
        host->SetGameState(GAME_STATE_GAME);
    }
    Run(c.runMs);
    // A second update at the same clock reading, so the checks hold whether an ended hint is
    // dropped in the update that ends it or in the next.
    events.UpdateUIEvents();
    EXPECT_EQ(c.showing, IsShowing(id));
    EXPECT_EQ(c.holdsMessages, events.IsUIEventActive());
}

INSTANTIATE_TEST_SUITE_P(Durations, FloatingTextCaseTest, testing::ValuesIn(FLOATING_CASES),
                         [](const testing::TestParamInfo<FloatingCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the labels are written that way.
                             return std::string(info.param.label);
                         });

TEST_F(FloatingTextTest, AKeptHintGoesWhenKilled) {
    int id = Show(UIEventDisplayText::KEEP_UNTIL_KILLED);
    events.UpdateUIEvents();
    EXPECT_TRUE(events.KillEvent(id));
    events.UpdateUIEvents();
    EXPECT_FALSE(IsShowing(id));
}

}  // namespace
