#ifndef GAMECLOCKFIXTURE_H
#define GAMECLOCKFIXTURE_H

#include <gtest/gtest.h>

#include "KEOResourceManager.h"
#include "KEOTimer.h"

// Sprites and events without an application read the monotonic clock, which is virtual here and
// starts well away from 0 (0 means "nothing pending" to several timers).
class GameClockFixture : public testing::Test {
protected:
    static const unsigned CLOCK_START = 100000;

    void SetUp() override { KEOTimerUseVirtualClock(true, CLOCK_START); }
    void TearDown() override {
        KEOResourceManager::DeleteResourceManager();
        KEOTimerUseVirtualClock(false);
    }

    unsigned Elapsed() const { return KEOTimerGetMillis() - CLOCK_START; }
    // Moves the clock to ms after the start.
    void At(unsigned ms) { KEOTimerAdvanceVirtualClock(CLOCK_START + ms - KEOTimerGetMillis()); }
    void LoadZooAnimations() {
        KEOResourceManager::SharedResourceManager()->LoadResources(KEO_TEST_FIXTURES "/zoo_animations.xml");
    }
};

#endif
