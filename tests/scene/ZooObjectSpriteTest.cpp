/*
 * Tests how a zoo sprite chooses its animations, plays an extra one at random moments and gives
 * its calls. The fixture loads the animations, fixes the random seed and steps the virtual clock
 * to the moment the sprite has scheduled. A subclass collects the sound ids in place of playing
 * them, so tests can compare calls with the animation started at the same moment. Stalls use the
 * same class but have to stay still.
 */
#include "scene/SpriteZooObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameClockFixture.h"
#include "gfx/KEOAnimatedSurface.h"
#include "core/KEORandom.h"
#include "resources/KEOResourceManager.h"

namespace {

// Records the calls instead of playing them.
class ListeningZooObject : public SpriteZooObject {
public:
    std::vector<std::string> calls;

protected:
    void PlayCall(const std::string& soundId) override { calls.push_back(soundId); }
};

class ZooObjectSpriteTest : public GameClockFixture {
protected:
    // With a fixed seed the random choices do not change from run to run, so the counts tested
    // below are repeatable.
    void SetUp() override {
        GameClockFixture::SetUp();
        LoadZooAnimations();
        KEO_RandomSeed(7);
    }

    KEOAnimatedSurface* Animation(const std::string& id) {
        return dynamic_cast<KEOAnimatedSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    }

