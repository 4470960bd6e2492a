/*
 * Tests the timed behaviour of single sprites, then how SpriteManager numbers, sorts, draws and
 * deletes them. Sprites act on the game clock when they are updated, so a test sets the clock to a
 * moment and runs one update. Drawing is observed through the line the graphics print for a null
 * image, which the helpers capture from standard output and look for.
 */
#include "scene/SpriteBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClockFixture.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOGraphics.h"
#include "scene/SpriteManager.h"
#include "scene/SpritePad.h"

namespace {

class SpriteTest : public GameClockFixture {
protected:
    // Runs the sprite's update at ms after the start of the test.
    void UpdateAt(SpriteBase& sprite, unsigned ms) {
        // The clock must be set before the update that reads it. A test leaps straight from one
        // moment to another, so results may depend on the time but not on the number of updates.
        At(ms);
        sprite.Update();
    }
};

// The position and the moving state expected after one update at the given time.
struct PathSample {
    unsigned ms;
    double x;
    double y;
    bool moving;
};

// The duration counts from the call of MoveTo and includes the delay. In the first row 1000 ms
// with a delay of 200 leave 800 for the way, so 600 ms is half time: x is 10 + 50.5, cut to 60,
// and y is 10 - 25.5, cut to -15.
struct PathCase {
    const char* name;
    double fromX, fromY, toX, toY;
    unsigned duration, delay;
    short amplitudeX, amplitudeY;
    std::vector<PathSample> samples;
};

// The amplitude is subtracted as a half sine wave: a quarter of the way along, 40 * sin(45
// degrees) = 28.28 is taken from y. The rows whose duration is not longer than the delay leave no
// time for the way; 100 - 300 in unsigned numbers would wrap to over four thousand million ms, yet
// the sprite must arrive at 300.
TEST_F(SpriteTest, MovesAlongItsPathOnTheGameClock) {
    const PathCase cases[] = {
        {"waits for its delay, then covers half the way at half time, rounded toward the start",
         10,
         10,
         111,
         -41,
         1000,
         200,
         0,
         0,
         {{100, 10, 10, true}, {200, 10, 10, true}, {600, 60, -15, true}, {1001, 111, -41, false}}},
        {"a positive vertical amplitude bows the path upwards and ends exactly on the target",
         0,
         100,
         100,
         100,
         1000,
         0,
         0,
         40,
         {{250, 25, 100 - 28.284271, true}, {500, 50, 60, true}, {1001, 100, 100, false}}},
        {"a sideways amplitude bows the path toward smaller x",
         0,
         0,
         0,
         100,
         1000,
         0,
         20,
         0,
         {{500, -20, 50, true}, {1001, 0, 100, false}}},
        {"a duration equal to the delay jumps once the delay has passed",
         5,
         5,
         80,
         90,
         300,
         300,
         0,
         0,
         {{299, 5, 5, true}, {300, 80, 90, false}}},
        {"a duration shorter than the delay jumps once the delay has passed",
         5,
         5,
         80,
         90,
         100,
         300,
         0,
         0,
         {{200, 5, 5, true}, {299, 5, 5, true}, {300, 80, 90, false}}},
        {"no duration and no delay arrive at the first update", 5, 5, -30, 40, 0, 0, 0, 0, {{0, -30, 40, false}}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns the clock back for each row, as the sample times count from the MoveTo call below.
        At(0);
        SpriteBase sprite;
        sprite.SetPos(c.fromX, c.fromY);
        // MoveTo takes the sprite's present position as its start, so SetPos has to come first.
        sprite.MoveTo(c.toX, c.toY, c.duration, c.delay, c.amplitudeX, c.amplitudeY);
        for (const PathSample& s : c.samples) {
            UpdateAt(sprite, s.ms);
            EXPECT_NEAR(s.x, sprite.GetPosX(), 0.001) << "at " << s.ms << " ms";
            EXPECT_NEAR(s.y, sprite.GetPosY(), 0.001) << "at " << s.ms << " ms";
            EXPECT_EQ(s.moving, sprite.IsMoving()) << "at " << s.ms << " ms";
        }
    }
}

// At 400 ms the delay still runs and the position set by hand holds. At 500 the way begins with
// nothing covered yet, which puts x back to 0, the value it had when MoveTo was called.
TEST_F(SpriteTest, SetPosDuringAMoveIsOverriddenOnceTheDelayHasPassed) {
    SpriteBase sprite;
    sprite.MoveTo(100, 0, 1000, 500, 0, 0);
    sprite.SetPos(30, 30);
    UpdateAt(sprite, 400);
    EXPECT_EQ(30, sprite.GetPosX());
    UpdateAt(sprite, 500);
    EXPECT_EQ(0, sprite.GetPosX()) << "the move starts from where MoveTo found the sprite";
}

// A sprite whose first still image is missing makes the graphics print a line for each draw, so
// the lines show when it is drawn.
class NullImageSprite : public SpriteBase {
public:
    NullImageSprite() { surfaces.push_back(nullptr); }
};

// Gives 1 if the draw reached the null image and 0 if it was skipped. The capture has to be ended
// in either case before another one can start.
int DrawAttempts(SpriteBase& sprite, KEOGraphics& g) {
    testing::internal::CaptureStdout();
    sprite.Draw(&g);
    std::string out = testing::internal::GetCapturedStdout();
    return out.find("null pointer passed in DrawImage()") != std::string::npos ? 1 : 0;
}

// The state depth is compared after a skipped draw and after a real one, so whatever Draw pushes
// on the graphics state it must also pop on both paths.
TEST_F(SpriteTest, CreateDelayHidesAndSkipsDrawingUntilItsTime) {
    KEOGraphics g(nullptr);
    NullImageSprite sprite;
    sprite.SetCreateDelay(300);
    size_t depth = g.GetStateDepth();

    UpdateAt(sprite, 0);
    EXPECT_FALSE(sprite.IsVisible());
    // Only the clock moves here; the sprite is still hidden by the update at 0.
    At(150);
    EXPECT_EQ(0, DrawAttempts(sprite, g));
    EXPECT_EQ(depth, g.GetStateDepth());

    sprite.SetVisible(true);
    UpdateAt(sprite, 299);
    EXPECT_FALSE(sprite.IsVisible()) << "a pending appearance wins over the owner";
    UpdateAt(sprite, 300);
    EXPECT_TRUE(sprite.IsVisible());
    EXPECT_EQ(1, DrawAttempts(sprite, g));
    EXPECT_EQ(depth, g.GetStateDepth());
}

// A delay of 0 sets the request within the call itself, with no update needed. Any other delay
// takes effect at the first update that finds the time reached, here 500 but not 499.
TEST_F(SpriteTest, RemoveRequestIsImmediateForZeroAndTimedOtherwise) {
    SpriteBase now;
    now.SetRemoveRequest(0);
    EXPECT_TRUE(now.IsRemoveRequest());

    SpriteBase later;
    later.SetRemoveRequest(500);
    UpdateAt(later, 499);
    EXPECT_FALSE(later.IsRemoveRequest());
    UpdateAt(later, 500);
    EXPECT_TRUE(later.IsRemoveRequest());

    SpriteBase replaced;
    replaced.SetRemoveRequest(100);
    replaced.SetRemoveRequest(800);
    UpdateAt(replaced, 500);
    EXPECT_FALSE(replaced.IsRemoveRequest()) << "the later call replaces the earlier time";
}

// Unlike in MoveTo, the delay comes on top of the duration: the turn runs from 500 to 1500 ms, so
// 1000 is half time and gives 180 degrees. At 1500 the full angle is still shown, and a later
// update ends the turn.
TEST_F(SpriteTest, AutoRotateWaitsForItsDelayThenTurnsAndEnds) {
    SpriteBase sprite;
    sprite.AutoRotate(0, 360, 1000, 500);
    UpdateAt(sprite, 499);
    EXPECT_EQ(0, sprite.GetAngle());
    UpdateAt(sprite, 1000);
    EXPECT_EQ(180, sprite.GetAngle());
    UpdateAt(sprite, 1500);
    EXPECT_EQ(360, sprite.GetAngle());
    UpdateAt(sprite, 1517);
    EXPECT_EQ(360, sprite.GetAngle());
    EXPECT_FALSE(sprite.IsAutoRotating());
    EXPECT_FALSE(sprite.IsRotated()) << "after the turn the sprite is drawn upright again";
}

// A factor of 1.0 set by hand switches scaling off, while a finished AutoScale leaves it on even
// though it ends at 1.0 as well.
TEST_F(SpriteTest, AutoScaleGrowsToItsTargetAndStaysScaled) {
    SpriteBase sprite;
    sprite.SetScaleFactor(0.8);
    EXPECT_TRUE(sprite.IsScaled());
    sprite.SetScaleFactor(1.0);
    EXPECT_FALSE(sprite.IsScaled());

    sprite.AutoScale(0.0, 1.0, 500, 0);
    EXPECT_DOUBLE_EQ(1.0, sprite.GetScaleFactor()) << "the old factor holds until the next update";
    UpdateAt(sprite, 250);
    EXPECT_NEAR(0.5, sprite.GetScaleFactor(), 1e-6);
    UpdateAt(sprite, 501);
    EXPECT_DOUBLE_EQ(1.0, sprite.GetScaleFactor());
    EXPECT_TRUE(sprite.IsScaled());
}

TEST_F(SpriteTest, PlayAnimationTakesOnlyExistingIndices) {
    LoadZooAnimations();
    SpriteBase none;
    EXPECT_FALSE(none.IsPlayingAnimation());

    // A sprite of the zebra's five animations.
    class ZebraSprite : public SpriteBase {
    public:
        // The order of the ids sets the indices: 0 idles and 1 to 4 are the extras. The animations
        // must be loaded before the sprite is made, because they are looked up here.
        ZebraSprite() {
            for (const char* id : {"zebra_idle", "zebra_anim1", "zebra_anim2", "zebra_anim3", "zebra_anim4"}) {
                animations.push_back(
                    dynamic_cast<KEOAnimatedSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id)));
            }
        }
    } sprite;
    // With five animations the valid indices are 0 to 4. A refused index leaves the current one at
    // -1, which means none.
    sprite.PlayAnimation(5);
    sprite.PlayAnimation(-1);
    EXPECT_EQ(-1, sprite.GetCurrentAnimation());
    EXPECT_FALSE(sprite.IsPlayingAnimation());

