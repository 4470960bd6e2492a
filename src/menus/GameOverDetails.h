#ifndef GAMEOVERDETAILS_H
#define GAMEOVERDETAILS_H

#include "ui/KEOWidget.h"

class KEOButtonListener;
class KEOGraphics;
class KEOWidgetButton;

// The star-bonus panel of the game-over screen: the owner's bonus lines, their total and the
// continue button (120), whose presses go to the listener it is made with: the game-over screen
// that shows it.
class GameOverDetails : public KEOWidget {
public:
    static constexpr unsigned BUTTON_CONTINUE = 120;
    // The panel's size when its picture "gameover_dialog" is missing.
    static constexpr int FALLBACK_WIDTH = 310;
    static constexpr int FALLBACK_HEIGHT = 300;

    // Without a listener the continue button's presses go nowhere.
    explicit GameOverDetails(unsigned id, KEOButtonListener* continueListener = nullptr);
    ~GameOverDetails() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;

    void SetRang(unsigned value) { place = value; }
    unsigned GetRang() const { return place; }
    void SetRangBonus(unsigned stars) { placeBonus = stars; }
    void SetVisitorBonus(unsigned stars) { visitorBonus = stars; }
    void SetMaxVisitorBonus(unsigned stars) { maxVisitorBonus = stars; }
    void Set4PlayerBonus(unsigned stars) { fourPlayerBonus = stars; }
    void Set5PlayerBonus(unsigned stars) { fivePlayerBonus = stars; }
    unsigned GetRangBonus() const { return placeBonus; }
    unsigned GetVisitorBonus() const { return visitorBonus; }
    unsigned GetMaxVisitorBonus() const { return maxVisitorBonus; }
    unsigned Get4PlayerBonus() const { return fourPlayerBonus; }
    unsigned Get5PlayerBonus() const { return fivePlayerBonus; }
    int GetOverallBonus() const;

    KEOWidgetButton* GetContinueButton() const { return continueButton; }

    unsigned place;
    unsigned placeBonus;
    unsigned visitorBonus;
    unsigned maxVisitorBonus;
    unsigned fourPlayerBonus;
    unsigned fivePlayerBonus;
    KEOWidgetButton* continueButton;
};

#endif
