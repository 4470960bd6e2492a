/*
 * Drives the shared particle engine on a virtual clock and checks its pool, ageing, shrinking and
 * movement. The engine is a singleton that outlives each test, so the fixture calls init both
 * before and after. Tests add particles, then move the clock and run one update in a single step,
 * and read the result from the slots, the pool and the active count.
 */
#include <gtest/gtest.h>

#include "GameClockFixture.h"
#include "core/KEOTimer.h"
#include "scene/ParticleEngine.h"

namespace {

class ParticleEngineTest : public GameClockFixture {
protected:
    void SetUp() override {
        GameClockFixture::SetUp();
        engine = ParticleEngine::getInstance();
        engine->init();
    }
    void TearDown() override {
        engine->init();
        GameClockFixture::TearDown();
    }
    bool AddStill(float lifetime, bool shrink = false) {
        return engine->addStaticParticle(nullptr, KEOVector2D(10, 20), lifetime, shrink);
    }
    // The clock moves first, because the update judges ages by it. A step of 0 runs an update
    // without any time passing.
    void Advance(unsigned ms) {
        KEOTimerAdvanceVirtualClock(ms);
        engine->update();
    }
    ParticleEngine* engine = nullptr;
};

// Still and moving particles share one pool, so both kinds are refused once it is full. The 100 ms
// step stays below the lifetime of 500, so nothing expires in between.
TEST_F(ParticleEngineTest, AFullPoolDropsNewParticlesAndKeepsTheActiveOnes) {
    for (int i = 0; i < ParticleEngine::POOL_SIZE; ++i) ASSERT_TRUE(AddStill(500)) << i;
    EXPECT_FALSE(AddStill(500));
    EXPECT_FALSE(engine->addSingleParticle(KEOVector2D(), KEOVector2D(1, 0), 500, false));
    EXPECT_EQ(ParticleEngine::POOL_SIZE, engine->GetActiveCount());
    Advance(100);
    EXPECT_EQ(ParticleEngine::POOL_SIZE, engine->GetActiveCount());
}

TEST_F(ParticleEngineTest, AParticleLivesThroughItsLifetimeAndExpiresAtTheNextUpdate) {
    ASSERT_TRUE(AddStill(100));
    Advance(100);
    EXPECT_EQ(1, engine->GetActiveCount()) << "an age equal to the lifetime is still alive";
    Advance(1);
    EXPECT_EQ(0, engine->GetActiveCount());
    EXPECT_FALSE(engine->GetPoolParticle(0)->active());
}

TEST_F(ParticleEngineTest, AShrinkingParticleGoesFromFullSizeToATenth) {
    // The scale falls evenly by 0.9 over the lifetime: at 250 of 500 ms it is 1 - 0.9 * 0.5 =
    // 0.55.
    const struct {
        unsigned at;
        float scale;
    } timeline[] = {{0, 1.0f}, {250, 0.55f}, {500, 0.1f}};
    ASSERT_TRUE(AddStill(500, true));
    Particle* p = engine->GetSlot(0);
    ASSERT_NE(nullptr, p);
    unsigned now = 0;
    for (const auto& step : timeline) {
        Advance(step.at - now);
        now = step.at;
        EXPECT_NEAR(step.scale, p->GetScale(), 0.01f) << "at " << step.at << " ms";
    }
}

// At 60 ms the two particles of 50 ms are gone and the one in slot 1 lives on. The next one added
// must take slot 0 and leave slot 2 empty.
TEST_F(ParticleEngineTest, FreedSlotsAndParticlesAreReusedLowestFirst) {
    ASSERT_TRUE(AddStill(50));
    ASSERT_TRUE(AddStill(500));
    ASSERT_TRUE(AddStill(50));
    Advance(60);
    EXPECT_EQ(nullptr, engine->GetSlot(0));
    EXPECT_EQ(nullptr, engine->GetSlot(2));
    ASSERT_TRUE(AddStill(500));
    EXPECT_EQ(engine->GetPoolParticle(0), engine->GetSlot(0));
    EXPECT_EQ(nullptr, engine->GetSlot(2));
    EXPECT_EQ(2, engine->GetActiveCount());
}

// Velocity is in units per millisecond: 0.5 * 200 = 100 and -0.25 * 200 = -50, added up over two
// updates.
TEST_F(ParticleEngineTest, MovingParticlesTravelByTheirVelocity) {
    ASSERT_TRUE(engine->addSingleParticle(KEOVector2D(0, 0), KEOVector2D(0.5f, -0.25f), 1000, false));
    Advance(100);
    Advance(100);
    EXPECT_FLOAT_EQ(100.0f, engine->GetSlot(0)->GetPosition().x);
    EXPECT_FLOAT_EQ(-50.0f, engine->GetSlot(0)->GetPosition().y);
}

// After days of uptime the millisecond clock is far beyond what a float holds exactly, and it
// wraps after 49.7 days; ages must still count whole milliseconds.
TEST_F(ParticleEngineTest, AgesStayExactAfterLongUptimeAndAcrossTheClockWrap) {
    // At one day neighbouring floats are 8 ms apart, at thirty days 256 ms. The last clock wraps
    // to 0 after 16 ms and reads 34 at an age of 50, which only unsigned subtraction gets right.
    const struct {
        const char* name;
        unsigned clockStart;
    } cases[] = {{"one day", 86400000u}, {"thirty days", 2592000000u}, {"just before the wrap", 0xFFFFFFF0u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KEOTimerUseVirtualClock(true, c.clockStart);
        engine->init();
        ASSERT_TRUE(AddStill(100, true));
        Advance(50);
        EXPECT_NEAR(0.55f, engine->GetSlot(0)->GetScale(), 0.01f);
        Advance(50);
        EXPECT_EQ(1, engine->GetActiveCount());
        Advance(1);
        EXPECT_EQ(0, engine->GetActiveCount()) << "the particle expires on time";
    }
}

}  // namespace