    At(0);
    sprite.PlayAnimation(1);  // three frames of 100 ms, not looping
    EXPECT_TRUE(sprite.IsPlayingAnimation());
    UpdateAt(sprite, 150);
    EXPECT_TRUE(sprite.IsPlayingAnimation());
    // The three frames are over at 300 ms.
    UpdateAt(sprite, 400);
    EXPECT_FALSE(sprite.IsPlayingAnimation());
    sprite.PlayAnimation(1);
    EXPECT_TRUE(sprite.IsPlayingAnimation()) << "playing again restarts it";

    sprite.PlayAnimation(0);  // the idle one loops
    UpdateAt(sprite, 5000);
    EXPECT_TRUE(sprite.IsPlayingAnimation());
}

// Sprite managers.

int NullImageDraws(SpriteManager& manager) {
    KEOGraphics g(nullptr);
    testing::internal::CaptureStdout();
    manager.Draw(&g);
    std::string out = testing::internal::GetCapturedStdout();
    int count = 0;
    // Continues one character after each hit, so every printed line counts once. The pads in these
    // tests have no picture, so the count is the number of sprites drawn.
    for (size_t at = out.find("null pointer"); at != std::string::npos; at = out.find("null pointer", at + 1)) ++count;
    return count;
}

TEST_F(SpriteTest, ManagerNumbersSpritesAndRefusesUnknownKinds) {
    SpriteManager manager;
    EXPECT_EQ(0u, manager.AddInstance(ST_ZOO_OBJECT)->GetID());
    EXPECT_EQ(nullptr, manager.AddInstance(5));
    EXPECT_EQ(nullptr, manager.AddInstance(7));
    EXPECT_EQ(1u, manager.AddInstance(ST_TILE)->GetID()) << "refused kinds use up no id";
    manager.RemoveAllInstances();
    EXPECT_TRUE(manager.GetUpdateList().empty());
    EXPECT_TRUE(manager.GetDrawList().empty());
    EXPECT_EQ(2u, manager.AddInstance(ST_BASE)->GetID()) << "the counter is never reset";
}

