#ifndef GAMECLOCKFIXTURE_H
#define GAMECLOCKFIXTURE_H

#include <gtest/gtest.h>

#include <tinyxml.h>

#include "gfx/KEOAnimatedSurface.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "core/KEOTimer.h"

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
    // The animations of the fixture catalogue, made directly: without a platform there is no
    // resource factory to read the catalogue with.
    void LoadZooAnimations() {
        TiXmlDocument document;
        ASSERT_TRUE(document.LoadFile(KEO_TEST_FIXTURES "/zoo_animations.xml"));
        for (TiXmlElement* e = document.RootElement()->FirstChildElement("animation"); e;
             e = e->NextSiblingElement("animation")) {
            KEOResourceManager::SharedResourceManager()->AddResource(e->Attribute("id"), KEONEW KEOAnimatedSurface(e));
        }
    }
};

#endif
