/*
 * Gives screens default access to the menus, sound, profile save and clock of the host that runs
 * them. The menu methods turn a ScreenId into its name and go through GetMenuManager, and the
 * sound methods through the matching getter, so a host that overrides a getter redirects them too.
 * A missing service makes the call do nothing or return false or null.
 */
#include "scene/SceneHost.h"

#include "app/KEOApplication.h"
#include "audio/KEOAudioSystem.h"
#include "audio/KEOMusicPlayer.h"
#include "audio/KEOSoundPlayer.h"
#include "core/KEOLogger.h"
#include "core/KEOTimer.h"
#include "ui/KEOMenuBase.h"
#include "input/KEOInput.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"
#include "rules/QGameSetup.h"

KEOWidgetManager* SceneHost::GetWidgetManager() const { return keoWidgetManager; }

KEOInput* SceneHost::GetInput() const { return keoInput; }

KEOMenuManager* SceneHost::GetMenuManager() const { return keoMenuManager; }

bool SceneHost::IsMenuOpen(ScreenId id) const {
    KEOMenuManager* menus = GetMenuManager();
    return menus && menus->IsOpen(ScreenName(id));
}

KEOMenuBase* SceneHost::GetMenu(ScreenId id) const {
    KEOMenuManager* menus = GetMenuManager();
    return menus ? menus->GetMenu(ScreenName(id)) : nullptr;
}

void SceneHost::OpenMenu(ScreenId id, bool flag, unsigned mode) const {
    if (KEOMenuManager* menus = GetMenuManager()) menus->Open(ScreenName(id), flag, mode);
}

void SceneHost::CloseMenu(ScreenId id) const {
    if (KEOMenuManager* menus = GetMenuManager()) menus->Close(ScreenName(id));
}

KEOMenuBase* SceneHost::AddMenu(ScreenId id, std::unique_ptr<KEOMenuBase> screen) const {
    if (!screen) return nullptr;
    KEOMenuManager* menus = GetMenuManager();
    // The manager is lent the raw pointer while the unique_ptr still owns the screen, so a refusal
    // frees it on return. Ownership is released only after a successful registration; releasing
    // earlier would leak a refused screen.
    if (!menus || !menus->AddMenu(ScreenName(id), screen.get())) {
        KEO_LOG_ERROR("The screen '%s' could not be registered; it is dropped.", ScreenName(id));
        return nullptr;
    }
    return screen.release();
}

KEOAudioSystem* SceneHost::GetAudioSystem() const { return KEOAudioSystem::SharedAudioSystem(); }

void SceneHost::SetMusicLevel(int level) {
    KEOMusicPlayer* music = GetMusicPlayer();
    // The level is checked before MusicVolumeOf converts it, so a value off the scale never
    // reaches the player.
    if (music && QGameSetup::IsVolumeLevel(level)) music->SetVolume(QGameSetup::MusicVolumeOf(level));
}

void SceneHost::SetEffectsLevel(int level) {
    KEOAudioSystem* audio = GetAudioSystem();
    if (audio && QGameSetup::IsVolumeLevel(level)) audio->SetMasterVolume(QGameSetup::EffectsVolumeOf(level));
}

void SceneHost::PlaySound(const std::string& id) {
    if (KEOSoundPlayer* player = GetSoundPlayer()) player->Play(id, 0);
}

void SceneHost::PlaySoundDelayed(const std::string& id, unsigned delayMs) const {
    if (KEOSoundPlayer* player = GetSoundPlayer()) player->PlayDelayed(id, delayMs);
}

bool SceneHost::SaveProfile(QGameSetup* setup) {
    if (!setup) return false;
    if (setup->DoSave()) return true;
    // Reached only when DoSave fails; a null setup returns false earlier without telling the host.
    ProfileNotSaved();
    return false;
}

unsigned SceneHost::SharedGameClock() {
    KEOApplication* app = KEOApplication::SharedApplication();
    if (app && app->gameTimer) return app->gameTimer->GetOverallTime();
    return KEOTimerGetMillis();
}
