#include <gtest/gtest.h>

#include <vector>

#include "audio/KEOAudioSystem.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOResourceManager.h"
#include "rules/QGameSetup.h"
#include "scene/AbsentHost.h"
#include "sidemenus/MenuOptions.h"
#include "ui/KEOWidgetManager.h"

namespace {

// An audio back end that only writes down the effects volumes it is set to.
class VolumeRecorder : public KEOAudioSystem {
public:
    std::vector<KEOAudioDevice*> EnumerateDevices() override { return {}; }
    bool Initialize(KEOAudioDevice*) override { return true; }
    void Shutdown() override {}
    void Process() override {}
    void Suspend() override {}
    KEOAudio* CreateAudio(const std::string&, const std::string&) override { return nullptr; }
    void DestroyAudio(KEOAudio*) override {}
    KEOAudio* GetAudio(const std::string&) override { return nullptr; }
    void SetMasterVolume(float gain) override { gains.push_back(gain); }
    void DestroyAllAudio() override {}

    std::vector<float> gains;
};

// A host with a profile, a music player and an audio system of its own, or with neither player.
class VolumesHost : public AbsentHost {
public:
    QGameSetup* GetGameSetup() const override { return setup; }
    KEOMusicPlayer* GetMusicPlayer() const override { return music; }
    KEOAudioSystem* GetAudioSystem() const override { return audio; }

    QGameSetup* setup = nullptr;
    KEOMusicPlayer* music = nullptr;
    KEOAudioSystem* audio = nullptr;
};

class OptionsVolumesTest : public testing::Test {
protected:
    void SetUp() override {
        previousWidgets = keoWidgetManager;
        // The menu opens outside any widget tree.
        keoWidgetManager = nullptr;
        host.setup = &setup;
        host.music = &music;
        host.audio = &audio;
    }
    // The menu's pictures are asked of the process-wide catalogue, made on the first question.
    void TearDown() override {
        keoWidgetManager = previousWidgets;
        KEOResourceManager::DeleteResourceManager();
    }

    QGameSetup setup{false};
    KEOMusicPlayer music;
    VolumeRecorder audio;
    VolumesHost host;
    KEOWidgetManager* previousWidgets = nullptr;
};

// The stored levels reach the players of the host the menu was handed, on the setup's scale.
TEST_F(OptionsVolumesTest, TheStoredLevelsReachTheHostsOwnPlayersAsTheMenuOpens) {
    setup.SetMusicVolume(1);
    setup.SetEffectsVolume(0);
    music.SetVolume(1.0f);
    MenuOptions options(host);
    options.Open(0);
    EXPECT_FLOAT_EQ(QGameSetup::MusicVolumeOf(1), music.GetVolume());
    EXPECT_EQ(std::vector<float>{QGameSetup::EffectsVolumeOf(0)}, audio.gains);
}

TEST_F(OptionsVolumesTest, LevelsOffTheScaleOrAHostWithoutPlayersChangeNothing) {
    setup.SetMusicVolume(7);
    setup.SetEffectsVolume(-1);
    music.SetVolume(0.3f);
    MenuOptions options(host);
    options.Open(0);
    EXPECT_FLOAT_EQ(0.3f, music.GetVolume());
    EXPECT_TRUE(audio.gains.empty());

    host.SetMusicLevel(2);
    host.music = nullptr;
    host.audio = nullptr;
    host.SetMusicLevel(0);
    host.SetEffectsLevel(0);
    EXPECT_FLOAT_EQ(QGameSetup::MusicVolumeOf(2), music.GetVolume());
    EXPECT_TRUE(audio.gains.empty());
}

}  // namespace
