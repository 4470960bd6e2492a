#ifndef MENUINGAME_H
#define MENUINGAME_H

#include "ui/KEOMenuBase.h"
#include "scene/GameState.h"
#include "scene/MenuFadeInSwitch.h"
#include "scene/ScreenId.h"

class BoardServices;
class KEOGraphics;
class KEOMenuManager;
class SceneHost;
class KEOWidgetButton;

// The pause menu of a match, registered as "InGame": a dark layer over the board with Continue,
// Help, Options and Quit. While it is open the game state is paused, so the game clock, every
// event animation and the board's turn switch stand still; its own slides and fades run on the
// widget clock, which never pauses. Help and Options open their menu over the paused match and
// come back here without a fade; Quit leaves the match through the application's quit-game flag.
class MenuInGame : public KEOMenuBase, public MenuFadeInSwitch {
public:
    static constexpr unsigned BUTTON_CONTINUE = 54;
    static constexpr unsigned BUTTON_OPTIONS = 55;
    static constexpr unsigned BUTTON_HELP = 56;
    static constexpr unsigned BUTTON_QUIT = 57;
    static constexpr unsigned FADE_IN_MS = 250;
    static constexpr unsigned FADE_OUT_MS = 500;
    static constexpr unsigned CLOSE_MS = 500;

    // The board whose controls hide while the match is paused; null leaves them alone. The host
    // is paused, resumed and told to quit the match, and its menu manager opens the side menus;
    // null: nobody is and none opens.
    MenuInGame(BoardServices* board, SceneHost* host);
    ~MenuInGame() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    void RaiseIgnoreFadeInFlag() override;

    bool IsIgnoreFadeInFlagRaised() const { return ignoreFadeIn; }
    bool IsFadingIn() const { return fadingIn; }
    bool IsFadingOut() const { return fadingOut; }
    bool IsQuitFlagRaised() const { return quitFlag; }
    double GetOpacity() const { return opacity; }
    KEOWidgetButton* GetButton(unsigned id) const;

private:
    KEOWidgetButton* AddSlidingButton(unsigned id, const char* image, const char* pressedImage, const char* textKey,
                                      int startX, int y, unsigned slideMs, unsigned delayMs);
    void SlideOut(KEOWidgetButton* button, unsigned slideMs, unsigned delayMs);
    // Opens a side menu over the paused match; false when it is not registered.
    bool OpenSideMenu(ScreenId id);
    void UpdateFade(unsigned now);
    void SetGameState(GAME_STATE state);
    KEOMenuManager* Menus() const;

    BoardServices* board;
    SceneHost* host;
    unsigned fadeStart;
    bool fadingIn;
    bool fadingOut;
    bool ignoreFadeIn;
    bool submenuFlag;
    bool quitFlag;
    double opacity;
    KEOWidgetButton* continueButton;
    KEOWidgetButton* helpButton;
    KEOWidgetButton* optionsButton;
    KEOWidgetButton* quitButton;
};

#endif