    // Runs updates every 16 ms up to and including the sprite's next random moment.
    void RunToNextMoment(SpriteZooObject& sprite) {
        // Read once before the loop: the update at that moment schedules the next one, and a loop
        // that asked again would keep chasing it.
        unsigned moment = sprite.GetNextAnimationTime();
        while (KEOTimerGetMillis() < moment) {
            // The last step is shortened to land exactly on the moment: 50 ms are walked as 16,
            // 16, 16 and 2.
            KEOTimerAdvanceVirtualClock(std::min(16u, moment - KEOTimerGetMillis()));
            sprite.Update();
        }
    }
};

// The order matters as well as the content, because index 0 is the idle animation and the extras
// follow it. A grown animal has five entries, a young one two.
TEST_F(ZooObjectSpriteTest, SpeciesAndAgeChooseTheAnimations) {
    SpriteZooObject grown;
    grown.SetAnimalType(ANIMAL_TYPE_ZEBRA, false);
    std::vector<KEOAnimatedSurface*> expected;
    for (const char* id : {"zebra_idle", "zebra_anim1", "zebra_anim2", "zebra_anim3", "zebra_anim4"}) {
        expected.push_back(Animation(id));
    }
    EXPECT_EQ(expected, grown.GetAnimations());

    SpriteZooObject young;
    young.SetAnimalType(ANIMAL_TYPE_ZEBRA, true);
    EXPECT_EQ((std::vector<KEOAnimatedSurface*>{Animation("zebra_child_idle"), Animation("zebra_child_anim1")}),
              young.GetAnimations());

    // A species the catalogue lacks gets null entries; an unknown type gets nothing.
    SpriteZooObject panda;
    panda.SetAnimalType(ANIMAL_TYPE_PANDA, false);
    EXPECT_EQ(5u, panda.GetAnimations().size());
    EXPECT_EQ(nullptr, panda.GetAnimations()[0]);
    for (int type : {0, 9}) {
        SpriteZooObject none;
        none.SetAnimalType(static_cast<ANIMAL_TYPE>(type), false);
        EXPECT_TRUE(none.GetAnimations().empty()) << "type " << type;
    }
}

TEST_F(ZooObjectSpriteTest, IdlesAndSwitchesToARandomExtraAnimationAtItsMoments) {
    // The clock is set before the sprite is made, since the constructor already schedules the
    // first moment, 300 to 500 ms ahead.
    At(0);
    SpriteZooObject zebra;
    EXPECT_GE(zebra.GetNextAnimationTime(), CLOCK_START + 300);
    EXPECT_LE(zebra.GetNextAnimationTime(), CLOCK_START + 500);
    zebra.SetAnimalType(ANIMAL_TYPE_ZEBRA, false);

    zebra.Update();
    EXPECT_EQ(0, zebra.GetCurrentAnimation()) << "a sprite without an animation starts idling";

    std::vector<int> extras;
    // If the four extras are equally likely, a given one stays away for 40 moments with a chance
    // of (3/4)^40, about 1 in 100000.
    for (int moment = 0; moment < 40; ++moment) {
        RunToNextMoment(zebra);
        int extra = zebra.GetCurrentAnimation();
        extras.push_back(extra);
        ASSERT_GE(extra, 1);
        ASSERT_LE(extra, 4);
        // The clock stands exactly on the moment just played, so this difference is the whole
        // waiting time.
        unsigned next = zebra.GetNextAnimationTime() - KEOTimerGetMillis();
        EXPECT_GE(next, 3000u);
        EXPECT_LE(next, 8000u);
        // The extra animation (300 ms) ends long before the next moment: back to idling.
        KEOTimerAdvanceVirtualClock(400);
        zebra.Update();
        EXPECT_EQ(0, zebra.GetCurrentAnimation());
    }
    for (int index = 1; index <= 4; ++index) {
        EXPECT_NE(extras.end(), std::find(extras.begin(), extras.end(), index)) << "index " << index << " never came";
    }
}

TEST_F(ZooObjectSpriteTest, YoungAnimalsAlwaysReplayTheirOneExtraAnimation) {
    ListeningZooObject young;
    young.SetAnimalType(ANIMAL_TYPE_ZEBRA, true);
    // With one chance in three for a call, 30 moments without any are very unlikely, so the list
    // can be expected to hold something.
    for (int moment = 0; moment < 30; ++moment) {
        RunToNextMoment(young);
        EXPECT_EQ(1, young.GetCurrentAnimation());
    }
    ASSERT_FALSE(young.calls.empty());
    for (const std::string& call : young.calls) EXPECT_EQ("SFX_19_Zebra1", call);
}

// Half of the extras have a call and one in three of those is heard, so about 300 / 6 = 50 calls
// are expected. The limits of 25 and 100 leave wide room on both sides.
TEST_F(ZooObjectSpriteTest, CallsBelongToTheStartedAnimationAndComeNowAndThen) {
    ListeningZooObject zebra;
    zebra.SetAnimalType(ANIMAL_TYPE_ZEBRA, false);
    int moments = 300;
    int withCall = 0;
    for (int moment = 0; moment < moments; ++moment) {
        // Forgets the calls of earlier moments, which belong to other animation indices.
        zebra.calls.clear();
        RunToNextMoment(zebra);
        int index = zebra.GetCurrentAnimation();
        if (zebra.calls.empty()) continue;
        ++withCall;
        ASSERT_EQ(1u, zebra.calls.size());
        EXPECT_EQ(SpriteZooObject::GetCallName(ANIMAL_TYPE_ZEBRA, index), zebra.calls[0]);
        EXPECT_TRUE(index == 1 || index == 2) << "animations 3 and 4 have no call";
    }
    // One chance in three, on the half of the moments whose animation has a call.
    EXPECT_GT(withCall, moments / 12);
    EXPECT_LT(withCall, moments / 3);
}

// Animation 1 of the elephant has the sound numbered 2 and animation 2 the one numbered 1; the
// other rows count straight up.
TEST_F(ZooObjectSpriteTest, TheElephantsCallsAreSwappedAgainstTheOthers) {
    const std::pair<ANIMAL_TYPE, std::vector<std::string>> rows[] = {
        {ANIMAL_TYPE_ELEPHANT, {"SFX_10_Elephant2", "SFX_09_Elephant1"}},
        {ANIMAL_TYPE_ZEBRA, {"SFX_19_Zebra1", "SFX_20_Zebra2"}},
        {ANIMAL_TYPE_KANGAROO, {"SFX_21_Kangaroo1", "SFX_22_Kangaroo2"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.second[0], SpriteZooObject::GetCallName(row.first, 1));
        EXPECT_EQ(row.second[1], SpriteZooObject::GetCallName(row.first, 2));
        EXPECT_EQ("", SpriteZooObject::GetCallName(row.first, 3));
    }
}

// The first moment passes with sounds off and must leave the request standing. The next one plays
// the two calls in the order of their sound numbers, not of their animations, and clears the
// request. The exact comparison also rules out a random call on top.
TEST_F(ZooObjectSpriteTest, ACreationCallPlaysBothCallsAtTheFirstVisibleMomentOnlyWithSoundsOn) {
    ListeningZooObject elephant;
    elephant.SetAnimalType(ANIMAL_TYPE_ELEPHANT, false);
    elephant.RaisePlayCreateSfx();

    elephant.SetSoundsEnabled(false);
    RunToNextMoment(elephant);
    EXPECT_TRUE(elephant.calls.empty());
    EXPECT_TRUE(elephant.GetPlayCreateSfx()) << "kept until the zoo is seen";

    elephant.SetSoundsEnabled(true);
    RunToNextMoment(elephant);
    EXPECT_EQ((std::vector<std::string>{"SFX_09_Elephant1", "SFX_10_Elephant2"}), elephant.calls);
    EXPECT_FALSE(elephant.GetPlayCreateSfx());
}

TEST_F(ZooObjectSpriteTest, HiddenSpritesLetTheirMomentsPassSilently) {
    ListeningZooObject zebra;
    zebra.SetAnimalType(ANIMAL_TYPE_ZEBRA, false);
    zebra.RaisePlayCreateSfx();
    // Longer than the test runs: a first moment within 500 ms and two gaps of at most 8000 end by
    // 16500.
    zebra.SetCreateDelay(20000);
    for (int moment = 0; moment < 3; ++moment) {
        // Noted before the run, which replaces it with the following moment.
        unsigned due = zebra.GetNextAnimationTime();
        RunToNextMoment(zebra);
        EXPECT_FALSE(zebra.IsVisible());
        EXPECT_EQ(0, zebra.GetCurrentAnimation());
        EXPECT_GT(zebra.GetNextAnimationTime(), due) << "the next moment is still scheduled";
    }
    EXPECT_TRUE(zebra.calls.empty());
    EXPECT_TRUE(zebra.GetPlayCreateSfx());
}

TEST_F(ZooObjectSpriteTest, StallsShowTheirStillImageAndNeverAnimate) {
    // Kinds 0 and 5 lie just outside the valid range of 1 to 4 and must add no image.
    for (int kind = 0; kind <= 5; ++kind) {
        SpriteZooObject stall;
        stall.SetMarketplaceType(static_cast<MARKETPLACE_TYPE>(kind));
        bool hasImage = kind >= 1 && kind <= 4;
        EXPECT_EQ(hasImage ? 1u : 0u, stall.GetSurfaces().size()) << "kind " << kind;
        EXPECT_EQ(ANIMAL_TYPE_NONE, stall.GetAnimalType());
        RunToNextMoment(stall);
        // More than the longest gap of 8000 ms between two moments, so this update would also
        // start an animation if stalls had any.
        KEOTimerAdvanceVirtualClock(10000);
        stall.Update();
        EXPECT_EQ(-1, stall.GetCurrentAnimation());
    }
}

}  // namespace
