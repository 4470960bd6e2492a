/*
 * Checks when the sound player starts, suppresses, delays and deletes effects, using fake audio
 * and a clock that moves only when a test advances it. The fixture registers two fake effects and
 * creates a player; tests call Play or PlayDelayed, move the clock with Advance and run Update
 * where due starts or deletions are expected. Results are read from the fakes' counters and live
 * lists, the shared start log, captured log text and the player's own counts. Because no real time
 * passes, calls without an Advance between them fall in the same millisecond, which matters for
 * the repeat window.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioFakes.h"
#include "AudioTestSupport.h"
#include "resources/KEOResource.h"
#include "audio/KEOSoundPlayer.h"

namespace {

class SoundPlayerTest : public VirtualClockTest {
protected:
    void SetUp() override {
        VirtualClockTest::SetUp();
        // The start log is shared between tests, so entries of an earlier one must go before order
        // is compared.
        FakeStartLog().clear();
        click = AddEffect("SFX_04_Button_Click");
        baby = AddEffect("SFX_33_Baby");
        player.reset(new KEOSoundPlayer());
    }
    // Reverses SetUp: the player is destroyed while what the base class set up is still in place.
    void TearDown() override {
        player.reset();
        VirtualClockTest::TearDown();
    }

    // The fake is handed to Resources(); the returned pointer is for setting failures and reading
    // counters, and tests do not delete it.
    FakeAudio* AddEffect(const std::string& id) {
        FakeAudio* audio = new FakeAudio(id);
        Resources()->AddResource(id, audio);
        return audio;
    }

    FakeAudio* click = nullptr;
    FakeAudio* baby = nullptr;
    std::unique_ptr<KEOSoundPlayer> player;
};

struct RepeatCase {
    const char* name;
    unsigned interval;
    // Must not decrease, because the test subtracts neighbouring unsigned values.
    std::vector<unsigned> callTimes;  // ms after the first call
    int expectedStarts;
};

// GoogleTest finds this by overload and prints the case name in failures instead of raw bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class SoundPlayerRepeatTest : public SoundPlayerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(SoundPlayerRepeatTest, SuppressesRepeatsWithinTheInterval) {
    const RepeatCase& c = GetParam();
    unsigned elapsed = 0;
    for (unsigned at : c.callTimes) {
        // Times are absolute but Advance takes a step: 0, 200, 501 become steps of 0, 200 and 301.
        Advance(at - elapsed);
        elapsed = at;
        player->Play("SFX_04_Button_Click", c.interval);
    }
    EXPECT_EQ(c.expectedStarts, click->instancesMade);
    // Update is not called here, so each started instance is still held and the playing count
    // equals the starts.
    EXPECT_EQ(static_cast<unsigned>(c.expectedStarts), player->GetPlayingCount());
}

// A start needs more than the interval since the last one. In the third case the starts fall at 0,
// 501 and 1002, while 1000 is only 499 after 501 and is dropped. With interval 0, a second call in
// the same millisecond is dropped too, since 0 is not more than 0.
INSTANTIATE_TEST_SUITE_P(Intervals, SoundPlayerRepeatTest,
                         ::testing::Values(RepeatCase{"SecondCallInsideWindow", 500, {0, 200}, 1},
                                           RepeatCase{"CallJustAfterWindow", 500, {0, 200, 501}, 2},
                                           // The window counts from the last start, not from the last call.
                                           RepeatCase{"WindowRestartsAtNewStart", 500, {0, 200, 501, 1000, 1002}, 3},
                                           RepeatCase{"SameMillisecondWithZero", 0, {0, 0}, 1},
                                           RepeatCase{"NextMillisecondWithZero", 0, {0, 0, 1}, 2}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, StartsAFreshNonLoopingInstanceEachTime) {
    player->Play("SFX_04_Button_Click", 0);
    // Without this step the second call would count as a repeat, even with interval 0.
    Advance(1);
    player->Play("SFX_04_Button_Click", 0);
    ASSERT_EQ(2u, click->live.size());
    EXPECT_NE(click->live[0], click->live[1]);
    for (FakeSound* sound : click->live) {
        EXPECT_TRUE(sound->IsPlaying());
        EXPECT_FALSE(sound->IsLooping());
    }
}

TEST_F(SoundPlayerTest, UnknownIdWarnsAndRecordsNoStart) {
    LogCapture log;
    player->Play("SFX_Missing", 1000);
    std::string output = log.Take();
    EXPECT_NE(std::string::npos, output.find("WARN   No audio with id 'SFX_Missing'")) << output;
    EXPECT_EQ(0u, player->GetPlayingCount());

    // Nothing was recorded as started, so a second call inside the interval tries again.
    FakeAudio* late = AddEffect("SFX_Missing");
    player->Play("SFX_Missing", 1000);
    EXPECT_EQ(1, late->instancesMade);
}

// The id does exist, but as an image, so the lookup has to check the kind of resource as well as
// the name. Play and GetSound must both treat it as absent.
TEST_F(SoundPlayerTest, IdOfAnotherKindIsNotTakenForAnEffect) {
    Resources()->AddResource("startscreen.png",
                             new KEOResource("startscreen.png", "startscreen.png", KEO_RESOURCE_TYPE_IMAGE));
    LogCapture log;
    player->Play("startscreen.png", 0);
    std::string output = log.Take();
    EXPECT_NE(std::string::npos, output.find("WARN   No audio with id 'startscreen.png'")) << output;
    EXPECT_EQ(0u, player->GetPlayingCount());
    EXPECT_EQ(nullptr, player->GetSound("startscreen.png"));
}

TEST_F(SoundPlayerTest, InstanceThatCannotInitializeIsDroppedAndNotRecorded) {
    click->failInitialize = true;
    LogCapture log;
    player->Play("SFX_04_Button_Click", 1000);
    std::string output = log.Take();
    EXPECT_NE(std::string::npos, output.find("WARN   Could not initialize sound 'SFX_04_Button_Click'")) << output;
    // One instance was made and none is live: the player deleted it after the failed
    // initialization.
    EXPECT_EQ(1, click->instancesMade);
    EXPECT_TRUE(click->live.empty());
    EXPECT_EQ(0u, player->GetPlayingCount());

    // The clock has not moved, so this call can start only if the failed attempt left no start
    // time behind.
    click->failInitialize = false;
    player->Play("SFX_04_Button_Click", 1000);
    EXPECT_EQ(1u, player->GetPlayingCount());
}

TEST_F(SoundPlayerTest, AnEffectWhoseFileCannotBeLoadedIsTriedAndLoggedOnce) {
    click->failLoad = true;
    LogCapture log;
    for (int press = 0; press < 7; ++press) {
        player->Play("SFX_04_Button_Click", 0);
        // Moves past the zero-length window, so the single load below is due to the remembered
        // failure and not to repeat suppression.
        Advance(100);
    }
    player->Play("SFX_33_Baby", 0);
    const std::string output = log.Take();
    EXPECT_EQ(1, click->loadCalls);
    EXPECT_EQ(1, CountOccurrences(output, "Could not load resource 'SFX_04_Button_Click'")) << output;
    // The other effects load and play as before.
    EXPECT_EQ(1, baby->loadCalls);
    EXPECT_EQ(1, baby->instancesMade);
}

TEST_F(SoundPlayerTest, DelayedEffectsStartWhenDueInRequestOrder) {
    player->PlayDelayed("SFX_33_Baby", 300);
    Advance(100);
    player->PlayDelayed("SFX_04_Button_Click", 200);
    // The clock is now at 299, one millisecond before both effects are due.
    Advance(199);
    player->Update();
    EXPECT_TRUE(FakeStartLog().empty());
    EXPECT_EQ(2u, player->GetDelayedCount());

    // Both are due in this update: 300 ms after the first, 200 ms after the second.
    Advance(1);
    player->Update();
    EXPECT_EQ((std::vector<std::string>{"SFX_33_Baby", "SFX_04_Button_Click"}), FakeStartLog());
    EXPECT_EQ(0u, player->GetDelayedCount());
    EXPECT_EQ(2u, player->GetPlayingCount());
}

// The listener hears the effects that really start, delayed ones when they are due, and
// nothing for a repeat inside its window or an id without audio.
TEST_F(SoundPlayerTest, StartListenerHearsOnlyRealStarts) {
    std::vector<std::string> heard;
    player->SetStartListener([&](const std::string& id) { heard.push_back(id); });
    player->Play("SFX_04_Button_Click", 500);
    player->Play("SFX_04_Button_Click", 500);
    player->Play("SFX_Missing", 0);
    player->PlayDelayed("SFX_33_Baby", 100);
    // The delayed effect is due in 100 ms, so this update must not report it.
    player->Update();
    EXPECT_EQ(std::vector<std::string>{"SFX_04_Button_Click"}, heard);
    Advance(100);
    player->Update();
    EXPECT_EQ((std::vector<std::string>{"SFX_04_Button_Click", "SFX_33_Baby"}), heard);

    player->SetStartListener(nullptr);
    player->Play("SFX_33_Baby", 0);
    EXPECT_EQ(2u, heard.size());
}

TEST_F(SoundPlayerTest, UpdateDeletesFinishedAndPausedInstances) {
    player->Play("SFX_04_Button_Click", 0);
    player->Play("SFX_33_Baby", 0);
    // Gives the second click a later millisecond, so that it becomes an instance of its own.
    Advance(1);
    player->Play("SFX_04_Button_Click", 0);
    ASSERT_EQ(2u, click->live.size());
    click->live[0]->Stop();  // played to its end
    baby->live[0]->Pause();

    // Update drops whatever is no longer playing, whether stopped or paused. Of three instances
    // only the second click stays, and it moves to the front of the live list.
    player->Update();
    EXPECT_EQ(1u, player->GetPlayingCount());
    ASSERT_EQ(1u, click->live.size());
    EXPECT_TRUE(click->live[0]->IsPlaying());
    EXPECT_TRUE(baby->live.empty());
}

// Releasing affects running instances and remembered start times, but a delayed request stays
// queued.
TEST_F(SoundPlayerTest, ReleaseAllSoundsDeletesInstancesAndForgetsStarts) {
    player->Play("SFX_04_Button_Click", 0);
    player->PlayDelayed("SFX_33_Baby", 50);
    player->ReleaseAllSounds();
    EXPECT_TRUE(click->live.empty());
    EXPECT_EQ(0u, player->GetPlayingCount());
    EXPECT_EQ(1u, player->GetDelayedCount());

    // Same millisecond and a long interval: it starts because the last start is forgotten.
    player->Play("SFX_04_Button_Click", 100000);
    EXPECT_EQ(2, click->instancesMade);
}

}  // namespace
