#ifndef MENUMONEYACTION_H
#define MENUMONEYACTION_H

#include "ui/KEOMenuBase.h"

class BoardGates;
class BoardLayout;
class GameData;
class KEOGraphics;
class KEOWidget;
class MoneyActions;
class MoneyBoard;
class SceneHost;

// The menu "MoneyAction" that the coin button opens: one row per money action with its icon, name
// and price; a row the player on turn cannot use is faded and has no button.
class MenuMoneyAction : public KEOMenuBase {
public:
    static constexpr unsigned ID_BACK = 58;
    static constexpr unsigned ID_FIRST_ROW = 59;
    static constexpr int ROW_COUNT = 5;

    // Offers the actions of the player on turn in data and starts them in actions; on closing the
    // focus goes back to focusOwner and the layout's coin button flies home. The gates say which
    // rows a tutorial step leaves open.
    MenuMoneyAction(GameData& data, MoneyActions& actions, BoardLayout& layout, const BoardGates& gates,
                    MoneyBoard& board, KEOWidget& focusOwner, SceneHost& host);
    ~MenuMoneyAction() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    bool IsRowAvailable(int row) const { return row >= 0 && row < ROW_COUNT && rowAvailable[row]; }
    // The action of a row, in row order: expand, move, swap, buy, release.
    static int RowAction(int row);

private:
    GameData& data;
    MoneyActions& actions;
    BoardLayout& layout;
    const BoardGates& gates;
    MoneyBoard& board;
    KEOWidget& focusOwner;
    SceneHost& host;
    bool rowAvailable[ROW_COUNT];
};

#endif
