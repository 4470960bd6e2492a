#ifndef SCENEHOST_H
#define SCENEHOST_H

#include <memory>
#include <string>

#include "scene/GameState.h"
#include "scene/ScreenId.h"

class KEOAudioSystem;
class KEOFont;
class KEOInput;
class KEOMenuBase;
class KEOMenuManager;
class KEOMusicPlayer;
class KEOSoundPlayer;
class KEOWidgetManager;
class QGameSetup;
class SpriteManager;
class TutorialGates;
class UIEventManager;

// What every screen needs of the application that runs it: the game clock, the sound and music
// players, the event animations and their sprites, the game setup, the application's phase and
// the flags that start and end a match, and over them the profile save, the effects and the
// other screens, each of which tolerates a host without that service. The application implements
// it and hands itself to every screen it makes; screens never include the application itself.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    virtual UIEventManager* GetEventManager() = 0;
    // The sprites of the menus; the event sprites belong to the event manager.
    virtual SpriteManager* GetSpriteManager() const = 0;
    virtual KEOSoundPlayer* GetSoundPlayer() const = 0;
    virtual KEOMusicPlayer* GetMusicPlayer() const = 0;
    virtual KEOFont* GetGameFont() const = 0;
    virtual QGameSetup* GetGameSetup() const = 0;

    // The gates of the running match's tutorial, which every player action asks first; null
    // outside a match, and then nothing is held back.
    virtual TutorialGates* GetTutorialGates() const { return nullptr; }

    virtual GAME_STATE GetGameState() const = 0;
    virtual void SetGameState(GAME_STATE state) = 0;

    virtual bool IsStartGameFlagRaised() const = 0;
    virtual bool IsQuitGameFlagRaised() const = 0;
    virtual void RaiseStartGameFlag() = 0;
    virtual void RaiseQuitGameFlag() = 0;

    // Plays an effect through the host's sound player with no minimum interval; silent without
    // one. A host for checks of the sound track may write the effects down instead.
    virtual void PlaySound(const std::string& id);
    // Starts the effect delayMs from now, on the clock that runs on while the game is paused;
    // silent without a sound player.
    void PlaySoundDelayed(const std::string& id, unsigned delayMs) const;

    // Writes the setup's profile file; a failure (the old file is kept as it was) is told to the
    // host (ProfileNotSaved), which lets the player know. False for no setup or a failed save.
    bool SaveProfile(QGameSetup* setup);
    // The same for the host's own setup.
    bool SaveProfile() { return SaveProfile(GetGameSetup()); }
    // A save of the game setup has failed: the changes hold in memory for this run only. The
    // application tells the player; a host without a screen ignores it.
    virtual void ProfileNotSaved() {}

    // The game clock of this host, in milliseconds: it stands still while the game is paused. A
    // host without a clock of its own reads the shared one.
    virtual unsigned GetGameClock() const { return SharedGameClock(); }

    // The framework's widget manager, which routes the input to the screens and keeps their
    // focus and order; the process-wide one unless the host has its own. Null without one.
    virtual KEOWidgetManager* GetWidgetManager() const;
    // The framework's input, through which the keys and the pointer reach the widgets; the
    // process-wide one unless the host has its own. Null without one.
    virtual KEOInput* GetInput() const;
    // The framework's menu manager, which keeps the menus by name and opens, closes and draws
    // them; the process-wide one unless the host has its own. Null without one.
    virtual KEOMenuManager* GetMenuManager() const;
    // The screens in the host's menu manager, by the list of screens. Without a manager none is
    // there: nothing opens or closes, none is open or found.
    bool IsMenuOpen(ScreenId id) const;
    KEOMenuBase* GetMenu(ScreenId id) const;
    // Opens the screen with the manager's flag and mode; a screen that is not registered opens
    // nothing, as the manager logs.
    void OpenMenu(ScreenId id, bool flag, unsigned mode) const;
    void CloseMenu(ScreenId id) const;
    // Hands the screen to the host's menu manager, which owns it from then on and keeps it under
    // the screen's name: the screen, or null when that name is taken or the host has no manager,
    // and then the screen is freed and the refusal logged.
    KEOMenuBase* AddMenu(ScreenId id, std::unique_ptr<KEOMenuBase> screen) const;
    // The framework's audio system, whose master volume the effects play at; the process-wide one
    // unless the host has its own. Null without one.
    virtual KEOAudioSystem* GetAudioSystem() const;

    // A volume level of the game setup's scale for the music player and for the effects. A level
    // off the scale, or a host without that player, leaves the volume as it stands.
    void SetMusicLevel(int level);
    void SetEffectsLevel(int level);

    // The game clock of the running application, which sprites and events read as they have no
    // host of their own: the shared application's game timer, or the monotonic clock while there
    // is none.
    static unsigned SharedGameClock();
};

#endif