// These sprites have no manager to own them, so the loop deletes them itself; deleting the null of
// a refused kind does nothing.
TEST_F(SpriteTest, FactoryMakesEachKindOfTheTable) {
    for (unsigned short kind = 0; kind <= 7; ++kind) {
        SpriteBase* sprite = SpriteManager_AddInstance(kind);
        bool expected = kind != 5 && kind != 7;
        EXPECT_EQ(expected, sprite != nullptr) << "kind " << kind;
        delete sprite;
    }
}

// The first two sprites are neighbours in the update list, so a loop that steps on after erasing
// an entry would miss the second one.
TEST_F(SpriteTest, ManagerDeletesEveryRequestedSpriteOnceFromBothLists) {
    SpriteManager manager;
    SpriteBase* a = manager.AddInstance(ST_PAD);
    SpriteBase* b = manager.AddInstance(ST_PAD);
    SpriteBase* c = manager.AddInstance(ST_PAD);
    // Another order in the draw list than in the update list.
    a->SetDrawOrderID(9);
    c->SetDrawOrderID(1);
    manager.UpdateDrawOrder();
    a->SetRemoveRequest(0);
    b->SetRemoveRequest(0);
    // Until the update deletes them they are no longer drawn: their pictures may be gone already.
    EXPECT_EQ(1, NullImageDraws(manager));
    // Frees the first two sprites; from here on only the third pointer may be used.
    manager.Update();
    ASSERT_EQ(1u, manager.GetUpdateList().size());
    ASSERT_EQ(1u, manager.GetDrawList().size());
    EXPECT_EQ(c, manager.GetUpdateList()[0]);
    EXPECT_EQ(c, manager.GetDrawList()[0]);
    // GetInstance searches by sprite id, not by list position: id 2 is still found although it is
    // now the only entry.
    EXPECT_EQ(nullptr, manager.GetInstance(0));
    EXPECT_EQ(c, manager.GetInstance(2));
    EXPECT_EQ(1, NullImageDraws(manager));
}

// The two sprites with draw order 3 come first, the lower sprite id before the higher, and the one
// with 5 is last. Sorting must leave the update list in the order of creation.
TEST_F(SpriteTest, DrawOrderIsDrawOrderIdThenSpriteIdAndSkipsHiddenSprites) {
    SpriteManager manager;
    SpriteBase* first = manager.AddInstance(ST_PAD);
    SpriteBase* second = manager.AddInstance(ST_PAD);
    SpriteBase* third = manager.AddInstance(ST_PAD);
    first->SetDrawOrderID(5);
    second->SetDrawOrderID(3);
    third->SetDrawOrderID(3);
    manager.UpdateDrawOrder();
    EXPECT_EQ((std::vector<SpriteBase*>{second, third, first}), manager.GetDrawList());
    EXPECT_EQ((std::vector<SpriteBase*>{first, second, third}), manager.GetUpdateList());

    SpriteBase* added = manager.AddInstance(ST_PAD);
    EXPECT_EQ(added, manager.GetDrawList().back()) << "new sprites lie on top until the next sort";

    third->SetVisible(false);
    // Four sprites, one of them hidden.
    EXPECT_EQ(3, NullImageDraws(manager));
}

}  // namespace
