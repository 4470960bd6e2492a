#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/KEOAudio.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOResourceManager.h"
#include "resources/KEOSettings.h"
#include "audio/KEOSoundPlayer.h"
#include "audio/OALAudioSystem.h"
#include "audio/OALMusic.h"

namespace {

// The whole audio path on a machine without sound: one WARN, then silence without a single
// further complaint from effects, players or music.
void RunWithoutDevice(const std::string& effectPath) {
    // OpenAL reads its back-end list once, at its first use in the process.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    KEOSettings::SharedSettings()->SetValue("play.music", true);
    LogCapture log;
    bool initialized = false;
    {
        OALAudioSystem system;
        initialized = system.Initialize(nullptr);
        KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
        resources->AddResource("SFX_04_Button_Click", system.CreateAudio("SFX_04_Button_Click", effectPath));
        resources->AddResource("MusicMenu", new OALMusic("MusicMenu", effectPath));
        system.SetMasterVolume(0.4f);
        {
            KEOSoundPlayer sounds;
            KEOMusicPlayer music;
            sounds.Play("SFX_04_Button_Click", 0);
            sounds.PlayDelayed("SFX_04_Button_Click", 0);
            music.FadeIn("MusicMenu", 100, true);
            music.SetVolume(0.3f);
            sounds.Update();
            music.Update();
            if (sounds.GetPlayingCount() != 0) std::exit(3);
        }
        system.Shutdown();
        resources->FreeAllResources();
        KEOResourceManager::DeleteResourceManager();
    }
    std::string output = log.Take();
    std::fputs(output.c_str(), stderr);
    if (initialized) std::exit(4);
    if (CountOccurrences(output, "WARN   ") != 1 || CountOccurrences(output, "ERROR  ") != 0) std::exit(5);
    std::exit(0);
}

TEST(NoDeviceTest, AudioRunsOnSilentlyAfterOneWarning) {
    // A fresh process, so that OpenAL starts up under the changed back-end list.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without a device no file is read at all, so the name need not exist.
    EXPECT_EXIT(RunWithoutDevice("SFX_04_Button_Click.ogg"), ::testing::ExitedWithCode(0),
                "No audio device could be opened");
}

}  // namespace
