#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTimelineFixture.h"
#include "core/KEOMemory.h"
#include "rules/Pad.h"
#include "scene/SpriteBase.h"
#include "board/events/UIEventBabyToBarn.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventFlyingText.h"
#include "board/events/UIEventHearts.h"

namespace {

class NoticeEventTest : public EventTimelineFixture {};

// Without the banner art the box is 0 wide, so it stands at x 240 and leaves to 480.
TEST_F(NoticeEventTest, TheBannerWaitsFliesInStandsAndFliesOut) {
    const struct {
        unsigned at;
        int phase;
        int x;
        std::vector<std::string> sounds;
    } timeline[] = {
        {0, UIEventFlyingText::PHASE_WAITING, -350, {"SFX_29_Menu_Up"}},
        {1490, UIEventFlyingText::PHASE_WAITING, -350, {"SFX_29_Menu_Up"}},
        {1625, UIEventFlyingText::PHASE_IN, -55, {"SFX_29_Menu_Up"}},
        {1750, UIEventFlyingText::PHASE_STANDING, 240, {"SFX_29_Menu_Up"}},
        {3400, UIEventFlyingText::PHASE_STANDING, 240, {"SFX_29_Menu_Up"}},
        {3600, UIEventFlyingText::PHASE_OUT, 360, {"SFX_29_Menu_Up", "SFX_28_Menu_Down"}},
        {3700, UIEventFlyingText::PHASE_OUT, 480, {"SFX_29_Menu_Up", "SFX_28_Menu_Down"}},
    };
    auto* banner = KEONEW UIEventFlyingText("Round 2", 1500);
    const int id = Start(banner);
    for (const auto& step : timeline) {
        RunTo(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(step.phase, banner->GetPhase());
        EXPECT_EQ(step.x, banner->GetBoxPosition().x);
        EXPECT_EQ(step.sounds, sounds());
    }
    RunTo(3990);
    EXPECT_NE(nullptr, manager.GetEvent(id));
    RunTo(4000);
    EXPECT_EQ(nullptr, manager.GetEvent(id)) << "2500 ms after the show time";
}

TEST_F(NoticeEventTest, ABannerWithoutDelayFliesInAtOnce) {
    auto* banner = KEONEW UIEventFlyingText("Game over", 0);
    EXPECT_EQ(UIEventFlyingText::PHASE_IN, banner->GetPhase());
    Start(banner);
    RunTo(125);
    EXPECT_EQ(-55, banner->GetBoxPosition().x);
}

// The box's time runs from its making: added with a delay of 1000 ms, a box of 3000 ms shows for
// the 2000 ms that are left.
TEST_F(NoticeEventTest, ADelayedInfoBoxLosesItsDelayFromItsTime) {
    const unsigned start = Elapsed();
    const int id = manager.AddEvent(KEONEW UIEventDisplayText("Choose a target", TKEOPoint<int>(70, 5), 3000), 1000);
    RunTo(start + 1100);
    EXPECT_NE(nullptr, manager.GetEvent(id));
    RunTo(start + 2990);
    EXPECT_NE(nullptr, manager.GetEvent(id));
    RunTo(start + 3000 + FRAME_MS);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
}

TEST_F(NoticeEventTest, InfoBoxesEndAfterTheirTimeOrWhenKilled) {
    const struct {
        int duration;
        bool holdsTheMatch;
        unsigned aliveAt;
        unsigned goneAt;
    } cases[] = {{3000, true, 2990, 3000}, {UIEventDisplayText::UNTIL_KILLED, false, 60000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        const unsigned start = Elapsed();
        const int id = Start(KEONEW UIEventDisplayText("Choose a target", TKEOPoint<int>(70, 5), c.duration));
        EXPECT_EQ(c.holdsTheMatch, manager.IsUIEventActive());
        RunTo(start + c.aliveAt);
        EXPECT_NE(nullptr, manager.GetEvent(id));
        if (c.goneAt) {
            RunTo(start + c.goneAt);
            EXPECT_EQ(nullptr, manager.GetEvent(id));
        } else {
            EXPECT_TRUE(manager.KillEvent(id));
            RunTo(Elapsed() + FRAME_MS);
            EXPECT_EQ(nullptr, manager.GetEvent(id));
        }
    }
}

// The hearts rise from construction on, so their time runs while a delay keeps the event
// waiting; from the barn they rise at its corner.
TEST_F(NoticeEventTest, HeartsRiseFromTheBarnAndEndOnTimeEvenWhenDelayed) {
    const struct {
        int delay;
        unsigned goneAt;
    } cases[] = {{0, 1260}, {2000, 2020}};  // a waiting event joins a frame after it is due, runs the next
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        const unsigned start = Elapsed();
        auto* hearts = KEONEW UIEventHearts(nullptr, -1, 0, Sprites());
        EXPECT_EQ(UIEventHearts::BARN_PLACE, hearts->GetOrigin());
        EXPECT_EQ(4u, SpriteCount());
        SpriteBase* first = hearts->GetHeart(0);
        const int id = manager.AddEvent(hearts, c.delay);
        RunTo(start + 800);
        EXPECT_NEAR(55, first->GetPosX(), 1.0);
        EXPECT_NEAR(230, first->GetPosY(), 1.0);
        RunTo(start + c.goneAt - FRAME_MS);
        EXPECT_NE(nullptr, manager.GetEvent(id));
        RunTo(start + c.goneAt);
        EXPECT_EQ(nullptr, manager.GetEvent(id));
        RunTo(Elapsed() + FRAME_MS);
        EXPECT_EQ(0u, SpriteCount());
    }
}

// Made without sprites, the effects that show from their making on take the sprites of the
// manager as they join it, delayed or not, and until then show nothing; the banner is announced
// as it joins, not before.
TEST_F(NoticeEventTest, EffectsMadeWithoutSpritesOrSoundShowAsTheyJoinTheirManager) {
    Pad young;
    young.type = PAD_TYPE_ANIMAL;
    young.animalType = ANIMAL_TYPE_PANDA;
    young.animalChild = true;
    auto* hearts = KEONEW UIEventHearts(nullptr, -1, 0);
    auto* baby = KEONEW UIEventBabyToBarn(nullptr, 0, young);
    auto* banner = KEONEW UIEventFlyingText("Round 2", 1500);
    EXPECT_EQ(0u, SpriteCount());
    EXPECT_EQ(nullptr, hearts->GetHeart(0));
    EXPECT_EQ(nullptr, baby->GetSprite());
    EXPECT_TRUE(sounds().empty());
    manager.AddEvent(hearts, 1000);
    EXPECT_EQ(static_cast<size_t>(UIEventHearts::HEARTS), SpriteCount());
    manager.AddEvent(baby, 1500);
    EXPECT_EQ(static_cast<size_t>(UIEventHearts::HEARTS + 1), SpriteCount());
    ASSERT_NE(nullptr, baby->GetSprite());
    EXPECT_EQ(hearts->GetHeart(0), Sprites()->GetUpdateList().front()) << "in the order they joined";
    manager.AddEvent(banner);
    EXPECT_EQ(std::vector<std::string>{"SFX_29_Menu_Up"}, sounds());
}

TEST_F(NoticeEventTest, AYoungAnimalSpinsWhileWaitingThenFliesToTheBarn) {
    Pad young;
    young.type = PAD_TYPE_ANIMAL;
    young.animalType = ANIMAL_TYPE_PANDA;
    young.animalChild = true;
    auto* baby = KEONEW UIEventBabyToBarn(nullptr, 0, young, Sprites());
    SpriteBase* sprite = baby->GetSprite();
    ASSERT_NE(nullptr, sprite);
    const int id = manager.AddEvent(baby, 1500);
    const struct {
        unsigned at;
        unsigned short angle;
        double x;
        double y;
    } timeline[] = {{300, 0, 50, 230}, {750, 360, 50, 230}, {1200, 0, 50, 230}, {2600, 0, 50, 230}};
    for (const auto& step : timeline) {
        RunTo(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_NEAR(step.angle, sprite->GetAngle() % 720, 5);
        EXPECT_NEAR(step.x, sprite->GetPosX(), 1.0);
        EXPECT_NEAR(step.y, sprite->GetPosY(), 1.0);
    }
    // It starts two frames after its delay (joins, then runs) and lives 1500 ms from there.
    RunTo(3020);
    EXPECT_NE(nullptr, manager.GetEvent(id));
    RunTo(3030);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
}

}  // namespace
