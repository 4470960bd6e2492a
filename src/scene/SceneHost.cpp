#include "scene/SceneHost.h"

#include "app/KEOApplication.h"
#include "audio/KEOAudioSystem.h"
#include "audio/KEOMusicPlayer.h"
#include "audio/KEOSoundPlayer.h"
#include "core/KEOTimer.h"
#include "input/KEOInput.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"
#include "rules/QGameSetup.h"

KEOWidgetManager* SceneHost::GetWidgetManager() const { return keoWidgetManager; }

KEOInput* SceneHost::GetInput() const { return keoInput; }

KEOMenuManager* SceneHost::GetMenuManager() const { return keoMenuManager; }

bool SceneHost::IsMenuOpen(const std::string& name) const {
    KEOMenuManager* menus = GetMenuManager();
    return menus && menus->IsOpen(name);
}

KEOAudioSystem* SceneHost::GetAudioSystem() const { return KEOAudioSystem::SharedAudioSystem(); }

void SceneHost::SetMusicLevel(int level) {
    KEOMusicPlayer* music = GetMusicPlayer();
    if (music && QGameSetup::IsVolumeLevel(level)) music->SetVolume(QGameSetup::MusicVolumeOf(level));
}

void SceneHost::SetEffectsLevel(int level) {
    KEOAudioSystem* audio = GetAudioSystem();
    if (audio && QGameSetup::IsVolumeLevel(level)) audio->SetMasterVolume(QGameSetup::EffectsVolumeOf(level));
}

void SceneHost::PlaySound(const std::string& id) {
    if (KEOSoundPlayer* player = GetSoundPlayer()) player->Play(id, 0);
}

unsigned SceneHost::GetGameTime() {
    KEOApplication* app = KEOApplication::SharedApplication();
    if (app && app->gameTimer) return app->gameTimer->GetOverallTime();
    return KEOTimerGetMillis();
}
