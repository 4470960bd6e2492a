#ifndef PLAYERDISPLAY_H
#define PLAYERDISPLAY_H

#include <vector>

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidget.h"

class ControlsHost;
class GameData;
class KEOGraphics;
class KEOSurface;
class PageTurner;
class PlayerCard;
class SceneHost;

// The strip of player cards on the left edge: one card per player, 52 pixels apart, the card of
// the player on turn on its own background, the portrait faded for a player who has left the
// round, and the card of the page shown standing out 20 pixels further. A tapped card shows that
// player's zoo. Each card is a picture of its own, redrawn only by Refresh.
class PlayerDisplay : public KEOWidget, public KEOButtonListener {
public:
    static const unsigned CARD_ID_FIRST = 72;
    static const int CARD_STEP = 52;
    static const int CARD_WIDTH = 68;
    static const int CARD_HEIGHT = 63;
    static const int TUCKED_IN = 20;
    static constexpr float OUT_OF_ROUND_OPACITY = 0.2f;

    // The strip shows the players of the data and turns the pages.
    PlayerDisplay(GameData& data, ControlsHost& host, PageTurner& pages, SceneHost& screen);
    // Gives the card pictures back to the renderer; the cards leave with the widget tree.
    ~PlayerDisplay() override;

    // Builds one card per player of the game data, then refreshes.
    void Init();
    // Redraws every card picture and places the cards by the page shown.
    void Refresh();
    void Draw(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    const std::vector<PlayerCard*>& GetCards() const { return cards; }
    KEOSurface* GetCardImage(unsigned player) const { return player < images.size() ? images[player] : nullptr; }

private:
    void DrawCard(unsigned player);

    GameData& data;
    ControlsHost& host;
    SceneHost& screen;
    PageTurner& pages;

    std::vector<PlayerCard*> cards;
    std::vector<KEOSurface*> images;
};

#endif
