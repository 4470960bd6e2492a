#ifndef MENUGAMEOVER_H
#define MENUGAMEOVER_H

#include <vector>

#include "ui/KEOMenuBase.h"

class SceneHost;
class BoardServices;
class GameOverDetails;
class GameOverPlayer;
class KEOGraphics;

// The screen that ends a match, registered as "GameOver" when a match starts: it darkens the board,
// ranks the players by their final visitor points, slides in one row per player from the last
// place to the first, counts up and drops the medals, then shows the owner's star bonus and adds
// the stars and the medal to the profile. Its continue button fades it out; closing it raises the
// quit-game flag, which takes the application back to a fresh main menu.
class MenuGameOver : public KEOMenuBase {
public:
    enum SequenceState {
        SEQUENCE_IDLE = 0,
        SEQUENCE_FADE_IN = 1,
        SEQUENCE_BUILD_RANKING = 2,
        SEQUENCE_RANKING = 3,
        SEQUENCE_BONUS = 4,
        SEQUENCE_FADE_OUT = 5,
        SEQUENCE_CLOSING = 6
    };

    static constexpr unsigned FADE_MS = 500;
    // From the ranking to the bonus panel.
    static constexpr unsigned RANKING_MS = 9500;
    static constexpr unsigned FIRST_ROW_ID = 135;
    static constexpr unsigned DETAILS_ID = 130;

    // The board whose game data is ranked; not owned.
    MenuGameOver(SceneHost& host, BoardServices* board);
    ~MenuGameOver() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    void DoFadeIn();
    void DoFadeOut();
    // True when a ranks below b: fewer points, then fewer coins, then the lower character.
    static bool CompareVisitorScore(GameOverPlayer* a, GameOverPlayer* b);
    void CreatePlayerRangList();
    void ShowGameBonus();
    void CalcStarBonus(GameOverPlayer* row);
    void HandleGameOverSequence();

    int GetSequenceState() const { return sequenceState; }
    // Open, with the bonus panel shown, and not yet fading out.
    bool IsAwaitingContinue() const { return menuState == KEO_MENU_OPEN && sequenceState == SEQUENCE_BONUS; }
    const std::vector<GameOverPlayer*>& GetPlayers() const { return players; }
    GameOverDetails* GetDetails() const { return details; }
    float GetOpacity() const { return opacity; }

    int sequenceState;
    std::vector<GameOverPlayer*> players;
    float opacity;
    unsigned fadeStart;
    unsigned phaseStart;
    GameOverDetails* details;

private:
    void LayOutRows();
    void AwardOwner(GameOverPlayer* owner);

    BoardServices* board;
    SceneHost& host;
};

#endif
