#include <gtest/gtest.h>

#include <memory>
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
    // A container does not own its children: closing would have deleted them. The menu's pictures
    // are asked of the process-wide catalogue, made on the first question.
    void TearDown() override {
        if (options) options->RemoveAllWidgets(true, true);
        options.reset();
        keoWidgetManager = previousWidgets;
        KEOResourceManager::DeleteResourceManager();
    }

    void OpenOptions() {
        options = std::make_unique<MenuOptions>(host);
        options->Open(0);
    }

    QGameSetup setup{false};
    KEOMusicPlayer music;
    VolumeRecorder audio;
    VolumesHost host;
    std::unique_ptr<MenuOptions> options;
    KEOWidgetManager* previousWidgets = nullptr;
};

// The stored levels reach the players of the host the menu was handed, on the setup's scale.
TEST_F(OptionsVolumesTest, TheStoredLevelsReachTheHostsOwnPlayersAsTheMenuOpens) {
    setup.SetMusicVolume(1);
    setup.SetEffectsVolume(1);
    music.SetVolume(1.0f);
    OpenOptions();
    EXPECT_FLOAT_EQ(QGameSetup::MusicVolumeOf(1), music.GetVolume());
    EXPECT_EQ(std::vector<float>{QGameSetup::EffectsVolumeOf(1)}, audio.gains);
}

TEST_F(OptionsVolumesTest, LevelsOffTheScaleOrAHostWithoutPlayersChangeNothing) {
    setup.SetMusicVolume(7);
    setup.SetEffectsVolume(-1);
    music.SetVolume(0.3f);
    OpenOptions();
    host.SetMusicLevel(3);
    host.SetEffectsLevel(3);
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
