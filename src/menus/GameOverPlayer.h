#ifndef GAMEOVERPLAYER_H
#define GAMEOVERPLAYER_H

#include <string>

#include "ui/KEOWidget.h"
#include "rules/Player.h"

class SceneHost;
class KEOGraphics;

// One player's row of the game-over screen: portrait, frame, a visitor-point figure that counts
// up and, for places 1 to 3, a medal that drops onto the row. Its times are game time.
class GameOverPlayer : public KEOWidget {
public:
    static constexpr unsigned short NO_PLACE = 65535;
    static constexpr unsigned COUNT_UP_MS = 1750;
    static constexpr unsigned MEDAL_DROP_MS = 400;

    GameOverPlayer(SceneHost& host, unsigned id);
    ~GameOverPlayer() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;

    void SetRang(unsigned short value) { place = value; }
    unsigned short GetRang() const { return place; }
    void SetCharacter(CHARACTER value) { character = value; }
    CHARACTER GetCharacter() const { return character; }
    void SetPlayerID(unsigned short value) { playerID = value; }
    unsigned short GetPlayerID() const { return playerID; }
    void SetVisitorPoints(unsigned short value) { visitorPoints = value; }
    unsigned short GetVisitorPoints() const { return visitorPoints; }
    void SetCoins(unsigned short value) { coins = value; }
    unsigned short GetCoins() const { return coins; }

    // The count-up begins delay ms from now.
    void ShowVisitorPointsSequence(unsigned delay);
    // The medal drop begins delay ms from now.
    void ShowMedalSquence(unsigned delay);

    const std::string& GetPointsText() const { return pointsText; }
    bool IsMedalShown() const { return medalShown; }

    unsigned short place;
    CHARACTER character;
    unsigned short playerID;
    unsigned short visitorPoints;
    unsigned short coins;
    std::string pointsText;
    bool counting;
    bool scoreSoundPlayed;
    unsigned short shownPoints;
    unsigned countStart;
    bool medalAnimating;
    bool medalShown;
    float medalOpacity;
    float medalScale;
    unsigned medalStart;

private:
    void UpdateCountUp(unsigned now);
    void UpdateMedalDrop(unsigned now);
    const char* MedalImageId() const;
    SceneHost& host;
};

#endif
