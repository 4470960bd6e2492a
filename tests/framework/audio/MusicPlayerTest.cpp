/*
 * Runs the music player frame by frame on a virtual clock with two fake tracks, and checks which
 * track is open, how loud it is and which requests are waiting. Tests make requests, move time on
 * and then read the tracks' counters and the player's state. A fake track refuses to load while
 * another is open, so opening the next one too early shows up as a failed load.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AudioFakes.h"
#include "AudioTestSupport.h"
#include "audio/KEOAudio.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOSettings.h"

namespace {

class MusicPlayerTest : public VirtualClockTest {
protected:
    void SetUp() override {
        VirtualClockTest::SetUp();
        KEOSettings::SharedSettings()->SetValue("play.music", true);
        menu = AddTrack("MusicMenu");
        game = AddTrack("MusicGame");
        player.reset(new KEOMusicPlayer());
    }
    void TearDown() override {
        // The player goes first, before the base class frees the tracks it may still point to.
        player.reset();
        VirtualClockTest::TearDown();
        KEOSettings::SharedSettings()->RemoveValue("play.music");
        // The slot is static, so a track left in it would make the loads of the next test fail.
        FakeMusic::openTrack = nullptr;
    }

    FakeMusic* AddTrack(const std::string& id) {
        FakeMusic* track = new FakeMusic(id);
        Resources()->AddResource(id, track);
        return track;
    }

    // Advances the clock and runs one frame of the player.
    void Frame(unsigned ms) {
        // The clock moves before the update, so the player already sees the new time in this
        // frame.
        Advance(ms);
        player->Update();
    }

    FakeMusic* menu = nullptr;
    FakeMusic* game = nullptr;
    std::unique_ptr<KEOMusicPlayer> player;
};

TEST_F(MusicPlayerTest, SettingOffSwitchesEveryOperationOff) {
    KEOSettings::SharedSettings()->SetValue("play.music", false);
    // The player is made anew after the setting has changed, so it starts with music off.
    player.reset(new KEOMusicPlayer());
    EXPECT_FALSE(player->IsEnabled());

    player->Play("MusicMenu", true);
    player->FadeIn("MusicGame", 100, true);
    player->PlayDelayed("MusicMenu", 10, false);
    player->FadeOut("MusicMenu", 100);
    player->SetVolume(0.3f);
    // 500 ms is well past the 10 ms delay and the 100 ms fades, so a request that had slipped
    // through would have opened its track by now.
    Frame(500);
    player->Stop();

    EXPECT_EQ(0, menu->loads + game->loads);
    EXPECT_EQ(nullptr, player->GetMusic());
    EXPECT_EQ(nullptr, player->GetDelayedMusic());
    EXPECT_FLOAT_EQ(1.0f, player->GetVolume());
}

TEST_F(MusicPlayerTest, MissingSettingMeansMusicIsOn) {
    KEOSettings::SharedSettings()->RemoveValue("play.music");
    EXPECT_TRUE(KEOMusicPlayer().IsEnabled());
}

TEST_F(MusicPlayerTest, PlayOpensTheTrackWithThePlayersVolume) {
    player->SetVolume(0.3f);
    player->Play("MusicMenu", true);
    EXPECT_EQ(menu, player->GetMusic());
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_TRUE(menu->IsLooping());
    // The player takes a float and the track holds a double; 0.3f is not exactly 0.3, hence the
    // tolerance.
    EXPECT_NEAR(0.3, menu->GetVolume(), 1e-6);
    ASSERT_NE(nullptr, player->GetCurrentMusic());
    EXPECT_EQ("MusicMenu", player->GetCurrentMusic()->id);
}

TEST_F(MusicPlayerTest, PlayOfThePlayingTrackRestartsIt) {
    player->Play("MusicMenu", true);
    player->Play("MusicMenu", true);
    // A restart frees the open track and loads it again, which makes one free and two loads.
    EXPECT_EQ(1, menu->frees);
    EXPECT_EQ(2, menu->loads);
    EXPECT_TRUE(menu->IsPlaying());
}

TEST_F(MusicPlayerTest, FadeInRisesFromSilenceToThePlayersVolume) {
    player->SetVolume(0.3f);
    player->FadeIn("MusicGame", 1000, true);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_DOUBLE_EQ(0.0, game->GetVolume());
    Frame(500);
    // Half of the 1000 ms gives half of the player's volume: 0.3 * 0.5 = 0.15.
    EXPECT_NEAR(0.15, game->GetVolume(), 1e-6);
    Frame(500);
    EXPECT_NEAR(0.3, game->GetVolume(), 1e-6);
    EXPECT_FALSE(game->GetFade().IsRunning());
}

TEST_F(MusicPlayerTest, FadeOutDuringFadeInStartsFromTheVolumeReached) {
    player->FadeIn("MusicGame", 1000, true);
    Frame(500);
    player->FadeOut("MusicGame", 500);
    Frame(250);
    // The fade-in had reached 0.5, and half of the 500 ms fade-out halves that to 0.25. A fade-out
    // starting from full volume would be at 0.5 here.
    EXPECT_NEAR(0.25, game->GetVolume(), 1e-6);
    Frame(250);
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_DOUBLE_EQ(0.0, game->GetVolume());
}

// A request made during a fade-out waits, and starts in the update in which the fade ends.
class MusicPlayerFadeOutTest : public MusicPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MusicPlayerFadeOutTest, RequestDuringFadeOutStartsWhenTheFadeEnds) {
    std::string nextId = GetParam();
    FakeMusic* nextTrack = nextId == "MusicMenu" ? menu : game;
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 250);
    player->FadeIn(nextId, 250, true);
    ASSERT_NE(nullptr, player->GetNextMusic());
    EXPECT_EQ(nextId, player->GetNextMusic()->id);

    // One millisecond before the end the old track still plays, and the only load so far is its
    // own.
    Frame(249);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(0, menu->frees);
    EXPECT_EQ(1, menu->loads + game->loads);

    Frame(1);
    EXPECT_EQ(1, menu->frees);
    EXPECT_EQ(nextTrack, player->GetMusic());
    EXPECT_TRUE(nextTrack->IsPlaying());
    EXPECT_EQ(FakeMusic::openTrack, nextTrack);
    // The new fade starts at silence in the very update that ended the old one.
    EXPECT_DOUBLE_EQ(0.0, nextTrack->GetVolume());
    EXPECT_EQ(nullptr, player->GetNextMusic());

    Frame(250);
    EXPECT_DOUBLE_EQ(1.0, nextTrack->GetVolume());
}

// The second value asks for the track that is fading out, which must be freed and opened again
// like a different one.
INSTANTIATE_TEST_SUITE_P(NextTrack, MusicPlayerFadeOutTest, ::testing::Values("MusicGame", "MusicMenu"));

TEST_F(MusicPlayerTest, OnlyTheLastRequestDuringAFadeOutIsKept) {
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 250);
    player->Play("MusicGame", false);
    // Replaces the waiting request for the other track, which is therefore never loaded.
    player->Play("MusicMenu", false);
    ASSERT_NE(nullptr, player->GetNextMusic());
    EXPECT_EQ("MusicMenu", player->GetNextMusic()->id);
    Frame(250);
    EXPECT_EQ(menu, player->GetMusic());
    EXPECT_EQ(0, game->loads);
}

// The player's volume 0 (music level off) must not leave the fades waiting for ever: the match
// start fades the menu music out and the game music in, and later volume changes must hold.
TEST_F(MusicPlayerTest, FadesAtVolumeZeroEndAndLaterVolumeHolds) {
    player->SetVolume(0.0f);
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 1000);
    player->FadeIn("MusicGame", 1000, true);

    Frame(1000);
    EXPECT_EQ(game, player->GetMusic());
    EXPECT_TRUE(game->IsPlaying());
    Frame(1000);
    EXPECT_FALSE(game->GetFade().IsRunning());

    player->SetVolume(0.3f);
    // Two more frames show that no leftover fade pulls the volume back to 0.
    Frame(16);
    Frame(16);
    EXPECT_NEAR(0.3, game->GetVolume(), 1e-6);
}

TEST_F(MusicPlayerTest, FadeOutWithoutNextRequestStopsTheTrackAndAnotherCanOpen) {
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 500);
    Frame(500);
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_DOUBLE_EQ(0.0, menu->GetVolume());

    // The stopped track is still open; it has to go before another can open.
    player->Play("MusicGame", true);
    EXPECT_EQ(0, game->failedLoads);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(1, menu->frees);
}

TEST_F(MusicPlayerTest, DelayedRequestStopsAtOnceAndStartsWhenDue) {
    player->Play("MusicMenu", true);
    player->PlayDelayed("MusicGame", 2000, false);
    EXPECT_FALSE(menu->IsPlaying());
    // The track is freed at the request itself, not when the delayed one is due.
    EXPECT_EQ(1, menu->frees);
    EXPECT_EQ(nullptr, player->GetMusic());

    Frame(1999);
    EXPECT_EQ(0, game->loads);
    Frame(1);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(game->IsLooping());
    EXPECT_EQ(nullptr, player->GetDelayedMusic());
}

TEST_F(MusicPlayerTest, DelayedFadeInDuringFadeOutWaitsThenCountsItsDelay) {
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 100);
    // The arguments are a fade of 200 ms and a delay of 300 ms. The delay counts from the end of
    // the fade-out, so the track opens 100 + 300 = 400 ms after the request. Counted from the
    // request, it would already be due at 300 ms and the check at 399 ms would fail.
    player->FadeInDelayed("MusicGame", 200, 300, true);
    Frame(100);
    EXPECT_EQ(nullptr, player->GetMusic());
    ASSERT_NE(nullptr, player->GetDelayedMusic());
    Frame(299);
    EXPECT_EQ(0, game->loads);
    Frame(1);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_TRUE(game->GetFade().IsRunning());
}

TEST_F(MusicPlayerTest, StopReleasesTheTrackButKeepsWaitingRequests) {
    player->Play("MusicMenu", true);
    player->FadeOut("MusicMenu", 100);
    player->Play("MusicGame", true);
    player->Stop();
    EXPECT_EQ(1, menu->frees);
    EXPECT_EQ(nullptr, player->GetCurrentMusic());
    // Stop drops only the current request; the one waiting for the fade-out stays.
    ASSERT_NE(nullptr, player->GetNextMusic());
}

TEST_F(MusicPlayerTest, UnknownOrWrongKindOfIdWarnsAndLeavesNoTrack) {
    // This id does exist, but as an effect. The player has to treat it like a missing one and not
    // use it as music.
    Resources()->AddResource("SFX_04_Button_Click", new FakeAudio("SFX_04_Button_Click"));
    for (const char* id : {"MusicNowhere", "SFX_04_Button_Click"}) {
        // Declared inside the loop so that each id is checked against its own output; the capture
        // must start before Play writes the warning.
        LogCapture log;
        player->Play(id, true);
        std::string output = log.Take();
        EXPECT_NE(std::string::npos, output.find(std::string("WARN   Could not find music '") + id + "'")) << output;
        EXPECT_EQ(nullptr, player->GetMusic());
        EXPECT_EQ(nullptr, player->GetCurrentMusic());
    }
    // Without a current request these must not touch one.
    player->FadeOut("MusicMenu", 100);
    Frame(200);
    EXPECT_FALSE(player->IsPlaying(nullptr));
    player->Stop();
}

}  // namespace
