#include <gtest/gtest.h>

#include "GameClockFixture.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "board/events/UIEventBubble.h"
#include "board/events/UIEventEndOfTurn.h"
#include "scene/UIEventManager.h"
#include "scene/AbsentHost.h"

namespace {

int gEnded = 0;
void CountEnded(unsigned) { ++gEnded; }

class BoardEventTest : public GameClockFixture {
protected:
    void SetUp() override {
        GameClockFixture::SetUp();
        gEnded = 0;
    }

    AbsentHost host;
};

// The pauses of the match end once more than their time has passed since they were made, the
// bubbles after one cycle counted from their first update; the thinking bubble repeats until it is
// cancelled and never counts.
TEST_F(BoardEventTest, PacingEventsEndAfterTheirTimeAndOnlyCountedOnesHoldTheMatch) {
    struct Case {
        const char* name;
        unsigned lastHeld;  // the last time, from the start, at which the event still runs
        int bubbleType;     // -1 for a plain pause
    };
    const Case cases[] = {
        {"new-round pause", 4500, -1},
        {"game-over pause", 8000, -1},
        {"placement pause", 1000, -1},
        {"draw bubble", UIEventBubble::SHOW_MS - 1, 1},
        {"truck bubble", UIEventBubble::SHOW_MS - 1, 2},
    };
    GameData data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gEnded = 0;
        UIEventManager manager(host);
        QUIEvent* e = c.bubbleType < 0 ? static_cast<QUIEvent*>(KEONEW UIEventEndOfTurn(static_cast<int>(c.lastHeld)))
                                       : KEONEW UIEventBubble(c.bubbleType, &data);
        e->SetEventEndedCallback(CountEnded);
        manager.AddEvent(e);
        const unsigned start = Elapsed();
        manager.UpdateUIEvents();
        At(start + c.lastHeld);
        manager.UpdateUIEvents();
        EXPECT_EQ(0, gEnded);
        EXPECT_TRUE(manager.IsUIEventActive());
        At(start + c.lastHeld + 1);
        manager.UpdateUIEvents();
        EXPECT_EQ(1, gEnded);
        EXPECT_FALSE(manager.IsUIEventActive());
        EXPECT_EQ(0u, manager.GetActiveCount());
    }
}

TEST_F(BoardEventTest, TheThinkingBubbleRepeatsUntilCancelledAndNeverHoldsTheMatch) {
    GameData data;
    UIEventManager manager(host);
    auto* bubble = KEONEW UIEventBubble(0, &data);
    bubble->SetIgnoreActive(true);
    bubble->SetEventEndedCallback(CountEnded);
    const int id = manager.AddEvent(bubble);
    manager.UpdateUIEvents();
    for (unsigned cycle = 1; cycle <= 3; ++cycle) {
        At(cycle * UIEventBubble::SHOW_MS + 1);
        manager.UpdateUIEvents();
    }
    EXPECT_EQ(0, gEnded);
    EXPECT_FALSE(manager.IsUIEventActive());
    EXPECT_TRUE(manager.CancelEvent(id));
    At(5 * UIEventBubble::SHOW_MS);
    manager.UpdateUIEvents();
    EXPECT_EQ(1, gEnded) << "the running cycle ends, then the bubble";
    EXPECT_EQ(nullptr, manager.GetEvent(id));
}

}  // namespace
