#ifndef MENUBUY_H
#define MENUBUY_H

#include <vector>

#include "board/money/BarnOverview.h"
#include "ui/KEOMenuBase.h"

class BoardServices;
class MoneyChoices;
class KEOGraphics;
class SceneHost;

// The buy panel, made from the board's parts and registered as "Buy" when a match starts: one row per other player with
// the pads of that player's barn, five at a time with paging, and a close button. Picking a pad hands it to the board's
// buy action and closes the panel; the close button cancels the action. The rows are built from the board's game data
// at every opening.
class MenuBuy : public KEOMenuBase {
public:
    static constexpr unsigned BUTTON_CLOSE = 79;
    // Within a row's id base 1000 * (player index + 1).
    static constexpr unsigned LEFT_OFFSET = 80;
    static constexpr unsigned RIGHT_OFFSET = 81;
    static constexpr unsigned FIRST_SLOT_OFFSET = 83;
    static constexpr unsigned short VISIBLE_SLOTS = 5;
    static constexpr unsigned CLOSE_MS = 500;
    // The panel's size when its picture "barn_players_back" is missing.
    static constexpr int FALLBACK_WIDTH = 340;
    static constexpr int FALLBACK_HEIGHT = 300;

    // The board whose game data the panel shows, the money actions its pick and its close button
    // answer, and its host; not owned.
    MenuBuy(SceneHost& host, BoardServices* board, MoneyChoices* choices);
    ~MenuBuy() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    // Shows and makes touchable the five slots from each row's first visible one, hides the rest.
    void UpdateBarnSlotsStatus();

    const std::vector<BarnOverview>& GetRows() const { return rows; }

    std::vector<BarnOverview> rows;

private:
    void AddCloseButton();
    void AddRow(unsigned short playerIndex, int rowY);
    bool PressInRow(BarnOverview& row, unsigned id);
    void ShiftRow(BarnOverview& row, int dx);

    BoardServices* board;
    MoneyChoices* choices;
    SceneHost& host;
};

#endif
