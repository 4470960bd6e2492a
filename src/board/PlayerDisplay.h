#ifndef PLAYERDISPLAY_H
#define PLAYERDISPLAY_H

#include <vector>

#include "KEOButtonListener.h"
#include "KEOWidget.h"

class KEOGraphics;
class KEOWidgetButton;

// The strip of player cards on the left edge: one card per player, 52 pixels apart, the card of
// the player on turn lit, the card of the page shown pulled out, the portrait faded for a player
// who has left the round, and each player's coins beside the card. A tapped card shows that
// player's zoo.
class PlayerDisplay : public KEOWidget, public KEOButtonListener {
public:
    static const unsigned CARD_ID_FIRST = 72;
    static const int CARD_STEP = 52;

    PlayerDisplay();
    ~PlayerDisplay() override;

    // Builds one card per player of the board's game data, then refreshes.
    void Init();
    // Places the cards by the page shown.
    void Refresh();
    void Draw(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    const std::vector<KEOWidgetButton*>& GetCards() const { return cards; }

private:
    std::vector<KEOWidgetButton*> cards;
};

#endif
