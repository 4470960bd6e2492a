#ifndef BOARDLAYOUT_H
#define BOARDLAYOUT_H

#include <vector>

#include "board/trucks/TruckFields.h"
#include "scene/ClientState.h"

class BigButton;
class CoinButton;
class ControlsHost;
class DropTargets;
class FieldSelectionButton;
class GameData;
class KEOButtonListener;
class KEOWidget;
class KEOWidgetButton;
class MarketSelectionButton;
class PageTurner;
class PlayerDisplay;
class SceneHost;
class TruckButton;
class UnloadHost;

// The board's controls at their places on the 480 x 320 screen: pause and visitor buttons, the
// big draw button, the coin button, the barn, enclosure and stall fields, one truck per player
// and the player strip. It builds them as children of the board and slides them in and out as
// the turn allows; the trucks slide out from the right edge as they fill. The presses go to the
// listener; what the controls tell the board goes to their host, and the drawn card dropped onto a
// truck to the owner's moves.
class BoardLayout : public TruckFields {
public:
    static const unsigned ID_BIG_BUTTON = 1;
    static const unsigned ID_COIN_BUTTON = 3;
    static const unsigned ID_PAUSE_BUTTON = 4;
    static const unsigned ID_TRUCK_FIRST = 5;
    static const unsigned ID_VISITOR_BUTTON = 35;
    // Where the big draw button stands while it is shown.
    static constexpr int BIG_BUTTON_X = 410;
    static constexpr int BIG_BUTTON_Y = 249;
    static const unsigned SLIDE_MS = 500;
    static const unsigned TRUCK_SLIDE_MS = 100;

    // What the turn allows on screen; see Decide.
    struct Availability {
        bool big = true;
        bool coin = true;
        bool strip = true;
        bool visitor = true;
        bool pause = true;
        bool paging = true;
    };
    // The situation the controls follow.
    struct Situation {
        CLIENT_STATE state = CLIENT_STATE_NOT_STARTED;
        bool computerTurn = false;
        bool tutorialRunning = false;
        bool paused = false;
        bool moneyActionMenuOpen = false;
        bool panelOpen = false;  // buy panel, barn panel, game over or options
        bool instructionsOpen = false;
        bool moneyActionAffordable = true;
    };
    static Availability Decide(const Situation& situation);
    // The x a truck slides to: off the right edge when not shown, else further out the fuller it is.
    static int TruckTargetX(bool shown, short lastFilledSlot);

    // The screen's host plays the controls' effects and runs their clock.
    BoardLayout(KEOWidget& parent, KEOButtonListener& listener, ControlsHost& controls, PageTurner& pages,
                SceneHost& screenHost);

    // Builds every control as a child of the parent; once, when the match starts. The fields show
    // the data's zoo on turn and tell the drop targets where a dragged pad hovers; the trucks hand
    // the drawn card dropped on them to the moves.
    void CreateGameUI(GameData& data, DropTargets& targets, UnloadHost& moves);
    // Slides the controls by the situation; paging tells whether drags may move the pages.
    bool ApplyAvailability(const Availability& decision, bool allTrucksFull);
    void UpdateTruckButtonPositions(GameData& data, bool trucksShown);
    void RefreshTrucks(GameData& data) override;

    KEOWidgetButton* GetBarnField() const override { return barnField; }
    const std::vector<FieldSelectionButton*>& GetEnclosureFields() const override { return enclosureFields; }
    const std::vector<MarketSelectionButton*>& GetStallFields() const override { return stallFields; }

    BigButton* bigButton;
    CoinButton* coinButton;
    PlayerDisplay* playerDisplay;
    KEOWidgetButton* pauseButton;
    KEOWidgetButton* visitorButton;
    KEOWidgetButton* barnField;
    std::vector<TruckButton*> truckButtons;
    std::vector<FieldSelectionButton*> enclosureFields;
    std::vector<MarketSelectionButton*> stallFields;

private:
    void CreateFieldSelectionButtons(GameData& data, DropTargets& targets);
    void CreateTruckButtons(GameData& data, UnloadHost& moves);

    KEOWidget& parent;
    KEOButtonListener& listener;
    ControlsHost& controls;
    PageTurner& pages;
    SceneHost& screenHost;
};

#endif
