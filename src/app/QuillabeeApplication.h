#ifndef QUILLABEEAPPLICATION_H
#define QUILLABEEAPPLICATION_H

#include <string>
#include <vector>

#include "KEOApplication.h"
#include "KEOLocale.h"
#include "UIEventManager.h"

class Board;
class KEOFont;
class KEOGraphics;
class KEOMusicPlayer;
class KEOSoundPlayer;
class QGameSetup;
class SpriteManager;
class TutorialManager;

// The application's phase. The value 2 is not used.
enum GAME_STATE {
    GAME_STATE_NONE = 0,
    GAME_STATE_LOGO = 1,
    GAME_STATE_MENU = 3,
    GAME_STATE_GAME = 4,
    GAME_STATE_PAUSED = 5
};

// The game's one application object: the publisher logo, the resource groups of each phase, the
// menu music, the language of the texts, and the switch between the menus and the board in answer
// to the start-game and quit-game flags that the menus raise. It owns the game setup, the sound
// and music players, the event animations and the menus' sprites.
class QuillabeeApplication : public KEOApplication {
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

    QGameSetup* GetGameSetup() const { return gameSetup; }
    TutorialManager* GetTutorialManager() const { return tutorialManager; }
    UIEventManager* GetEventManager() { return &eventManager; }
    SpriteManager* GetSpriteManager() const { return spriteManager; }
    GAME_STATE GetGameState() const { return gameState; }
    Board* GetBoard() const { return board; }
    KEOSoundPlayer* GetSoundPlayer() const { return soundPlayer; }
    KEOMusicPlayer* GetMusicPlayer() const { return musicPlayer; }
    KEOFont* GetGameFont() const { return gameFont; }
    bool IsStartGameFlagRaised() const { return startGameFlag; }
    bool IsQuitGameFlagRaised() const { return quitGameFlag; }
    int GetLoadingEventID() const { return loadingEventID; }

    // Pauses the game clock for GAME_STATE_PAUSED and resumes it for GAME_STATE_GAME.
    void SetGameState(GAME_STATE state);
    // A game is to begin: shows the "Loading" event; the board is built once it is ready.
    void RaiseStartGameFlag();
    // The game is over: the next update closes the board.
    void RaiseQuitGameFlag();

    // The texts are German when the first preferred language is exactly "de", else English.
    static KEOLocale ChooseMessagesLocale(const std::vector<std::string>& preferredLanguages);
    // The shared application as this class; null when there is none or it is another kind.
    static QuillabeeApplication* SharedQuillabeeApplication();
    // The game clock that sprites, events and menu slides read: the shared application's game
    // timer, or the monotonic clock while there is none.
    static unsigned GetGameTime();

protected:
    void StartUpDone();
    void StartBoard();
    void CloseBoard();
    // Builds, sizes, starts and adds the board, and gives it the focus; null when none can be
    // built, and then the match ends at once.
    virtual Board* CreateBoard();

private:
    void ChooseLanguage();
    void ApplyVolumes();
    void OpenMainMenu();
    void RegisterSideMenus();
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
};

#endif
