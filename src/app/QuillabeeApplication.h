#ifndef QUILLABEEAPPLICATION_H
#define QUILLABEEAPPLICATION_H

#include <string>
#include <vector>

#include "scene/GameState.h"
#include "app/KEOApplication.h"
#include "resources/KEOLocale.h"
#include "scene/SceneHost.h"
#include "scene/UIEventManager.h"
#include "menus/SaveFailureNotice.h"

class Board;
class KEOFont;
class KEOGraphics;
class KEOMusicPlayer;
class KEOSoundPlayer;
class QGameSetup;
class SpriteManager;
class TutorialManager;

// The game's one application object: the publisher logo, the resource groups of each phase, the
// menu music, the language of the texts, and the switch between the menus and the board in answer
// to the start-game and quit-game flags that the menus raise. It owns the game setup, the sound
// and music players, the event animations and the menus' sprites.
class QuillabeeApplication : public KEOApplication, public SceneHost {
public:
    // How long the publisher logo stands, in game time.
    static const unsigned LOGO_MILLIS = 100;

    QuillabeeApplication();
    ~QuillabeeApplication() override;

    void Init() override;
    void Start() override;
    void Update() override;
    void Draw() override;
    void Quit() override;

    QGameSetup* GetGameSetup() const override { return gameSetup; }
    // The tutorial of the running match; null outside a match.
    TutorialManager* GetTutorialManager() const { return tutorialManager; }
    TutorialGates* GetTutorialGates() const override;
    UIEventManager* GetEventManager() override { return &eventManager; }
    SpriteManager* GetSpriteManager() const override { return spriteManager; }
    GAME_STATE GetGameState() const override { return gameState; }
    Board* GetBoard() const { return board; }
    KEOSoundPlayer* GetSoundPlayer() const override { return soundPlayer; }
    KEOMusicPlayer* GetMusicPlayer() const override { return musicPlayer; }
    KEOFont* GetGameFont() const override { return gameFont; }
    unsigned GetGameClock() const override;
    bool IsStartGameFlagRaised() const override { return startGameFlag; }
    bool IsQuitGameFlagRaised() const override { return quitGameFlag; }
    int GetLoadingEventID() const { return loadingEventID; }

    // Pauses the game clock for GAME_STATE_PAUSED and resumes it for GAME_STATE_GAME.
    void SetGameState(GAME_STATE state) override;
    // A game is to begin: shows the "Loading" event; the board is built once it is ready.
    void RaiseStartGameFlag() override;
    // The game is over: the next update closes the board.
    void RaiseQuitGameFlag() override;
    // Tells the player once in the run, on the next calm frame, that the profile cannot be saved.
    void ProfileNotSaved() override;
    const SaveFailureNotice& GetSaveFailureNotice() const { return saveFailureNotice; }

    // The texts are German when the first preferred language is exactly "de", else English.
    static KEOLocale ChooseMessagesLocale(const std::vector<std::string>& preferredLanguages);
    // The shared application as this class; null when there is none or it is another kind.
    static QuillabeeApplication* SharedQuillabeeApplication();

protected:
    void StartUpDone();
    void StartMenuMusic();
    void StartBoard();
    void CloseBoard();
    // Builds, sizes and starts the board, registers the screens over its match, adds it and gives
    // it the focus; null when none can be built, and then the match ends at once.
    virtual Board* CreateBoard();

private:
    std::vector<std::string> ChooseLanguage();
    void ApplyVolumes();
    void OpenMainMenu();
    void RegisterSideMenus();
    void RegisterMatchScreens(Board& made);
    void UpdateTutorial();
    void DrawTutorial(KEOGraphics* g);
    void DeleteTutorialManager();

    GAME_STATE gameState;
    unsigned logoStart;
    Board* board;
    KEOFont* gameFont;
    KEOMusicPlayer* musicPlayer;
    KEOSoundPlayer* soundPlayer;
    QGameSetup* gameSetup;
    TutorialManager* tutorialManager;
    bool startGameFlag;
    bool quitGameFlag;
    int loadingEventID;
    UIEventManager eventManager;
    SpriteManager* spriteManager;
    // The menu music starts in the frame after the main menu's first one.
    bool menuMusicDue = false;
    SaveFailureNotice saveFailureNotice;
};

#endif
