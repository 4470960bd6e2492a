#ifndef ABSENTHOST_H
#define ABSENTHOST_H

#include "scene/SceneHost.h"

// A host that offers nothing of its own: no players, no setup, no events, no sound, and flags that
// stay down. A screen or an event manager handed it works silently, as the static menu services do;
// the framework's widgets, menus, input and audio system are the process-wide ones, as for any host.
class AbsentHost : public SceneHost {
public:
    UIEventManager* GetEventManager() override { return nullptr; }
    SpriteManager* GetSpriteManager() const override { return nullptr; }
    KEOSoundPlayer* GetSoundPlayer() const override { return nullptr; }
    KEOMusicPlayer* GetMusicPlayer() const override { return nullptr; }
    KEOFont* GetGameFont() const override { return nullptr; }
    QGameSetup* GetGameSetup() const override { return nullptr; }
    GAME_STATE GetGameState() const override { return GAME_STATE_NONE; }
    void SetGameState(GAME_STATE) override {}
    bool IsStartGameFlagRaised() const override { return false; }
    bool IsQuitGameFlagRaised() const override { return false; }
    void RaiseStartGameFlag() override {}
    void RaiseQuitGameFlag() override {}
};

#endif
